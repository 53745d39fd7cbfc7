/*
 * Turns file paths into URLs for an opener, and provides the opener that only records what it is
 * asked.
 */
#include "platform/services/SystemOpener.h"

#include "platform/log/Log.h"

namespace vs {

std::string FileUrl(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    // If no absolute path can be formed, the path is encoded as given.
    if (error) absolute = file;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : absolute.string()) {
        // A plain char may be negative, which would break the table index below. A space becomes
        // "%20".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                           byte == '~' || byte == '/';
        if (plain) {
            url += c;
        } else {
            url += '%';
            url += kHex[byte >> 4U];
            url += kHex[byte & 0x0FU];
        }
    }
    return url;
}

bool RecordingOpener::Open(std::string_view address) {
    log::Info("OPEN", "no system opener: would open {}", address);
    m_Opened.emplace_back(address);
    // Reporting success lets callers carry on as if the address had opened.
    return true;
}

}  // namespace vs
