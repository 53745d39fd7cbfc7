// Labels that show the text of a key: headless in every language, skipped when
// their owner fills in numbers, and following the language while active.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "localization_fixture.h"
#include "platform/ui/Text.h"
#include "ui/localization/LocalizedText.h"

namespace vs::test {
namespace {

// Puts labels into a scene beside a LocalizationManager and checks which text they show after a
// frame, after a language change and after being hidden, destroyed or copied. A label looks up its
// key at its first frame; if it finds a text without "{0}", it writes that text and starts
// listening to the manager's OnLanguageChanged. The tests invoke that event themselves after
// SetLocale. Each label starts with this marker text, so a label that was left alone can be told
// from one that was set.
constexpr const char* kSceneText = "(scene text)";

/// The text of `key` as the packaged file of `language` spells it.
std::string PackagedText(const std::string& language, const std::string& key) {
    // Reads the file directly, not through the manager, so the expected text does not depend on
    // the code under test.
    std::ifstream in(PackagedAssets() / "raw" / ("localizedText_" + language + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, a missing or malformed file gives a discarded value. That is
    // not an object, so the function returns an empty string, which the caller asserts against.
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_object() && doc.contains("items")) {
        for (const auto& item : doc["items"]) {
            if (item.value("key", "") == key) return item.value("value", "");
        }
    }
    return {};
}

class LocalizedLabel : public LocalizationTest {
protected:
    /// An object with a Text that shows kSceneText and a LocalizedText for `key`.
    Text& CreateLabel(const std::string& key, const std::string& name = "Label") {
        GameObject& object = World().scene().CreateGameObject(name);
        Text& text = object.AddComponent<Text>();
        text.text = kSceneText;
        // The key is set only after the component has been added. That is early enough because the
        // label reads it at the first frame.
        object.AddComponent<LocalizedText>().key = key;
        return text;
    }
    // Every language has one plain text, one with the numbered "{0}" and one with the bare "{}",
    // so the two kinds of placeholder can be told apart.
    void UseCountingFiles() {
        UseRawFiles({
            {"localizedText_en.json", LanguageFileText({{"hello", "Hello"}, {"coins", "You have {0} coins"},
                                                        {"one", "Won {}"}})},
            {"localizedText_ja.json", LanguageFileText({{"hello", "こんにちは"}, {"coins", "{0}枚"},
                                                        {"one", "{}獲得"}})},
            {"localizedText_zh.json", LanguageFileText({{"hello", "你好"}, {"coins", "{0}个"},
                                                        {"one", "获得{}"}})},
        });
    }
};

TEST_F(LocalizedLabel, ShowsThePackagedTextInEachLanguage) {
    const std::string key = "guide01";
    std::set<std::string> shown;
    for (const std::string language : {"en", "zh", "ja"}) {
        SCOPED_TRACE(language);
        const std::string expected = PackagedText(language, key);
        ASSERT_FALSE(expected.empty());
        // A new engine for each language removes the last round's manager. The language must then
        // be stored before CreateManager, since the manager reads it on waking.
        NewWorld();
        PrefsExt::SetString(Key::LOCALE, language);
        CreateManager();
        Text& label = CreateLabel(key);
        EXPECT_EQ(kSceneText, label.text) << "applied before the first frame, not at creation";
        World().Step();
        EXPECT_EQ(expected, label.text);
        shown.insert(label.text);
    }
    EXPECT_EQ(3u, shown.size()) << "each language has its own words";
}

TEST_F(LocalizedLabel, TextsWithNumberedPlaceholdersAreLeftToTheirOwner) {
    UseCountingFiles();
    LocalizationManager& manager = CreateManager();
    Text& coins = CreateLabel("coins", "Coins");
    Text& won = CreateLabel("one", "Won");
    Text& unknown = CreateLabel("no_such_key", "Unknown");
    World().Step();
    EXPECT_EQ(kSceneText, coins.text);
    EXPECT_EQ("Won {}", won.text) << "only \"{0}\" marks a text that its owner fills";
    EXPECT_EQ(kSceneText, unknown.text) << "a key without a text leaves the scene's text";
    // Of the three labels only "Won" was given a text. The other two kept the scene's text and so
    // have nothing to refresh.
    EXPECT_EQ(1u, manager.OnLanguageChanged.Count()) << "only the label that was set follows the language";

    manager.SetLocale("ja");
    manager.OnLanguageChanged.Invoke();
    EXPECT_EQ(kSceneText, coins.text);
    EXPECT_EQ("{}獲得", won.text);
}

TEST_F(LocalizedLabel, FollowsTheLanguageOnlyWhileActive) {
    UseCountingFiles();
    LocalizationManager& manager = CreateManager();
    Text& label = CreateLabel("hello");
    World().Step();
    ASSERT_EQ("Hello", label.text);

    manager.SetLocale("ja");
    manager.OnLanguageChanged.Invoke();
    EXPECT_EQ("こんにちは", label.text);

    // Hiding the label removes its listener at once, without a frame in between.
    label.gameObject().SetActive(false);
    EXPECT_EQ(0u, manager.OnLanguageChanged.Count());
    manager.SetLocale("zh");
    manager.OnLanguageChanged.Invoke();
    EXPECT_EQ("こんにちは", label.text) << "a hidden label does not listen";

    // Showing it again does two things at once: it looks the text up anew, which catches the
    // switch to Chinese it missed, and it listens again, exactly once.
    label.gameObject().SetActive(true);
    EXPECT_EQ("你好", label.text) << "back on screen it shows the current language";
    EXPECT_EQ(1u, manager.OnLanguageChanged.Count());

    Destroy(label.gameObject());
    // Lets the destruction take effect before the event is raised.
    World().Step();
    manager.OnLanguageChanged.Invoke();  // must not reach the destroyed label
    EXPECT_EQ(0u, manager.OnLanguageChanged.Count());
}

TEST_F(LocalizedLabel, SetLocalizedValueRestoresTheTextAfterOtherText) {
    UseCountingFiles();
    CreateManager();
    Text& label = CreateLabel("hello");
    World().Step();
    label.text = "+ $1.5K";
    // Applies the text directly, without a language change or another frame. An owner that used
    // the label for something else can put the text back this way.
    label.gameObject().GetComponent<LocalizedText>()->SetLocalizedValue();
    EXPECT_EQ("Hello", label.text);
}

TEST_F(LocalizedLabel, CopiesFindTheirOwnText) {
    UseCountingFiles();
    CreateManager();
    Text& original = CreateLabel("hello");
    World().Step();
    GameObject& copy = Instantiate(original.gameObject(), nullptr);
    Text* copiedText = copy.GetComponent<Text>();
    // The copy is made from a label that already says "Hello". Overwriting it proves that the text
    // checked below was written by the copy itself, into its own Text and not the original's.
    copiedText->text = kSceneText;
    World().Step();
    EXPECT_EQ("Hello", copiedText->text);
    // One listener for the original and one for the copy.
    EXPECT_EQ(2u, LocalizationManager::instance->OnLanguageChanged.Count());
}

}  // namespace
}  // namespace vs::test
