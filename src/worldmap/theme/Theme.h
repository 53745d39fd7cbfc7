#pragma once
// A land's costume file: costume keys chosen by the artwork mapped to the
// resource paths of pictures and of the land's music. Read from the raw data
// folder as "theme_" + land + ".json":
//
//     {"constumes": [{"key": "music", "value": "music_city"},
//                    {"key": "roof?", "value": "city/roof_?"}]}
//
// A key holding "?" varies per stage inside the land: its value is completed
// with the stage's number there (every "?" replaced, or the number appended).

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace vs {

/// One costume entry.
struct ThemeConstume {
    std::string key;
    std::string value;
    VS_JSON_FIELDS(ThemeConstume, key, value)
};

/// The root of a costume file.
struct Theme {
    std::vector<ThemeConstume> constumes;
    VS_JSON_FIELDS(Theme, constumes)
};

/// Key → value of a loaded costume file.
using ThemeTable = std::map<std::string, std::string, std::less<>>;

/// The key of the land's background music.
inline constexpr std::string_view kMusicCostumeKey = "music";

/// The land word ("country", "city", "future") and the stage's number inside the
/// land ("3" for Country3) of a stage name; none for a name of no land. The
/// comparison is case-sensitive.
struct StageTheme {
    std::string theme;
    std::string subTheme;
};
[[nodiscard]] std::optional<StageTheme> ThemeOfStage(std::string_view stageName);

/// "theme_" + `theme` + ".json".
[[nodiscard]] std::string ThemeFileName(std::string_view theme);

/// The entries of a costume file's text, in file order. A text that does not parse
/// as a costume file gives none (logged, naming `fileName`). An entry without a key
/// or value, and a key met a second time, is left out with one log line naming the
/// key: the first entry of a key wins, so a copy pasted below cannot change a look.
[[nodiscard]] std::optional<ThemeTable> ReadThemeTable(std::string_view text, std::string_view fileName);

/// The stages of one land, numbered 1 to this inside it.
inline constexpr int kStagesPerLand = 5;

/// The three land words, in the order of the map.
inline constexpr std::array<std::string_view, 3> kThemeNames = {"country", "city", "future"};

/// Every picture some stage of some land's packaged costume file shows (read from the
/// raw data folder; a file that does not read adds nothing).
[[nodiscard]] std::set<std::string, std::less<>> ThemedPictures();
/// The pictures the packaged costume file of `theme` shows on stage `subTheme`.
[[nodiscard]] std::set<std::string, std::less<>> PicturesOfStage(std::string_view theme, std::string_view subTheme);

/// `value` as the entry `key` gives it on stage `subTheme`: a per-stage key ("?" in
/// it) has every "?" of its value replaced by `subTheme`, or `subTheme` appended
/// when the value has none; any other entry is returned as it stands.
[[nodiscard]] std::string CompleteCostume(std::string_view key, std::string_view value, std::string_view subTheme);

}  // namespace vs
