#pragma once

namespace vs {

/// Parses the command line and runs the window or the headless front end.
int RunApp(int argc, char** argv);

}  // namespace vs
