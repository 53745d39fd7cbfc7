#pragma once
// Which of the game's languages the device is set to. On Linux the interface
// language is the locale of the messages category: LC_ALL, else LC_MESSAGES,
// else LANG (the first one that is set and not empty).

#include <string>
#include <string_view>

namespace vs {

/// The game language for a POSIX locale name ("ja_JP.UTF-8", "zh_Hans_CN", "zh-TW").
/// Simplified Chinese (plain "zh", zh_CN, zh_SG, zh_Hans...) gives "zh", Japanese "ja";
/// anything else gives "en", Traditional Chinese (zh_TW, zh_HK, zh_MO, zh_Hant...) too,
/// because the game has no Traditional texts and English reads better than the wrong script.
[[nodiscard]] std::string GameLanguageForLocaleName(std::string_view localeName);

/// The game language of this process's locale environment; "en" when none is set.
[[nodiscard]] std::string DeviceGameLanguage();

}  // namespace vs
