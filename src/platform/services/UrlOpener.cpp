/*
 * Filters addresses by their characters and scheme, then passes the accepted ones to whichever
 * opener Services gives at that moment. Open applies IsAllowed itself, so callers need not check
 * first.
 */
#include "platform/services/UrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/log/Log.h"
#include "platform/services/Services.h"

namespace vs {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length test must come first, because std::equal reads as many characters from the text
    // as the prefix has.
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so unescaped UTF-8 is accepted.
        return byte <= 0x20 || byte == 0x7f;
    });
    if (!clean) return false;
    static constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "mailto:"};
    return std::any_of(kSchemes.begin(), kSchemes.end(), [url](std::string_view scheme) {
        return StartsWithNoCase(url, scheme) && url.size() > scheme.size();
    });
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        log::Warning("URL", "refused to open \"{}\": only http, https and mailto addresses are opened", url);
        return false;
    }
    const bool opened = Services::Opener().Open(url);
    if (!opened) log::Warning("URL", "the system could not open {}", url);
    return opened;
}

}  // namespace vs
