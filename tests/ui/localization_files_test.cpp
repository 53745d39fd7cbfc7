// Checks over the packaged language files as a whole: every language must carry
// the same keys as English, every text must be filled in, and every placeholder
// that the game fills must survive translation. A last check scans the game's
// sources so that no code uses a key without an English text.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "localization_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kTranslations = {"zh", "ja"};

/// The assets folder: $VOLTSTACK_ASSETS (set by CTest), else the source tree's
/// own assets folder, so that running the test program by hand works too.
using vs::test::PackagedAssets;

fs::path LanguageFile(const std::string& language) {
    return PackagedAssets() / "raw" / ("localizedText_" + language + ".json");
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// One language file as read, with every problem found in its shape.
struct LanguageTable {
    std::vector<std::pair<std::string, std::string>> items;  // in file order
    std::map<std::string, std::string> byKey;
    std::vector<std::string> problems;
};

LanguageTable ReadLanguageFile(const std::string& language) {
    LanguageTable table;
    const fs::path path = LanguageFile(language);
    if (!fs::exists(path)) {
        table.problems.push_back(path.string() + " does not exist");
        return table;
    }
    const nlohmann::json doc = nlohmann::json::parse(ReadText(path), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        table.problems.push_back(path.string() + " is not valid JSON");
        return table;
    }
    if (!doc.is_object() || !doc.contains("items") || !doc["items"].is_array()) {
        table.problems.push_back(path.string() + " has no \"items\" array");
        return table;
    }
    std::size_t index = 0;
    for (const auto& item : doc["items"]) {
        const std::string where = language + " item " + std::to_string(index++);
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string() || !item.contains("value") ||
            !item["value"].is_string()) {
            table.problems.push_back(where + ": needs string members \"key\" and \"value\"");
            continue;
        }
        const std::string key = item["key"].get<std::string>();
        const std::string value = item["value"].get<std::string>();
        if (key.empty()) {
            table.problems.push_back(where + ": empty key");
            continue;
        }
        if (value.find_first_not_of(" \t\r\n") == std::string::npos) {
            table.problems.push_back(where + " (" + key + "): blank value");
        }
        if (!table.byKey.emplace(key, value).second) {
            table.problems.push_back(where + ": duplicate key \"" + key + "\"");
        }
        table.items.emplace_back(key, value);
    }
    if (table.items.empty()) {
        table.problems.push_back(path.string() + " has no items");
    }
    return table;
}

/// The placeholders of a text, with repeats: "{}", "{0}", "{1}" and the named
/// ones of the skill description ("{intro}").
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[^{}]*\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

template <typename Strings>
std::string Join(const Strings& parts, const std::string& separator = " ") {
    std::string joined;
    for (const auto& part : parts) {
        joined += (joined.empty() ? "" : separator) + part;
    }
    return joined.empty() ? "(none)" : joined;
}

/// A localization key written as a string literal in the sources, with where it was found.
struct KeyUse {
    std::string key;
    int line = 0;
};

/// Finds the localization keys that a source text spells out as literals.
/// On purpose this is a plain pattern search, not a parser. It finds
///   1. a literal that is the whole argument of a lookup or an alert:
///        GetLocalizedValue("key")   Alert("key")
///   2. a literal assigned to a field or constant that holds a localization key:
///        m_MsgKey, m_TitleKey, m_AlertMsgID, msgKey, and constants named
///        *_KEY or KEY_* (BOOST_LEVELS_KEY, KEY_FOR_PAY), with "=" or "{":
///        m_TitleKey = "key";   constexpr std::string_view REWARDS_KEY = "key";
///   3. every literal inside the initializer of a constant named *_KEYS:
///        MSG_KEYS = {"a", "b"};
/// In 1 and 2 the literal must stand alone (followed by ")", ";", "," or "}"), so
/// the stem of a key built at run time ("title_" + intro) is not taken for a key;
/// such keys cannot be checked here. A bare constant named KEY is not read:
/// several of those are preference keys.
std::vector<KeyUse> FindKeyUses(const std::string& source) {
    static const std::regex call(R"re(\b(?:GetLocalizedValue|Alert)\s*\(\s*"([^"\\]+)"\s*\))re");
    static const std::regex assignment(
        R"re(\b(?:m_MsgKey|m_TitleKey|m_AlertMsgID|msgKey|\w+_KEY|KEY_\w+)\s*(?:=\s*\{?|\{)\s*"([^"\\]+)"(?=\s*[;,)}]))re");
    static const std::regex keyList(R"re(\b\w+_KEYS\b[^;{]*\{([^;}]*)\})re");
    static const std::regex literal(R"re("([^"\\]+)")re");

    std::vector<KeyUse> uses;
    auto lineOf = [&source](std::ptrdiff_t position) {
        return 1 + static_cast<int>(std::count(source.begin(), source.begin() + position, '\n'));
    };
    for (const std::regex* pattern : {&call, &assignment}) {
        for (auto it = std::sregex_iterator(source.begin(), source.end(), *pattern); it != std::sregex_iterator();
             ++it) {
            uses.push_back({(*it)[1].str(), lineOf(it->position(1))});
        }
    }
    for (auto it = std::sregex_iterator(source.begin(), source.end(), keyList); it != std::sregex_iterator(); ++it) {
        const std::string list = (*it)[1].str();
        for (auto lit = std::sregex_iterator(list.begin(), list.end(), literal); lit != std::sregex_iterator(); ++lit) {
            uses.push_back({(*lit)[1].str(), lineOf(it->position(1) + lit->position(1))});
        }
    }
    return uses;
}

class LocalizationFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_tables = new std::map<std::string, LanguageTable>();
        for (const std::string& language : {std::string("en"), std::string("zh"), std::string("ja")}) {
            (*s_tables)[language] = ReadLanguageFile(language);
        }
    }
    static void TearDownTestSuite() {
        delete s_tables;
        s_tables = nullptr;
    }
    static const LanguageTable& Table(const std::string& language) { return s_tables->at(language); }

    static std::map<std::string, LanguageTable>* s_tables;
};

std::map<std::string, LanguageTable>* LocalizationFiles::s_tables = nullptr;

TEST_F(LocalizationFiles, EveryFileParsesWithUniqueKeysAndFilledTexts) {
    for (const auto& [language, table] : *s_tables) {
        EXPECT_TRUE(table.problems.empty()) << language << ":\n  " << Join(table.problems, "\n  ");
    }
}

TEST_F(LocalizationFiles, TranslationsHaveExactlyTheEnglishKeys) {
    const LanguageTable& english = Table("en");
    ASSERT_FALSE(english.byKey.empty()) << "the English file is missing or empty";
    for (const std::string& language : kTranslations) {
        const LanguageTable& translation = Table(language);
        std::vector<std::string> missing;
        std::vector<std::string> extra;
        for (const auto& [key, value] : english.byKey) {
            if (!translation.byKey.contains(key)) missing.push_back(key);
        }
        for (const auto& [key, value] : translation.byKey) {
            if (!english.byKey.contains(key)) extra.push_back(key);
        }
        EXPECT_TRUE(missing.empty()) << language << " lacks: " << Join(missing, ", ");
        EXPECT_TRUE(extra.empty()) << language << " has keys unknown to English: " << Join(extra, ", ");
    }
}

// The game replaces placeholders by value; one lost in translation shows the
// player a text without its number, one added shows raw braces (and a text with
// "{0}" is skipped by the scene's automatic labels).
TEST_F(LocalizationFiles, TranslationsKeepTheEnglishPlaceholders) {
    const LanguageTable& english = Table("en");
    for (const std::string& language : kTranslations) {
        const LanguageTable& translation = Table(language);
        for (const auto& [key, englishText] : english.byKey) {
            const auto found = translation.byKey.find(key);
            if (found == translation.byKey.end()) continue;  // reported by the key-set check
            EXPECT_EQ(Join(Placeholders(englishText)), Join(Placeholders(found->second)))
                << language << " \"" << key << "\": \"" << found->second << "\"";
        }
    }
}

TEST(LocalizationKeyScanner, FindsKeysInCallsAssignmentsAndKeyLists) {
    const std::string source = R"src(
        auto a = LocalizationManager::instance->GetLocalizedValue("title_cash");
        GameManager::Instance()->Alert( "no_enough_cash" );
        ShowAlert(text);                       // not a literal
        GetLocalizedValue("title_" + intro);   // a stem, not a key
        m_TitleKey = "level_" + std::to_string(level);
        m_TitleKey = "shaft_boost_title";
        item.msgKey = "guide05";
        static constexpr std::string_view BOOST_LEVELS_KEY = "boost_for";
        inline const std::string KEY_FOR_PAY{"purchase_for"};
        static constexpr const char* MSG_KEYS[] = {"msg_for_1_star",
                                                   "msg_for_2_stars"};
        static constexpr const char* KEY = "SKILLS";   // a preference key
        PrefsExt::GetString("stage_name");
    )src";
    std::vector<std::string> keys;
    for (const KeyUse& use : FindKeyUses(source)) keys.push_back(use.key);
    std::sort(keys.begin(), keys.end());
    const std::vector<std::string> expected = {"boost_for",      "guide05",         "msg_for_1_star",
                                               "msg_for_2_stars", "no_enough_cash", "purchase_for",
                                               "shaft_boost_title", "title_cash"};
    EXPECT_EQ(expected, keys);
}

TEST_F(LocalizationFiles, EveryKeySpelledOutInTheSourcesHasAnEnglishText) {
    const LanguageTable& english = Table("en");
    ASSERT_FALSE(english.byKey.empty()) << "the English file is missing or empty";
    const fs::path sources = PackagedAssets() / ".." / "src";
    ASSERT_TRUE(fs::is_directory(sources)) << sources;

    std::vector<std::string> unknown;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h" && extension != ".hpp")) continue;
        for (const KeyUse& use : FindKeyUses(ReadText(entry.path()))) {
            if (!english.byKey.contains(use.key)) {
                unknown.push_back(fs::relative(entry.path(), sources).string() + ":" + std::to_string(use.line) +
                                  " \"" + use.key + "\"");
            }
        }
    }
    EXPECT_TRUE(unknown.empty()) << "keys without a text in localizedText_en.json:\n  " << Join(unknown, "\n  ");
}

}  // namespace
