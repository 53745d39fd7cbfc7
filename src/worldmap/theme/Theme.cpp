/*
 * Turns a stage name into a land and number, and a land's costume file into a table of keys and
 * paths. ReadThemeTable keeps the values as written; CompleteCostume puts the stage number in only
 * when a path is needed, so one table serves every stage of a land. The two picture functions join
 * these steps to list what a stage, or all lands together, can show.
 */
#include "worldmap/theme/Theme.h"

#include <array>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace vs {
namespace {

constexpr std::string_view kTag = "THEME";

struct LandPrefix {
    std::string_view word;  ///< as it stands in the stage name
    std::string_view theme;
};
// The array is sized by kThemeNames, and its theme words must match the names there, since both
// lead to the same file names.
constexpr std::array<LandPrefix, kThemeNames.size()> kLands = {
    LandPrefix{"Country", "country"}, LandPrefix{"City", "city"}, LandPrefix{"Future", "future"}};

}  // namespace

std::optional<StageTheme> ThemeOfStage(std::string_view stageName) {
    for (const LandPrefix& land : kLands) {
        // The word may stand anywhere in the name, and the first land of the table that is found
        // wins. A name that ends with the word gives an empty number.
        if (const auto at = stageName.find(land.word); at != std::string_view::npos) {
            // The number follows the land word ("Country3" → "3").
            return StageTheme{std::string(land.theme), std::string(stageName.substr(at + land.word.size()))};
        }
    }
    return std::nullopt;
}

std::string ThemeFileName(std::string_view theme) {
    return "theme_" + std::string(theme) + ".json";
}

std::optional<ThemeTable> ReadThemeTable(std::string_view text, std::string_view fileName) {
    // A fault in the file's outer shape rejects the whole text, while a bad entry below costs only
    // itself. A list without usable entries therefore gives an empty table, not nullopt.
    const auto document = json::Parse(text, fileName);
    if (!document || !document->is_object() || !document->contains("constumes") ||
        !(*document)["constumes"].is_array()) {
        log::Warning(kTag, "{} is not a costume file (an object with a list \"constumes\"); its looks are not used",
                     fileName);
        return std::nullopt;
    }
    ThemeTable table;
    for (const json::Json& item : (*document)["constumes"]) {
        // The order of the tests matters: indexing a const object needs the key to be there, so
        // contains comes before each lookup.
        const bool readable = item.is_object() && item.contains("key") && item["key"].is_string() &&
                              item.contains("value") && item["value"].is_string();
        // Read apart from the test above, so that the warning can name an entry whose value alone
        // is wrong.
        const std::string key = item.is_object() && item.contains("key") && item["key"].is_string()
                                    ? item["key"].get<std::string>()
                                    : std::string();
        if (!readable || key.empty() || item["value"].get<std::string>().empty()) {
            log::Warning(kTag, "{}: the entry '{}' needs a text key and value; it is left out", fileName,
                         key.empty() ? json::Dump(item) : key);
            continue;
        }
        if (!table.emplace(key, item["value"].get<std::string>()).second) {
            log::Warning(kTag, "{}: the key '{}' is listed twice; its first entry stays", fileName, key);
        }
    }
    return table;
}

std::set<std::string, std::less<>> PicturesOfStage(std::string_view theme, std::string_view subTheme) {
    std::set<std::string, std::less<>> pictures;
    const std::string fileName = ThemeFileName(theme);
    const auto text = Resources::ReadRawText(fileName);
    const auto table = text ? ReadThemeTable(*text, fileName) : std::nullopt;
    if (!table) return pictures;
    for (const auto& [key, value] : *table) {
        // The music entry names a clip, not a picture.
        if (key != kMusicCostumeKey) pictures.insert(CompleteCostume(key, value, subTheme));
    }
    return pictures;
}

std::set<std::string, std::less<>> ThemedPictures() {
    std::set<std::string, std::less<>> pictures;
    for (const std::string_view theme : kThemeNames) {
        for (int stage = 1; stage <= kStagesPerLand; ++stage) {
            // Merging drops paths that stages share. Each call reads the land's file again, 15
            // reads for three lands of five stages, so a caller should keep the result.
            pictures.merge(PicturesOfStage(theme, std::to_string(stage)));
        }
    }
    return pictures;
}

std::string CompleteCostume(std::string_view key, std::string_view value, std::string_view subTheme) {
    // The key alone decides whether an entry varies: under a key without "?", a "?" in the value
    // stays as it is.
    if (key.find('?') == std::string_view::npos) {
        return std::string(value);
    }
    if (value.find('?') == std::string_view::npos) {
        // For stage 3, "city/roof" becomes "city/roof3".
        return std::string(value) + std::string(subTheme);
    }
    std::string completed;
    for (const char c : value) {
        if (c == '?') {
            // For stage 3, "city/roof_?" becomes "city/roof_3".
            completed += subTheme;
        } else {
            completed += c;
        }
    }
    return completed;
}

}  // namespace vs
