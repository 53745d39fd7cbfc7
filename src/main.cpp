// voltstack: the game window, or the same game headless.

#include "app/App.h"

int main(int argc, char** argv) { return vs::RunApp(argc, argv); }
