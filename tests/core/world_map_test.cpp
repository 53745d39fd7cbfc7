/*
 * Checks how stages get their names and prices, where the map is loaded from, and how unlocking a
 * stage affects the ones after it. The map comes from the stored WORLDMAP copy if that can be read
 * and otherwise from the packaged assets, while each stage's lock lives under a key of its own. A
 * test that loads the map more than once opens a new WorldMap::Session for each run, so that the
 * store is read anew.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "core/prefs/PrefsExt.h"
#include "game_fixture.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace vs::test {
namespace {

// One expected stage; the full price is mantissa * 10^(gid - 1), which for Country2 is 560 *
// 10^15.
struct PriceRow {
    int id;
    const char* name;
    int gid;
    int shafts;
    double mantissa;
};

TEST(MapSlice, NamesLandsAndPricesOfEveryStage) {
    // A stage's gid follows the shafts of the stages before it: 1 + 15 = 16 for Country2, 61 + 15
    // = 76 for City1, 76 + 20 = 96 for City2.
    const PriceRow rows[] = {
        {0, "Country1", 1, 15, 420},     {1, "Country2", 16, 15, 560},   {2, "Country3", 31, 15, 700},
        {3, "Country4", 46, 15, 840},    {4, "Country5", 61, 15, 980},   {5, "City1", 76, 20, 3040},
        {6, "City2", 96, 20, 3420},      {7, "City3", 116, 20, 3800},    {8, "City4", 136, 20, 4180},
        {9, "City5", 156, 20, 4560},     {10, "Future1", 176, 25, 9360}, {11, "Future2", 201, 25, 10080},
        {12, "Future3", 226, 25, 10800}, {13, "Future4", 251, 25, 11520}, {14, "Future5", 276, 25, 12240},
    };
    const char* lands[] = {"Country", "City", "Future"};
    for (const PriceRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each land has five stages, so integer division picks it: 7 / 5 = 1 is City.
        MapSlice slice{row.id, lands[row.id / 5]};
        EXPECT_EQ(slice.name(), row.name);
        EXPECT_EQ(slice.gid(), row.gid);
        EXPECT_EQ(slice.maxShaftNum(), row.shafts);
        const double expected = row.mantissa * std::pow(10.0, row.gid - 1);
        // Prices reach about 1e279, so the ratio is compared; a fixed difference would be useless
        // at that size.
        EXPECT_NEAR(slice.unlockCash() / expected, 1.0, 1e-12);
        EXPECT_EQ(slice.unlockDiamonds(), 2147483647);
    }
    MapSlice future3{12, "Future"};
    // Land numbers count from 1 and locations from 0: 12 / 5 + 1 = 3 and 12 % 5 = 2.
    EXPECT_EQ(future3.landId(), 3);
    EXPECT_EQ(future3.locationId(), 2);
}

TEST(WorldMap, PackagedMapListsFifteenStagesInIdOrder) {
    TestRun run;
    Resources::SetRoot(GameFixture::AssetsRoot());
    WorldMap* map = WorldMap::Load();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(WorldMap::Count(), 15);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ((*map)[i]->id, i);
        EXPECT_EQ((*map)[WorldMap::Name(i)], (*map)[i]);
    }
    EXPECT_EQ(WorldMap::Name(14), "Future5");
    // The price of a land is that of its first stage, id 5 for City and 10 for Future.
    EXPECT_DOUBLE_EQ(map->unlockCashForCityLand(), (*map)[5]->unlockCash());
    EXPECT_DOUBLE_EQ(map->unlockCashForFutureLand(), (*map)[10]->unlockCash());
}

TEST(WorldMap, StoredCopyWinsAndBadIdsAreRenumbered) {
    TestRun run;
    {
        WorldMap::Session firstRun;
        // The second slice sits at position 1 but claims id 7; it is renumbered by position, which
        // makes it Country2.
        PlayerPrefs::SetString("WORLDMAP",
                               R"({"slices":[{"id":0,"location":"Country"},{"id":7,"location":"Country"}]})");
        WorldMap* map = WorldMap::Load();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(WorldMap::Count(), 2);
        EXPECT_EQ((*map)[1]->name(), "Country2");
    }
    WorldMap::Session nextRun;
    // Neither source yields a map now, so Load returns null. The root is set back afterwards
    // because it outlives the test.
    PlayerPrefs::SetString("WORLDMAP", "{not json");
    Resources::SetRoot(std::filesystem::temp_directory_path() / "voltstack-no-assets");
    EXPECT_EQ(WorldMap::Load(), nullptr);
    Resources::SetRoot(GameFixture::AssetsRoot());
}

class StoredMap : public GameFixture {};

TEST_F(StoredMap, ACopyThatCannotBeReadGivesWayToThePackagedMapOnceAndIsWrittenAgain) {
    // Broken JSON, valid JSON of the wrong type, an empty slice list and slices that are not a
    // list all count as unreadable.
    for (const char* stored : {"{not json", "[1, 2]", "42", R"({"slices":[]})", R"({"slices":"Country"})"}) {
        SCOPED_TRACE(stored);
        WorldMap::Session thisRun;  // each case is a run of its own that reads the store anew
        PlayerPrefs::DeleteAll();
        StoreReturningPlayer();
        PlayerPrefs::SetInt("Country1.lock", 2);
        PlayerPrefs::SetInt("Country2.lock", 1);
        PlayerPrefs::SetString("WORLDMAP", stored);
        log::Capture capture;
        GameManager& gm = StartMainScene();
        EngineFixture::Run(10.0);
        (void)gm.GetLandName();  // every stage lookup asks for the map

        WorldMap* map = WorldMap::instance();
        ASSERT_NE(map, nullptr) << "the run has a map";
        EXPECT_EQ(WorldMap::Count(), 15);
        EXPECT_TRUE((*map)["Country1"]->isUnlocked());
        EXPECT_TRUE((*map)["Country2"]->isLocked()) << "the stages' states are their own keys and stay";
        const auto back = json::Parse(PlayerPrefs::GetString("WORLDMAP"));
        ASSERT_TRUE(back.has_value()) << "the stored copy is written again";
        EXPECT_EQ((*back)["slices"].size(), 15u);
        // One line says what is done (the reader may add one on what is wrong); none repeats.
        std::map<std::string, int> mapLines;
        for (const log::Capture::Line& line : capture.Lines()) {
            if (line.tag == "WORLDMAP" || line.message.find("WORLDMAP") != std::string::npos) {
                ++mapLines[line.message];
            }
        }
        // The lookup inserts a message that was never logged with a count of 0, which fails here.
        EXPECT_EQ(mapLines["the stored map cannot be read; using the packaged Config/map and storing it again"], 1);
        for (const auto& [message, times] : mapLines) {
            EXPECT_EQ(times, 1) << message;
        }
        EXPECT_LE(mapLines.size(), 2u);
        // Leaves the main scene before the next case clears the store and starts again.
        engine.LoadScene("Loading");
        Step();
    }
}

class WorldMapUnlock : public GameFixture {};

TEST_F(WorldMapUnlock, FreshGameOpensTheFirstStageAndShowsTheSecond) {
    StartMainScene();
    WorldMap& map = *WorldMap::instance();
    EXPECT_TRUE(map[0]->isUnlocked());
    EXPECT_TRUE(map[1]->isLocked());
    for (int i = 2; i < 15; ++i) EXPECT_TRUE(map[i]->isHidden()) << i;
    EXPECT_TRUE(map[0]->isActive());
    EXPECT_EQ(PlayerPrefs::GetInt("Country2.lock"), MapSlice::LOCKED);
}

TEST_F(WorldMapUnlock, BuyingPaysShowsTheNextStageOfTheLandAndRaisesTheEvent) {
    GameManager& gm = StartMainScene();
    WorldMap& map = *WorldMap::instance();
    int raised = 0;
    Subscription token = map.OnMapUnlock.Subscribe([&] { ++raised; });
    std::vector<std::string> alerts;
    Subscription alertToken = gm.OnAlert.Subscribe([&](std::string text) { alerts.push_back(text); });

    const double price = map[1]->unlockCash();
    SetBalance(gm, price * 0.75);
    map.Unlock(1);
    EXPECT_TRUE(map[1]->isLocked()) << "not enough cash changes nothing";
    EXPECT_EQ(gm.TotalCash(), price * 0.75);
    EXPECT_EQ(alerts, std::vector<std::string>{"no_enough_cash"});
    EXPECT_EQ(raised, 0);

    // Twice the price leaves exactly one price after paying, so a second charge further down would
    // show.
    SetBalance(gm, price * 2);
    WorldMap::Unlock("Country2");
    EXPECT_TRUE(map[1]->isUnlocked());
    EXPECT_TRUE(map[2]->isLocked());
    EXPECT_DOUBLE_EQ(gm.TotalCash(), price);
    EXPECT_EQ(raised, 1);

    map.Unlock(1);
    EXPECT_DOUBLE_EQ(gm.TotalCash(), price) << "an unlocked stage charges nothing";
    EXPECT_EQ(raised, 1);
}

TEST_F(WorldMapUnlock, LastStageOfALandOpensNoOtherLandButSaves) {
    StartMainScene();
    WorldMap& map = *WorldMap::instance();
    int raised = 0;
    Subscription token = map.OnMapUnlock.Subscribe([&] { ++raised; });
    EXPECT_TRUE(map[7]->isLandLocked());

    // With the key gone, finding it again after the unlock proves that the map was saved.
    PlayerPrefs::DeleteKey("WORLDMAP");
    // With true as the second argument the unlock goes through without a balance being set up.
    // Country5 ends its land, so City1 stays hidden and no event is raised.
    map.Unlock(4, true);
    EXPECT_TRUE(map[4]->isUnlocked());
    EXPECT_TRUE(map[5]->isHidden());
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("WORLDMAP"));

    // Opening a land's first stage lifts the land lock from its later ones, here City3.
    map.Unlock(5, true);
    EXPECT_FALSE(map[7]->isLandLocked());

    PlayerPrefs::DeleteKey("WORLDMAP");
    map.Unlock(14, true);
    EXPECT_EQ(PlayerPrefs::GetInt("Future5.lock"), MapSlice::UNLOCKED);
    EXPECT_FALSE(PlayerPrefs::HasKey("WORLDMAP")) << "the last stage stops before saving";
}

}  // namespace
}  // namespace vs::test
