// The theme manager over costume files of the test's own: per-stage entries, the
// land switch of looks and music, the music setting, and bad files.

#include <gtest/gtest.h>

#include <string>

#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/worldmap/WorldMap.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "theme/theme_world.h"
#include "worldmap/theme/ThemeController.h"

namespace vs::test {
namespace {

constexpr const char* kCountry = R"({"constumes": [
    {"key": "music", "value": "tune_a"},
    {"key": "roof?", "value": "look/roof_?"},
    {"key": "house", "value": "look/house"}]})";
constexpr const char* kCity = R"({"constumes": [
    {"key": "music", "value": "tune_b"},
    {"key": "roof?", "value": "city/roof_?"},
    {"key": "house", "value": "city/house"}]})";

class ThemeManagerTest : public ThemeWorld {
protected:
    /// The picture a stage picture with the costume `key` shows once it has started.
    std::string Themed(const std::string& key) {
        // Built inactive, as a scene builder builds: the key is set before it wakes.
        GameObject& object = scene().CreateGameObject("Picture " + key);
        object.SetActive(false);
        auto& picture = object.AddComponent<SpriteRenderer>();
        picture.SetSprite("look/designed");
        object.AddComponent<ThemeController>().key = key;
        object.SetActive(true);
        Step();
        return picture.sprite ? picture.sprite->path() : std::string("(none)");
    }
    [[nodiscard]] static std::string Music(const ThemeManager& manager) {
        const AudioSource* player = manager.m_AudioSource.Get();
        return player && player->clip ? player->clip->name() : std::string("(none)");
    }
};

TEST_F(ThemeManagerTest, PerStageEntriesFollowTheStageWhileTheLandsMusicPlaysOn) {
    WriteTheme("country", kCountry);
    WorldMap::SetCurrent("Country2");
    ThemeManager& manager = StartManager();

    EXPECT_EQ(manager.GetThemeConstumeDate("roof?"), "look/roof_2");
    EXPECT_EQ(Themed("roof?"), "look/roof_2");
    EXPECT_EQ(Themed("house"), "look/house");
    EXPECT_EQ(Themed("absent"), "look/designed");
    EXPECT_EQ(MusicStarts("tune_a"), 1);

    WorldMap::SetCurrent("Country4");
    manager.Reset();
    EXPECT_EQ(Themed("roof?"), "look/roof_4");
    EXPECT_EQ(MusicStarts("tune_a"), 1) << "the same land's music must play on, not restart";
    EXPECT_TRUE(manager.m_AudioSource->isPlaying());

    // A stage of no land leaves the theme as it was.
    WorldMap::SetCurrent("Moon1");
    manager.Reset();
    EXPECT_EQ(manager.m_Theme, "country");
    EXPECT_EQ(manager.GetThemeConstumeDate("roof?"), "look/roof_4");
}

TEST_F(ThemeManagerTest, TheLandSwitchChangesTheLookAndTheMusic) {
    WriteTheme("country", kCountry);
    WriteTheme("city", kCity);
    WorldMap::SetCurrent("Country1");
    ThemeManager& manager = StartManager();
    int announced = 0;
    const Subscription listening = manager.OnThemeChanged.Subscribe([&] { ++announced; });
    EXPECT_EQ(Themed("roof?"), "look/roof_1");
    EXPECT_EQ(Music(manager), "tune_a");

    WorldMap::SetCurrent("City2");
    Seams::Get().theme->ResetTheme();  // as the game manager does on a stage load
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(manager.m_Theme, "city");
    EXPECT_EQ(Themed("roof?"), "city/roof_2");
    EXPECT_EQ(Themed("house"), "city/house");
    EXPECT_EQ(Music(manager), "tune_b");
    EXPECT_EQ(MusicStarts("tune_b"), 1);
    EXPECT_TRUE(manager.m_AudioSource->isPlaying());

    // The window preloads this stage's look, not the other stages' and lands'.
    EXPECT_TRUE(manager.PreloadsPicture("city/roof_2"));
    EXPECT_TRUE(manager.PreloadsPicture("city/house"));
    EXPECT_FALSE(manager.PreloadsPicture("city/roof_3"));
    EXPECT_FALSE(manager.PreloadsPicture("look/roof_1"));
    EXPECT_TRUE(manager.PreloadsPicture("look/designed")) << "not a costume: any stage may show it";
}

TEST_F(ThemeManagerTest, TheMusicSettingMutesTheLandsMusic) {
    WriteTheme("country", kCountry);
    WriteTheme("city", kCity);
    WorldMap::SetCurrent("Country1");
    ThemeManager& manager = StartManager();
    ASSERT_TRUE(manager.isMusicOn());

    manager.TurnOnMusic(false);
    EXPECT_TRUE(PrefsExt::GetBool(Key::NOMUSIC));
    EXPECT_FALSE(manager.m_AudioSource->isPlaying());

    // A stage load sets the new land's tune without playing it...
    WorldMap::SetCurrent("City1");
    manager.Reset();
    EXPECT_EQ(Music(manager), "tune_b");
    EXPECT_EQ(MusicStarts("tune_b"), 0);
    // ...and switching the music on plays it.
    manager.TurnOnMusic(true);
    EXPECT_FALSE(PrefsExt::GetBool(Key::NOMUSIC));
    EXPECT_EQ(MusicStarts("tune_b"), 1);
    EXPECT_TRUE(manager.m_AudioSource->isPlaying());
    // On while on: no restart.
    manager.TurnOnMusic(true);
    EXPECT_EQ(MusicStarts("tune_b"), 1);
}

TEST_F(ThemeManagerTest, ABadCostumeFileKeepsThePreviousOrThePackagedLook) {
    struct Case {
        const char* name;
        const char* city;        // nullptr: no file
        const char* roof;        // what the roof shows then
        const char* music;       // what plays then
        const char* namedInLog;  // a log line holds this
    };
    const Case cases[] = {
        {"missing file", nullptr, "look/designed", "tune_a", "Theme constume file not found!"},
        {"malformed", R"({"constumes": [{"key": "roof?", )", "look/designed", "tune_a", "theme_city.json"},
        {"duplicate key",
         R"({"constumes": [{"key": "roof?", "value": "city/roof_?"}, {"key": "roof?", "value": "look/roof_?"}]})",
         "city/roof_2", "tune_a", "'roof?' is listed twice"},
        {"picture not packaged", R"({"constumes": [{"key": "roof?", "value": "city/nothing_?"}]})", "look/designed",
         "tune_a", "'roof?' points at the picture 'city/nothing_2'"},
        {"music not packaged", R"({"constumes": [{"key": "music", "value": "no_tune"}]})", "look/designed", "tune_a",
         "'music' points at the clip 'no_tune'"},
    };
    WriteTheme("country", kCountry);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(std::filesystem::path(Resources::RawDataPath()) / "theme_city.json");
        if (c.city) WriteTheme("city", c.city);
        WorldMap::SetCurrent("Country1");
        ThemeManager* manager = ThemeManager::instance.Get();
        if (!manager) manager = &StartManager();
        manager->Reset();
        ASSERT_EQ(Music(*manager), "tune_a");

        log::Capture capture;
        WorldMap::SetCurrent("City2");
        manager->Reset();
        EXPECT_EQ(Themed("roof?"), c.roof);
        EXPECT_EQ(Music(*manager), c.music);
        EXPECT_TRUE(manager->m_AudioSource->isPlaying());
        EXPECT_TRUE(capture.Contains(c.namedInLog));
    }
}

TEST_F(ThemeManagerTest, ASecondManagerLeavesTheFirstInPlace) {
    WriteTheme("country", kCountry);
    ThemeManager& first = StartManager();
    GameObject& again = scene().CreateGameObject("Again");
    again.AddComponent<ThemeManager>();
    Step();
    EXPECT_EQ(ThemeManager::instance.Get(), &first);
    EXPECT_FALSE(scene().Find("Again"));
}

}  // namespace
}  // namespace vs::test
