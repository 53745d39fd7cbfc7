// The tutorial through the control interface: a fresh Country1 played by
// pressing only what each step highlights, from the first build to the first
// boost, with every other press refused while a step shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_process.h"
#include "platform/prefs/PlayerPrefs.h"
#include "saved_game.h"

namespace vs::e2e {
namespace {

const std::vector<std::string> kFixedStart = {"--seed", "7", "--start-time", "12/22/2026 10:00:00"};

/// Advances a second at a time until a step shows (its `guide` state) or `limit` seconds
/// passed (null).
Json WaitForStep(GameProcess& game, double limit) {
    for (double t = 0.0; t < limit; t += 1.0) {
        const Json guide = Cmd(game, {{"cmd", "state"}})["guide"];
        if (!guide.is_null()) return guide;
        Cmd(game, {{"cmd", "advance"}, {"seconds", 1.0}});
    }
    return nullptr;
}

/// Every press a player could make elsewhere is refused, naming the step.
void ExpectOtherPressesRefused(GameProcess& game, const std::string& step) {
    const std::vector<Json> elsewhere = {
        {{"cmd", "click"}, {"path", "Canvas/CashBoard"}},
        {{"cmd", "tap"}, {"target", "elevator"}},
        {{"cmd", "build_shaft"}, {"pay", "cash"}},
    };
    for (const Json& press : elsewhere) {
        const Json answer = game.Send(press);
        EXPECT_FALSE(answer.value("ok", true)) << press.dump();
        EXPECT_NE(answer.value("error", "").find(step), std::string::npos) << answer.dump();
    }
}

TEST(Guide, AFreshGameIsLedFromItsFirstBuildToItsFirstBoost) {
    TempDir dir;
    GameProcess game(dir.path(), kFixedStart);
    // The steps in order: the target of each, and how long the game may take to show it.
    struct Step {
        std::string key;
        std::string target;
        double wait;
    };
    const std::vector<Step> steps = {
        {"guide01", "Stage/ExtentPoint/NewShaftSign/BuyWithCash", 1},
        {"guide02", "Stage/Building/Shaft/Miner", 2},
        {"guide03", "Stage/ElevatorCar", 20},
        {"guide04", "Stage/WareHouse/Cargador", 40},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        const Json guide = WaitForStep(game, step.wait);
        ASSERT_FALSE(guide.is_null()) << "no step showed";
        EXPECT_EQ(guide["message"], step.key);
        EXPECT_EQ(guide["target"], step.target);
        EXPECT_EQ(guide["phase"], "message");
        EXPECT_TRUE(Cmd(game, {{"cmd", "state"}})["guided"].get<bool>());
        ExpectOtherPressesRefused(game, step.key);
        const Json highlighted = Cmd(game, {{"cmd", "guide_press"}})["guide"];
        EXPECT_EQ(highlighted["phase"], "highlight");
        ExpectOtherPressesRefused(game, step.key);
        // The copy is pressed as a player presses it: a click on its button.
        Cmd(game, {{"cmd", "click"}, {"path", highlighted["copy"]}});
    }
    // The warehouse's tap carries the first cash in, which ends guided mode; the first
    // boost the wallet affords is the next step, after a few rounds of taps.
    Json state = Cmd(game, {{"cmd", "state"}});
    for (int round = 0; round < 40 && state["guide"].is_null(); ++round) {
        Cmd(game, {{"cmd", "advance"}, {"seconds", 2.0}});
        state = Cmd(game, {{"cmd", "state"}});
        if (!state["guide"].is_null()) break;
        Cmd(game, {{"cmd", "tap"}, {"target", "shaft"}, {"index", 1}});
        Cmd(game, {{"cmd", "tap"}, {"target", "elevator"}});
        Cmd(game, {{"cmd", "tap"}, {"target", "warehouse"}});
    }
    EXPECT_FALSE(state["guided"].get<bool>()) << "the first cash ended guided mode";
    const Json boostStep = state["guide"];
    ASSERT_FALSE(boostStep.is_null()) << "the first affordable boost was never shown";
    EXPECT_EQ(boostStep["message"], "guide05");
    EXPECT_EQ(boostStep["control"], "Stage/Building/Shaft/LevelButton/LevelButton/Widget/Button");
    ExpectOtherPressesRefused(game, "guide05");
    Cmd(game, {{"cmd", "guide_press"}});
    Cmd(game, {{"cmd", "guide_press"}});  // the copy opens the boost menu
    const Json boostButton = WaitForStep(game, 2);
    ASSERT_FALSE(boostButton.is_null()) << "the boost menu's step did not follow";
    EXPECT_EQ(boostButton["message"], nullptr);
    EXPECT_EQ(boostButton["control"], "MenuCanvas/ShaftBoostMenu/Panel/BoostButton");
    EXPECT_EQ(boostButton["phase"], "highlight");
    Cmd(game, {{"cmd", "guide_press"}});
    state = Cmd(game, {{"cmd", "state"}});
    EXPECT_EQ(state["shafts"][0]["level"], 2) << "the copy's press boosted the shaft once";
    EXPECT_TRUE(state["guide"].is_null());
    EXPECT_EQ(game.Finish(), 0);
}

TEST(Guide, AStageStoredGuidedWithShaftsAndCashLeavesGuidedModeAtOnce) {
    TempDir dir;
    // What a damaged store might hold: a shaft and cash, but the guide not finished (and so
    // the level buttons never shown).
    WriteReturningPlayer(dir.path(), 1, [] {
        PlayerPrefs::SetString(".cash", "120");
        PlayerPrefs::SetInt("Country1.finish_guide", 0);
        PlayerPrefs::DeleteKey("Country1.show_boost_buttons");
    });
    GameProcess game(dir.path(), kFixedStart);
    const Json state = Cmd(game, {{"cmd", "state"}});
    EXPECT_FALSE(state["guided"].get<bool>()) << "nobody can be held in guided mode by a stored stage";
    // Past guided mode, the cash affords the first boost: its step is what shows.
    ASSERT_FALSE(state["guide"].is_null());
    EXPECT_EQ(state["guide"]["message"], "guide05");
    EXPECT_EQ(game.Finish(), 0);
}

TEST(Guide, TheFirstBoostsStepShowsOncePerStageAndNeverAgainAfterARestart) {
    TempDir dir;
    WriteReturningPlayer(dir.path(), 1, [] {
        PlayerPrefs::SetString(".cash", "120");
        PlayerPrefs::DeleteKey("Country1.show_boost_buttons");
    });
    {
        GameProcess game(dir.path(), kFixedStart);
        const Json guide = Cmd(game, {{"cmd", "state"}})["guide"];
        ASSERT_FALSE(guide.is_null());
        EXPECT_EQ(guide["message"], "guide05");
        Cmd(game, {{"cmd", "guide_press"}});  // read, then the player leaves before the boost
        Cmd(game, {{"cmd", "quit"}});
        EXPECT_EQ(game.Finish(), 0);
    }
    GameProcess again(dir.path(), kFixedStart);
    EXPECT_TRUE(WaitForStep(again, 3).is_null()) << "a returning player is shown the first boost's step again";
    // The level buttons it showed stay: the boost is one press away.
    EXPECT_TRUE(Cmd(again, {{"cmd", "boost"}, {"unit", "shaft"}, {"index", 1}, {"levels", 1}}).value("ok", false));
    EXPECT_EQ(again.Finish(), 0);
}

/// Presses through the next step: it must show within `limit` seconds on `target`, with the
/// message `message` (null: a highlight at once); every other press is refused meanwhile.
void PressThrough(GameProcess& game, const std::string& target, const Json& message, double limit = 3) {
    SCOPED_TRACE(target);
    Json guide = nullptr;
    for (double t = 0.0; t < limit && guide.is_null(); t += 0.25) {
        guide = Cmd(game, {{"cmd", "state"}})["guide"];
        if (guide.is_null()) Cmd(game, {{"cmd", "advance"}, {"seconds", 0.25}});
    }
    ASSERT_FALSE(guide.is_null()) << "no step showed";
    EXPECT_EQ(guide["target"], target);
    EXPECT_EQ(guide["message"], message);
    ExpectOtherPressesRefused(game, guide["step"].get<std::string>());
    if (guide["phase"] == "message") Cmd(game, {{"cmd", "guide_press"}});
    const Json pressed = Cmd(game, {{"cmd", "guide_press"}});
    EXPECT_EQ(pressed["pressed"], "highlight");
}

TEST(Guide, TheOneTimeStepsLeadFromTheSecondShaftThroughTheDailyRewardAndTheWheelToTheVideoBoost) {
    TempDir dir;
    // A player past the first boost, with the cash for the second and third shafts (earning it
    // by taps would take minutes of play).
    WriteReturningPlayer(dir.path(), 1, [] { PlayerPrefs::SetString(".cash", "5000"); });
    GameProcess game(dir.path(), kFixedStart);
    EXPECT_TRUE(Cmd(game, {{"cmd", "state"}})["guide"].is_null());
    ASSERT_TRUE(Cmd(game, {{"cmd", "build_shaft"}, {"pay", "cash"}})["built"].get<bool>());

    PressThrough(game, "Canvas/DailyRewardsButton", "guide07");
    PressThrough(game, "MenuCanvas/DailyRewards/Panel/Claim", nullptr);
    // The claimed diamonds fly to the wallet; a second later the map's step follows.
    PressThrough(game, "Canvas/BottomBar/WorldMapButton", "guide08", 5);
    EXPECT_TRUE(Cmd(game, {{"cmd", "state"}})["mapOpen"].get<bool>()) << "the copy's press opened the map";
    PressThrough(game, "WorldMap/ScrollArea/Map/Land_country/Casino", nullptr);
    PressThrough(game, "WorldMap/LuckyWheel/Spin", nullptr);
    Json state = Cmd(game, {{"cmd", "state"}});
    EXPECT_EQ(state["supercash"], 10) << "20 claimed, 10 for the super wheel's first spin";
    Cmd(game, {{"cmd", "advance"}, {"seconds", 3.0}});
    Cmd(game, {{"cmd", "wheel_offer"}});
    Cmd(game, {{"cmd", "advance"}, {"seconds", 3.0}});
    // Closing the wheel returns to the map; closing the map returns to the stage.
    Cmd(game, {{"cmd", "click"}, {"path", "WorldMap/TopStrip/Close"}});
    Cmd(game, {{"cmd", "click"}, {"path", "WorldMap/TopStrip/Close"}});
    ASSERT_FALSE(Cmd(game, {{"cmd", "state"}})["mapOpen"].get<bool>());

    ASSERT_TRUE(Cmd(game, {{"cmd", "build_shaft"}, {"pay", "cash"}})["built"].get<bool>());
    PressThrough(game, "Canvas/BottomBar/Ads", "guide09");
    state = Cmd(game, {{"cmd", "state"}});
    EXPECT_TRUE(state["guide"].is_null()) << "the chain ends with the video boost's menu";
    Cmd(game, {{"cmd", "quit"}});
    EXPECT_EQ(game.Finish(), 0);
    for (const char* flag : {"guide_daily_rewards", "guide_lucky_wheel", "guide_watch_ads"}) {
        EXPECT_EQ(StoredInt(dir.path(), flag), 1) << flag;
    }
}

TEST(Guide, TheNewStageStepLeadsToTheSecondStagesPadlockOnceAndNeverAfterARestart) {
    TempDir dir;
    // A player past the lucky wheel's step, who has the map button on the bottom bar and the
    // cash for the second stage.
    WriteReturningPlayer(dir.path(), 1, [] {
        PlayerPrefs::SetString(".cash", "1e30");
        PlayerPrefs::SetInt("Country2.lock", 1);  // for sale
        PlayerPrefs::SetInt("guide_lucky_wheel", 1);
    });
    {
        GameProcess game(dir.path(), kFixedStart);
        // The skills' step may come first: the new stage's waits for it, and is not lost.
        Json guide = WaitForStep(game, 3);
        for (int i = 0; i < 8 && !guide.is_null() && guide["message"] != "guide10"; ++i) {
            Cmd(game, {{"cmd", "guide_press"}});
            guide = WaitForStep(game, 3);
        }
        ASSERT_FALSE(guide.is_null()) << "the new stage's step never showed";
        PressThrough(game, "Canvas/BottomBar/WorldMapButton", "guide10");
        EXPECT_TRUE(Cmd(game, {{"cmd", "state"}})["mapOpen"].get<bool>());
        PressThrough(game, "WorldMap/ScrollArea/Map/Land_country/Stage1/Lock", nullptr);
        Cmd(game, {{"cmd", "advance"}, {"seconds", 1.0}});
        EXPECT_EQ(Cmd(game, {{"cmd", "state"}})["stage"], "Country2") << "the padlock's press bought the stage";
        Cmd(game, {{"cmd", "quit"}});
        EXPECT_EQ(game.Finish(), 0);
    }
    EXPECT_EQ(StoredInt(dir.path(), "guide_new_building"), 1);
    GameProcess again(dir.path(), kFixedStart);
    for (int i = 0; i < 8; ++i) {
        const Json guide = WaitForStep(again, 1);
        EXPECT_TRUE(guide.is_null() || guide["message"] != "guide10") << "shown again after a restart";
        if (!guide.is_null()) Cmd(again, {{"cmd", "guide_press"}});
    }
    EXPECT_EQ(again.Finish(), 0);
}

}  // namespace
}  // namespace vs::e2e
