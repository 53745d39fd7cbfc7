#pragma once
// Opening an address from the game's own settings (a web page in the browser, a
// mailto address in the mail program) through the system opener of the run
// (Services::Opener(): SDL's in a window, the recording stand-in headless and in
// tests). Only http, https and mailto addresses are ever handed on: anything
// else read from a settings file could start a program, so it is refused with a
// log line.

#include <string_view>

namespace vs {

class UrlOpener {
public:
    /// True for an address with the scheme http://, https:// or mailto: (any case) and
    /// something after it, without spaces or control characters.
    [[nodiscard]] static bool IsAllowed(std::string_view url);
    /// Opens `url` through the system opener when allowed; a refused or failed address is
    /// logged and gives false.
    static bool Open(std::string_view url);
};

}  // namespace vs
