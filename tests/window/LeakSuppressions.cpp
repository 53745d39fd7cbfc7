// Allocations that libraries keep for the life of the process (fontconfig's
// caches) are not leaks of the game; the leak checker of sanitizer builds is
// told to look past them.

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
