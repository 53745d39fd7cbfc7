#pragma once
// Opening an address outside the game: a web page in the browser, a mailto
// address in the mail program. The window front end installs the system's
// opener; headless runs and tests keep the recording one, which only notes what
// a player's click would have opened. Only http, https and mailto addresses are
// ever handed on: anything else read from a settings file could start a
// program, so it is refused with a log line.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Seam.h"

namespace vs {

/// The system side of opening an address.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    /// Hands `url` (already checked) to the system; false when it could not.
    virtual bool Open(const std::string& url) = 0;
};

/// Notes every address instead of opening it (the stand-in of headless runs and the test double).
class RecordingUrlOpener final : public IUrlOpener {
public:
    /// Logs and records `url`; always succeeds.
    bool Open(const std::string& url) override;
    /// Every address handed over, oldest first.
    std::vector<std::string> opened;
};

/// The way in: checks an address and hands it to the installed opener.
class UrlOpener {
public:
    /// True for an address with the scheme http://, https:// or mailto: (any case) and
    /// something after it, without spaces or control characters.
    [[nodiscard]] static bool IsAllowed(std::string_view url);
    /// Opens `url` when allowed; a refused or failed address is logged and gives false.
    static bool Open(std::string_view url);
    /// The opener that answers now (the newest installed, else a recording stand-in).
    [[nodiscard]] static IUrlOpener& Current();
    /// Installs `opener` (not owned) until the returned token ends.
    [[nodiscard]] static SeamToken Install(IUrlOpener& opener);
};

}  // namespace vs
