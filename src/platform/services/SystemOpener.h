#pragma once
// Opening an address with the system: a web page in the browser, a file in the
// program the desktop chooses for it. The window installs the SDL opener; a run
// without one (headless, tests) keeps the recording stand-in, which opens
// nothing and remembers what it would have opened.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vs {

class ISystemOpener {
public:
    virtual ~ISystemOpener() = default;
    /// Hands `address` (an http(s) or file URL) to the system; false when it could not.
    virtual bool Open(std::string_view address) = 0;
};

/// The file URL of `file` (made absolute; every byte outside the unreserved set and "/"
/// percent-encoded, so no character of the name can mean anything else to the opener).
[[nodiscard]] std::string FileUrl(const std::filesystem::path& file);

/// Opens nothing: logs and keeps each address, oldest first.
class RecordingOpener final : public ISystemOpener {
public:
    bool Open(std::string_view address) override;
    /// The addresses asked for so far.
    [[nodiscard]] const std::vector<std::string>& opened() const { return m_Opened; }

private:
    std::vector<std::string> m_Opened;
};

}  // namespace vs
