// The packaged costume files as the game reads them, and a stage built in each land.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "scenes/stage_world.h"
#include "support/TestAssets.h"
#include "worldmap/theme/Theme.h"
#include "worldmap/theme/ThemeManager.h"

namespace vs::test {
namespace {

// Checks the packaged costume files from both ends. The first test reads each land's file,
// completes its picture entries for stages 1 to 5 and looks up every resulting path in the sprite
// library, then holds each land's keys against those of the first land. ThemedStage starts a theme
// manager, loads the main scene for a stored stage and reads back the sprite paths that named
// objects of the built stage show.
constexpr const char* kLands[] = {"country", "city", "future"};

TEST(PackagedThemes, EveryEntryOfEveryStagePointsAtPackagedArtAndMusic) {
    Resources::SetRoot(PackagedAssets());
    std::set<std::string> countryKeys;
    for (const char* land : kLands) {
        SCOPED_TRACE(land);
        log::Capture capture;
        const auto text = Resources::ReadRawText(ThemeFileName(land));
        ASSERT_TRUE(text);
        const auto table = ReadThemeTable(*text, ThemeFileName(land));
        ASSERT_TRUE(table);
        // The reader logs a line for an entry it leaves out, so an empty capture means that
        // nothing was dropped. The message after << is evaluated only on failure, when there is a
        // front line to print.
        EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front().message;
        ASSERT_TRUE(table->contains("music"));
        EXPECT_TRUE(std::filesystem::is_regular_file(Resources::Root() / "sounds" / (table->at("music") + ".json")));

        std::set<std::string> keys;
        std::set<std::string> stageLooks;
        for (const auto& [key, value] : *table) {
            keys.insert(key);
            // The music entry names a clip, not a picture. Its key is inserted before the skip, so
            // it still takes part in the comparison between lands.
            if (key == "music") continue;
            for (const char* stage : {"1", "2", "3", "4", "5"}) {
                const std::string path = CompleteCostume(key, value, stage);
                EXPECT_TRUE(SpriteLibrary::Exists(path)) << key << " on stage " << stage << ": " << path;
                // A plain key gives the same path five times and counts once; a per-stage key
                // gives up to five paths. With music, one plain key and one per-stage key, that is
                // 6 looks against 3 keys.
                stageLooks.insert(path);
            }
        }
        // Each per-stage entry names five pictures, one per stage.
        EXPECT_GT(stageLooks.size(), keys.size());
        if (countryKeys.empty()) {
            countryKeys = keys;
        } else {
            EXPECT_EQ(keys, countryKeys) << "a key one land lacks shows the country's look there";
        }
    }
}

class ThemedStage : public StageWorld {
protected:
    /// The main scene of `stage` with two shafts, under a theme manager as the run has one.
    void PlayStage(const std::string& stage) {
        GameObject& services = scene().CreateGameObject("Services");
        services.AddComponent<ThemeManager>();
        Step();
        // The stage must be stored before the main scene loads, since the load builds whichever
        // stage is stored.
        test::StoreStartedGame(2, true, stage);
        engine.LoadScene(kMainSceneName);
        for (int i = 0; i < 4; ++i) Step();
        ASSERT_TRUE(GameManager::Instance);
    }
    // A missing object, renderer or sprite yields "(none)", so the comparison fails with a
    // readable value instead of dereferencing null.
    [[nodiscard]] std::string Shown(std::string_view path) const {
        GameObject* object = engine.Find(path);
        const SpriteRenderer* picture = object ? object->GetComponent<SpriteRenderer>() : nullptr;
        return picture && picture->sprite ? picture->sprite->path() : std::string("(none)");
    }
};

TEST_F(ThemedStage, AStageOfTheCityShowsTheCitysPicturesOfThatStage) {
    PlayStage("City3");
    ASSERT_TRUE(ThemeManager::instance);
    EXPECT_EQ(ThemeManager::instance->m_Theme, "city");
    EXPECT_EQ(Shown("Stage/Building/Shaft/Floor"), "city/shaft_floor_3");
    EXPECT_EQ(Shown("Stage/Building/Shaft/crane-body"), "city/shaft_crane_3");
    EXPECT_EQ(Shown("Stage/Ground"), "city/ground_3");
    EXPECT_EQ(Shown("Scenery/Midground"), "city/background_midground_3");
    EXPECT_EQ(Shown("Main Camera/Sky"), "city/background_sky_3");
    // This picture carries no stage number, unlike the ones above: its name is the same on every
    // stage.
    EXPECT_EQ(Shown("Stage/ElevatorHouse"), "city/elevator_house");
    const AudioSource* music = ThemeManager::instance->m_AudioSource.Get();
    ASSERT_TRUE(music && music->clip);
    EXPECT_EQ(music->clip->name(), "music_city");
}

}  // namespace
}  // namespace vs::test
