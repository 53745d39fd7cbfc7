// The text table: which language a run starts in, what a lookup shows, and how
// missing or broken language files are survived.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "localization_fixture.h"
#include "platform/log/Log.h"
#include "ui/localization/DeviceLanguage.h"

namespace vs::test {
namespace {

// Checks the text table from three sides: how a locale name becomes a game language, which
// language a manager picks when it wakes, and what a lookup returns after a switch or with damaged
// files. A manager chooses its language and loads its table while it is being created. The tests
// therefore write language files, set locale variables and store preferences before they call
// CreateManager, and read the results straight afterwards without stepping a frame. A log capture
// likewise has to exist before the call whose messages it looks for.
TEST(DeviceLanguage, LocaleNamesMapToTheGameLanguages) {
    // The language part has to match as a whole, so "jav_ID" and "zhx" fall to English. Chinese
    // counts only when it is simplified: a script tag decides before the region ("zh_Hans_HK"
    // gives zh, "zh-Hant-CN" gives en), and without a script TW, HK and MO mean traditional. An
    // encoding or "@" suffix changes nothing.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"ja_JP.UTF-8", "ja"},    {"ja", "ja"},           {"ja_JP.eucJP", "ja"},
        {"zh_CN.UTF-8", "zh"},    {"zh_SG", "zh"},        {"zh", "zh"},
        {"zh_Hans_HK", "zh"},     {"zh-Hans", "zh"},      {"zh_CN.GB18030@pinyin", "zh"},
        {"zh_TW.UTF-8", "en"},    {"zh_HK", "en"},        {"zh_MO", "en"},
        {"zh_Hant", "en"},        {"zh-Hant-CN", "en"},   {"fr_FR.UTF-8", "en"},
        {"en_US.UTF-8", "en"},    {"C", "en"},            {"POSIX", "en"},
        {"", "en"},               {"jav_ID", "en"},       {"zhx", "en"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(expected, GameLanguageForLocaleName(name)) << name;
    }
}

TEST(DeviceLanguage, MessagesLocaleFollowsThePosixOrder) {
    // The constructor clears all four locale variables, so the first check does not depend on the
    // machine that runs the test.
    LocaleEnvironment environment;
    EXPECT_EQ("en", DeviceGameLanguage()) << "no locale set at all";
    environment.Set("LANG", "zh_CN.UTF-8");
    EXPECT_EQ("zh", DeviceGameLanguage());
    // Earlier variables stay set while new ones are added, so each check here proves precedence
    // and not just that a variable is read.
    environment.Set("LC_MESSAGES", "ja_JP.UTF-8");
    EXPECT_EQ("ja", DeviceGameLanguage()) << "LC_MESSAGES beats LANG";
    environment.Set("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ("en", DeviceGameLanguage()) << "LC_ALL beats both";
    // LC_MESSAGES still says Japanese at this point. If the empty LC_ALL counted as set, the empty
    // name would map to English.
    environment.Set("LC_ALL", "");
    EXPECT_EQ("ja", DeviceGameLanguage()) << "an empty variable counts as unset";
}

class FirstStart : public LocalizationTest {};

TEST_F(FirstStart, DeviceLanguageIsStoredAndItsTextsLoaded) {
    struct Case {
        const char* variable;
        const char* locale;
        const char* language;
        const char* hello;
    };
    const std::vector<Case> cases = {
        {"LANG", "ja_JP.UTF-8", "ja", "こんにちは"},
        {"LANG", "zh_CN.UTF-8", "zh", "你好"},
        {"LANG", "zh_TW.UTF-8", "en", "Hello"},
        {"LANG", "fr_FR.UTF-8", "en", "Hello"},
        {"LC_ALL", "ja_JP.UTF-8", "ja", "こんにちは"},  // LANG says Chinese below
    };
    UseGreetingFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.locale);
        // Clears the variables again for each case and restores them at the end of the iteration,
        // so no case sees the locale of the one before.
        LocaleEnvironment scoped;
        scoped.Set("LANG", "zh_CN.UTF-8");
        // For the LANG cases this overwrites the Chinese value set just above. Only the LC_ALL
        // case leaves both variables set, and there Japanese must win.
        scoped.Set(c.variable, c.locale);
        // Each case needs a store with no language in it. Otherwise the "ja" stored by the first
        // case would win over the device language in the second, which expects "zh".
        TestRun firstStart;
        auto& manager = NewWorld().scene().CreateGameObject("Texts").AddComponent<LocalizationManager>();

        EXPECT_EQ(c.language, manager.m_Locale);
        EXPECT_EQ(c.language, PrefsExt::GetString(Key::LOCALE)) << "the first start fixes the language";
        EXPECT_TRUE(manager.GetIsReady());
        EXPECT_EQ(c.hello, manager.GetLocalizedValue("hello"));
    }
}

TEST_F(FirstStart, LogsTheSizeOfTheLoadedTable) {
    UseGreetingFiles();
    // The table is loaded while the manager wakes, so the capture has to start first. The count of
    // 2 is the English file's "hello" and "only_en".
    log::Capture capture;
    CreateManager();
    EXPECT_TRUE(capture.Contains("Data loaded, dictionary contains: 2 entries"));
}

TEST_F(FirstStart, PackagedJapaneseFileIsTheOneLoaded) {
    environment.Set("LANG", "ja_JP.UTF-8");
    auto& manager = CreateManager();
    ASSERT_EQ("ja", manager.m_Locale);
    ASSERT_FALSE(manager.localizedText.empty());
    // Every text differs from English somewhere; a table of English texts would not.
    LocalizationManager::TextTable japanese = manager.localizedText;
    // The Japanese table was copied above because this call replaces localizedText. Comparing
    // afterwards without the copy would compare English with itself.
    manager.SetLocale("en");
    int differing = 0;
    for (const auto& [key, text] : japanese) differing += manager.GetLocalizedValue(key) != text ? 1 : 0;
    // More than half must differ, with the half rounded down: a table of 5 texts needs at least 3.
    // Some texts may rightly be the same in both languages.
    EXPECT_GT(differing, static_cast<int>(japanese.size()) / 2);
}

class LaterStart : public LocalizationTest {};

TEST_F(LaterStart, StoredLanguageWinsOverTheDevice) {
    UseGreetingFiles();
    environment.Set("LANG", "ja_JP.UTF-8");
    // The stored language differs from both the device's Japanese and the English default, so "zh"
    // can only come from the store.
    PrefsExt::SetString(Key::LOCALE, "zh");
    auto& manager = CreateManager();
    EXPECT_EQ("zh", manager.m_Locale);
    EXPECT_EQ("zh", PrefsExt::GetString(Key::LOCALE));
    EXPECT_EQ("你好", manager.GetLocalizedValue("hello"));
}

TEST_F(LaterStart, RunLanguageWinsButIsNotStored) {
    UseGreetingFiles();
    PrefsExt::SetString(Key::LOCALE, "zh");
    // The override belongs to the run, not to a manager, and must be set before the manager wakes
    // and picks its language. The stored "zh" stays untouched for later starts.
    LocalizationManager::SetLanguageOverride("ja");
    auto& manager = CreateManager();
    EXPECT_EQ("ja", manager.m_Locale);
    EXPECT_EQ("こんにちは", manager.GetLocalizedValue("hello"));
    EXPECT_EQ("zh", PrefsExt::GetString(Key::LOCALE));
}

TEST_F(LaterStart, UnsupportedRunLanguageIsIgnored) {
    UseGreetingFiles();
    PrefsExt::SetString(Key::LOCALE, "zh");
    // A language code becomes part of a language file's name, so only the known codes are
    // accepted. A refused code leaves the override empty, and the choice goes on to the stored
    // language.
    LocalizationManager::SetLanguageOverride("../secret");
    EXPECT_EQ("", LocalizationManager::LanguageOverride());
    EXPECT_EQ("zh", CreateManager().m_Locale);
}

TEST_F(LaterStart, UnknownStoredLanguageFallsToTheDeviceLanguage) {
    UseGreetingFiles();
    environment.Set("LANG", "ja_JP.UTF-8");
    PrefsExt::SetString(Key::LOCALE, "fr");
    auto& manager = CreateManager();
    EXPECT_EQ("ja", manager.m_Locale);
    // The device language also replaces the unusable "fr" in the store, so the next start finds a
    // code it can use.
    EXPECT_EQ("ja", PrefsExt::GetString(Key::LOCALE));
}

class SwitchLanguage : public LocalizationTest {};

TEST_F(SwitchLanguage, SetLocaleStoresAndReloads) {
    UseGreetingFiles();
    auto& manager = CreateManager();
    ASSERT_EQ("Hello", manager.GetLocalizedValue("hello"));

    // Started after the first load, so the message found below comes from the switch. The Chinese
    // file has one key; the English texts kept for missing keys are not counted in.
    log::Capture capture;
    manager.SetLocale("zh");
    EXPECT_EQ("zh", manager.m_Locale);
    EXPECT_EQ("zh", PrefsExt::GetString(Key::LOCALE));
    EXPECT_EQ("你好", manager.GetLocalizedValue("hello"));
    EXPECT_TRUE(capture.Contains("Data loaded, dictionary contains: 1 entries"));
}

TEST_F(SwitchLanguage, UnsupportedCodeKeepsTheLanguage) {
    UseGreetingFiles();
    auto& manager = CreateManager();
    // Japanese is chosen first because it is not the default: a refused code that reset the
    // language to English would be noticed.
    manager.SetLocale("ja");
    manager.SetLocale("xx");
    EXPECT_EQ("ja", manager.m_Locale);
    EXPECT_EQ("ja", PrefsExt::GetString(Key::LOCALE));
    EXPECT_EQ("こんにちは", manager.GetLocalizedValue("hello"));
}

class Lookup : public LocalizationTest {};

TEST_F(Lookup, MissingTranslationShowsEnglishThenTheKey) {
    UseGreetingFiles();
    auto& manager = CreateManager();
    manager.SetLocale("ja");
    EXPECT_EQ("こんにちは", manager.GetLocalizedValue("hello"));
    EXPECT_EQ("English only", manager.GetLocalizedValue("only_en")) << "the English text of a lacking key";
    EXPECT_EQ("no_such_key", manager.GetLocalizedValue("no_such_key")) << "the key when nobody has it";
    // The plain lookup falls back to the key, while this one returns no value, so a caller can
    // tell a missing text from a text that equals its key.
    EXPECT_FALSE(manager.FindLocalizedValue("no_such_key").has_value());

    // Replaces only the last step of the lookup, where the key would be shown. The English text
    // still comes before it, as the "only_en" check shows.
    manager.missingTextString = "?";
    EXPECT_EQ("?", manager.GetLocalizedValue("no_such_key")) << "a text set by the scene wins over the key";
    EXPECT_EQ("English only", manager.GetLocalizedValue("only_en"));
}

TEST_F(Lookup, EnglishTablesAreNotMixedIntoEachOther) {
    UseGreetingFiles();
    auto& manager = CreateManager();
    manager.SetLocale("ja");
    manager.SetLocale("en");
    // Exactly the English file's two keys. Entries left over from the Japanese table would show up
    // in the size or in the text of "hello".
    EXPECT_EQ(2u, manager.localizedText.size());
    EXPECT_EQ("Hello", manager.GetLocalizedValue("hello"));
}

class BrokenFiles : public LocalizationTest {};

TEST_F(BrokenFiles, LanguageWithoutTextsShowsEnglish) {
    const std::string english = LanguageFileText({{"hello", "Hello"}, {"bye", "Bye"}});
    // No value means that no Japanese file is written at all, which is a different case from a
    // file of zero length.
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
        {"missing file", std::nullopt},
        {"empty file", ""},
        {"blank file", " \n\t "},
        {"malformed JSON", "{\"items\": [{\"key\": "},
        {"not an object", "[1, 2]"},
        {"no items", "{\"items\": []}"},
        {"items of the wrong shape", "{\"items\": [3, {\"value\": \"no key\"}]}"},
    };
    for (const auto& [what, japanese] : cases) {
        SCOPED_TRACE(what);
        std::map<std::string, std::string> files = {{"localizedText_en.json", english}};
        if (japanese) files["localizedText_ja.json"] = *japanese;
        // Makes a new folder for each case, so the Japanese file of an earlier case cannot stand
        // in for the missing one.
        UseRawFiles(files);
        PrefsExt::SetString(Key::LOCALE, "ja");
        // The previous case's engine and manager go away before the capture starts, so the log
        // checked below belongs to this case's load.
        NewWorld();
        log::Capture capture;
        auto& manager = CreateManager();

        EXPECT_EQ("ja", manager.m_Locale) << "the player's choice stays";
        EXPECT_TRUE(manager.GetIsReady());
        EXPECT_EQ("Hello", manager.GetLocalizedValue("hello"));
        EXPECT_EQ("Bye", manager.GetLocalizedValue("bye"));
        EXPECT_TRUE(capture.Contains("showing the English texts"));
        // The English table takes the place of the whole Japanese one here, so the count is the 2
        // English entries, although the language remains "ja".
        EXPECT_TRUE(capture.Contains("Data loaded, dictionary contains: 2 entries"));
        // True for the missing, the empty and the blank file. The other four cases have content
        // that yields no texts, and for them this message is not checked.
        if (!japanese || japanese->find_first_not_of(" \n\t") == std::string::npos) {
            EXPECT_TRUE(capture.Contains("Localized data not found!"));
        }
    }
}

TEST_F(BrokenFiles, NoTextsAtAllLeaveAnEmptyReadyTable) {
    // The raw folder exists but holds nothing, so neither the Japanese file nor the English one
    // behind it can be loaded.
    UseRawFiles({});
    environment.Set("LANG", "ja_JP.UTF-8");
    log::Capture capture;
    auto& manager = CreateManager();
    EXPECT_TRUE(manager.GetIsReady()) << "the start-up scene must still move on";
    EXPECT_TRUE(manager.localizedText.empty());
    EXPECT_TRUE(capture.Contains("Localized data not found!"));
    EXPECT_TRUE(capture.Contains("Data loaded, dictionary contains: 0 entries"));
    EXPECT_EQ("title_cash", manager.GetLocalizedValue("title_cash"));
    // Takes effect although the table is already loaded, because it is read at each lookup.
    manager.missingTextString = "-";
    EXPECT_EQ("-", manager.GetLocalizedValue("title_cash"));
}

TEST_F(BrokenFiles, RepeatedKeyKeepsTheFirstTextAndKeylessItemsAreSkipped) {
    UseRawFiles({{"localizedText_en.json",
                  R"({"items": [{"key": "a", "value": "first"}, {"key": "", "value": "x"},
                                {"key": "a", "value": "second"}, {"key": "b", "value": "B"}]})"}});
    log::Capture capture;
    auto& manager = CreateManager();
    // Four items give two entries: "a" keeps "first", the item with an empty key is dropped, the
    // second "a" is only logged, and "b" is added.
    EXPECT_EQ(2u, manager.localizedText.size());
    EXPECT_EQ("first", manager.GetLocalizedValue("a"));
    EXPECT_TRUE(capture.Contains("key 'a' occurs again"));
}

}  // namespace
}  // namespace vs::test
