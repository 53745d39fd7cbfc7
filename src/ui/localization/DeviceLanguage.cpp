#include "ui/localization/DeviceLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace vs {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

/// "zh_Hant_TW.UTF-8@x" → {"zh", "hant", "tw"}: the codeset and modifier say nothing
/// about the language, and both '_' and '-' separate the parts in the wild.
std::vector<std::string> LocaleParts(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    std::vector<std::string> parts;
    while (!name.empty()) {
        const auto cut = name.find_first_of("_-");
        parts.push_back(Lower(name.substr(0, cut)));
        if (cut == std::string_view::npos) break;
        name.remove_prefix(cut + 1);
    }
    return parts;
}

bool IsSimplifiedChinese(const std::vector<std::string>& parts) {
    // A script subtag decides on its own (zh_Hans_HK is Simplified); without one the
    // regions that write Traditional characters say Traditional.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == "hans") return true;
        if (parts[i] == "hant") return false;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") return false;
    }
    return true;
}

}  // namespace

std::string GameLanguageForLocaleName(std::string_view localeName) {
    const std::vector<std::string> parts = LocaleParts(localeName);
    if (parts.empty()) return "en";
    if (parts[0] == "ja") return "ja";
    if (parts[0] == "zh" && IsSimplifiedChinese(parts)) return "zh";
    return "en";
}

std::string DeviceGameLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return GameLanguageForLocaleName(value);
        }
    }
    return "en";
}

}  // namespace vs
