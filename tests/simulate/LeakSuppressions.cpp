// The report's charts draw text with cairo, which keeps fontconfig's caches for
// the life of the process; the leak checker of sanitizer builds looks past them,
// as it does in the window tests.

extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
