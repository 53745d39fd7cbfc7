// Reading a land's costume file and completing its per-stage entries, without a scene.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/log/Log.h"
#include "worldmap/theme/Theme.h"

namespace vs {
namespace {

// Covers the steps from a stage name to a finished costume, each called directly with text.
// ThemeOfStage splits the name into land and number, ReadThemeTable turns a file's text into a
// key-to-value table, and CompleteCostume puts the number into a value taken from such a table.
// The reader has two kinds of failure: an unusable file gives no table, while a bad entry costs
// only itself.
TEST(ThemeOfStage, TakesLandAndNumberFromTheStageName) {
    struct Case {
        const char* stage;
        std::optional<StageTheme> expected;
    };
    const Case cases[] = {
        {"Country1", StageTheme{"country", "1"}},
        {"Country3", StageTheme{"country", "3"}},
        {"City2", StageTheme{"city", "2"}},
        {"Future5", StageTheme{"future", "5"}},
        {"country3", std::nullopt},  // the land words are compared case-sensitively
        {"Moon1", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto found = ThemeOfStage(c.stage);
        // Both sides must agree on having a value before either is dereferenced; for a name of no
        // land the check ends here.
        ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.stage;
        if (found) {
            EXPECT_EQ(found->theme, c.expected->theme) << c.stage;
            EXPECT_EQ(found->subTheme, c.expected->subTheme) << c.stage;
        }
    }
}

TEST(CompleteCostume, PerStageKeysTakeTheStageNumber) {
    struct Case {
        const char* key;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"roof?", "city/roof_?", "city/roof_2"},  // "?" replaced
        {"roof?", "city/roof_", "city/roof_2"},   // no "?": the number appended
        {"sign?", "a?/b_?", "a2/b_2"},            // every "?" replaced
        {"roof", "city/roof_?", "city/roof_?"},   // not a per-stage key: as it stands
        {"music", "music_city", "music_city"},
    };
    for (const Case& c : cases) {
        // The stage number is fixed at "2" for all cases. The "?" in the key decides whether the
        // value is completed at all; the "?" in the value only decides where the number goes.
        EXPECT_EQ(CompleteCostume(c.key, c.value, "2"), c.expected) << c.key << " = " << c.value;
    }
}

TEST(ReadThemeTable, ReadsEntriesAndRefusesWhatIsNotACostumeFile) {
    const auto table = ReadThemeTable(R"({"constumes": [{"key": "music", "value": "music_city"},
                                                         {"key": "roof?", "value": "city/roof_?"}]})",
                                      "theme_city.json");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 2u);
    // The table keeps the "?" in both key and value. Reading does not depend on the stage, so one
    // table serves every stage of the land.
    EXPECT_EQ(table->at("roof?"), "city/roof_?");

    // In turn: empty text, text that is no JSON, an array at the top level, an object where the
    // list belongs, and a list under another name.
    for (const char* text : {"", "not json", "[]", R"({"constumes": {}})", R"({"looks": []})"}) {
        // A fresh capture for each text makes every refusal log the file name itself, not lean on
        // an earlier line.
        log::Capture capture;
        EXPECT_FALSE(ReadThemeTable(text, "theme_city.json")) << text;
        EXPECT_TRUE(capture.Contains("theme_city.json")) << text;
    }
}

TEST(ReadThemeTable, BadEntriesAreLeftOutWithOneLineNamingTheKey) {
    struct Case {
        const char* name;
        const char* entries;  // after one good entry
        const char* namedInLog;
    };
    const Case cases[] = {
        {"duplicate key", R"({"key": "roof?", "value": "other/roof_?"})", "'roof?' is listed twice"},
        {"value not text", R"({"key": "ground?", "value": 3})", "'ground?'"},
        {"no value", R"({"key": "sky"})", "'sky'"},
        {"empty key", R"({"key": "", "value": "x"})", "needs a text key"},
    };
    for (const Case& c : cases) {
        log::Capture capture;
        // The good entry comes first, so each bad one is met with a table already begun, and the
        // duplicate case has a key to repeat.
        const std::string text =
            std::string(R"({"constumes": [{"key": "roof?", "value": "city/roof_?"}, )") + c.entries + "]}";
        const auto table = ReadThemeTable(text, "theme_city.json");
        ASSERT_TRUE(table) << c.name;
        EXPECT_EQ(table->size(), 1u) << c.name;
        // The size alone would not tell a kept first entry from one overwritten by the duplicate;
        // the value does.
        EXPECT_EQ(table->at("roof?"), "city/roof_?") << c.name << ": the first entry stays";
        ASSERT_EQ(capture.Lines().size(), 1u) << c.name;
        EXPECT_TRUE(capture.Contains(c.namedInLog)) << c.name << ": " << capture.Lines().front().message;
    }
}

}  // namespace
}  // namespace vs
