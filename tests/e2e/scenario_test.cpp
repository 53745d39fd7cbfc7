// The real game driven from a script: a fresh game to its first cash, the
// state kept across a quit and a restart, the store a quit leaves behind, and
// runs that repeat to the last digit.

#include <gtest/gtest.h>

#include "game_process.h"
#include "saved_game.h"
#include "platform/prefs/PlayerPrefs.h"

namespace vs::e2e {
namespace {

/// Advances in steps of `step` seconds until `done(state)` holds or `limit` seconds passed.
template <typename Done>
Json AdvanceUntil(GameProcess& game, Done done, double limit, double step = 1.0) {
    Json state = Cmd(game, {{"cmd", "state"}});
    for (double t = 0.0; t < limit && !done(state); t += step) {
        Cmd(game, {{"cmd", "advance"}, {"seconds", step}});
        state = Cmd(game, {{"cmd", "state"}});
    }
    return state;
}

/// Builds shaft 1 and carries its first batteries all the way to the wallet.
Json PlayToFirstCash(GameProcess& game) {
    EXPECT_TRUE(Cmd(game, {{"cmd", "build_shaft"}, {"pay", "cash"}}).value("built", false));
    Cmd(game, {{"cmd", "tap"}, {"target", "shaft"}, {"index", 1}});
    Json state = AdvanceUntil(game, [](const Json& s) { return s["shafts"][0]["stock"].get<double>() > 0; }, 30);
    Cmd(game, {{"cmd", "tap"}, {"target", "elevator"}});
    state = AdvanceUntil(game, [](const Json& s) { return s["elevator"]["house"].get<double>() > 0; }, 60);
    Cmd(game, {{"cmd", "tap"}, {"target", "warehouse"}});
    return AdvanceUntil(game, [](const Json& s) { return s["cash"].get<double>() > 0; }, 60);
}

/// Carries one more load from shaft 1 to the wallet.
Json DeliverOnce(GameProcess& game) {
    const double before = Cmd(game, {{"cmd", "state"}})["cash"].get<double>();
    Cmd(game, {{"cmd", "tap"}, {"target", "shaft"}, {"index", 1}});
    AdvanceUntil(game, [](const Json& s) { return s["shafts"][0]["stock"].get<double>() > 0; }, 30);
    Cmd(game, {{"cmd", "tap"}, {"target", "elevator"}});
    AdvanceUntil(game, [](const Json& s) { return s["elevator"]["house"].get<double>() > 0; }, 60);
    Cmd(game, {{"cmd", "tap"}, {"target", "warehouse"}});
    return AdvanceUntil(game, [before](const Json& s) { return s["cash"].get<double>() > before; }, 60);
}

TEST(Scenario, AFreshGameReachesItsFirstCash) {
    TempDir dir;
    GameProcess game(dir.path(), kScriptedStart);
    const Json fresh = Cmd(game, {{"cmd", "state"}});
    EXPECT_EQ(fresh["stage"], "Country1");
    EXPECT_TRUE(fresh["guided"].get<bool>());
    EXPECT_TRUE(fresh["shafts"].empty());
    EXPECT_EQ(fresh["cash"].get<double>(), 0.0);

    const Json paid = PlayToFirstCash(game);
    // One miner at level 1 digs 10 per cycle; the car and the cargador carry it whole.
    EXPECT_EQ(paid["cash"].get<double>(), 10.0);
    EXPECT_FALSE(paid["guided"].get<bool>()) << "the first cash ends the guided mode";
    EXPECT_EQ(paid["elevator"]["house"].get<double>(), 0.0);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(Scenario, QuitAndRestartKeepCashLevelsAndShafts) {
    TempDir dir;
    Json before;
    {
        GameProcess game(dir.path(), kScriptedStart);
        PlayToFirstCash(game);
        before = Cmd(game, {{"cmd", "state"}});
        Cmd(game, {{"cmd", "restart"}});
        const Json after = Cmd(game, {{"cmd", "state"}});
        for (const char* field : {"stage", "cash", "supercash", "guided", "shafts"}) {
            EXPECT_EQ(after[field], before[field]) << field << " after a restart";
        }
        EXPECT_EQ(after["elevator"]["level"], before["elevator"]["level"]);
        EXPECT_EQ(after["warehouse"]["level"], before["warehouse"]["level"]);
        Cmd(game, {{"cmd", "quit"}});
        EXPECT_EQ(game.Finish(), 0);
    }
    // A new process on the same data folder reads the same game back.
    GameProcess again(dir.path(), kScriptedStart);
    const Json reopened = Cmd(again, {{"cmd", "state"}});
    EXPECT_EQ(reopened["cash"], before["cash"]);
    EXPECT_EQ(reopened["shafts"].size(), before["shafts"].size());
    EXPECT_EQ(reopened["shafts"][0]["level"], before["shafts"][0]["level"]);
    EXPECT_EQ(again.Finish(), 0);
}

TEST(Scenario, AQuitLeavesAFullBackupInTheStore) {
    TempDir dir;
    {
        GameProcess game(dir.path(), kScriptedStart);
        PlayToFirstCash(game);
        EXPECT_EQ(game.Finish(), 0) << "end of input quits";
    }
    PlayerPrefs::Open(dir.path() / "prefs.db");
    EXPECT_EQ(PlayerPrefs::GetInt("version"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("initialized"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("stage_name"), "Country1");
    EXPECT_EQ(PlayerPrefs::GetInt("Country1.lock"), 2) << "the first stage is unlocked";
    EXPECT_NE(PlayerPrefs::GetInt("Country2.lock"), 2) << "the second is not";
    EXPECT_EQ(PlayerPrefs::GetString(".cash"), "10");
    EXPECT_EQ(PlayerPrefs::GetInt("Country1.shaft_num"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Country1.finish_guide"), 1);
    for (const char* key : {"quit_time", "Country1quit_time", "Country1.total_levels", "Country1.mice_number",
                            "Country1.idle_cash", ".supercash", "Country1_shaft_1", "Country1elevator",
                            "Country1warehouse", "cash_board", "idlecash_board"}) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    }
    EXPECT_FALSE(PlayerPrefs::GetString("quit_time").empty());
    PlayerPrefs::Close();
}

TEST(Scenario, TheSponsorBreakAfterBoostMenusIsReportedUntilItsCloseButton) {
    TempDir dir;
    GameProcess game(dir.path(), kScriptedStart);
    PlayToFirstCash(game);
    DeliverOnce(game);
    const auto interstitial = [&game] { return State(game)["ads"]["interstitial"]; };
    // Every fourth time a boost menu closes, the sponsor break covers the screen.
    for (int closed = 1; closed <= 4; ++closed) {
        ASSERT_TRUE(interstitial().is_null()) << "no break before the menu closed " << closed << " times";
        Cmd(game, {{"cmd", "tap"}, {"target", "widget"}, {"path", "Stage/Building/Shaft/LevelButton/LevelButton/Widget/Button"}});
        Cmd(game, {{"cmd", "tap"}, {"target", "widget"}, {"path", "MenuCanvas/ShaftBoostMenu/Panel/Close"}});
        Cmd(game, {{"cmd", "advance"}, {"seconds", 1}});
    }
    const Json shown = interstitial();
    ASSERT_TRUE(shown.is_object()) << "the fourth close opens the break";
    Cmd(game, {{"cmd", "click"}, {"path", shown["close"]}});
    EXPECT_TRUE(interstitial().is_null()) << "its close button ends it";
    EXPECT_EQ(game.Finish(), 0);
}

TEST(Scenario, TapsOnButtonsAndOpenMenusStayOffTheBuilding) {
    TempDir dir;
    GameProcess game(dir.path(), kScriptedStart);
    PlayToFirstCash(game);
    ASSERT_EQ(DeliverOnce(game)["cash"].get<double>(), 20.0) << "enough for shaft 1's first boost";
    const auto tapWidget = [&game](const char* path) {
        Cmd(game, {{"cmd", "tap"}, {"target", "widget"}, {"path", path}});
    };
    // Longer than a mining cycle: a cycle that started would have added to the stock.
    const auto stockAfterAWhile = [&game] {
        Cmd(game, {{"cmd", "advance"}, {"seconds", 8}});
        return Cmd(game, {{"cmd", "state"}})["shafts"][0]["stock"].get<double>();
    };

    // The level button stands on the shaft's floor: its press opens the menu and
    // nothing else.
    tapWidget("Stage/Building/Shaft/LevelButton/LevelButton/Widget/Button");
    EXPECT_EQ(Cmd(game, {{"cmd", "state"}})["menu"], "ShaftBoostMenu");
    EXPECT_EQ(stockAfterAWhile(), 0.0) << "the level button's press started the miners";
    // A caption of the open menu, over the shaft, and the close button.
    tapWidget("MenuCanvas/ShaftBoostMenu/Panel/ProgressBrief");
    EXPECT_EQ(stockAfterAWhile(), 0.0) << "a tap on the open menu started the miners";
    tapWidget("MenuCanvas/ShaftBoostMenu/Panel/Close");
    EXPECT_TRUE(Cmd(game, {{"cmd", "state"}})["menu"].is_null());
    EXPECT_EQ(stockAfterAWhile(), 0.0) << "the close button's press started the miners";

    // The bare shaft still takes its tap.
    Cmd(game, {{"cmd", "tap"}, {"target", "shaft"}, {"index", 1}});
    EXPECT_EQ(stockAfterAWhile(), 10.0);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(Scenario, ATapOnAUnitFindsThePartOfItThatTheInterfaceLeavesUncovered) {
    // Five shafts: the upper ones reach under the top bar at the foot of the
    // building, and a finger lifted over the middle of such a floor would touch
    // the bar. A tap names the unit, so it goes where the player can see it.
    TempDir dir;
    WriteReturningPlayer(dir.path(), 5);
    GameProcess game(dir.path(), kScriptedStart);
    for (int index = 1; index <= 5; ++index) Cmd(game, {{"cmd", "tap"}, {"target", "shaft"}, {"index", index}});
    Cmd(game, {{"cmd", "advance"}, {"seconds", 8}});
    const Json state = Cmd(game, {{"cmd", "state"}});
    for (const Json& shaft : state["shafts"]) {
        EXPECT_GT(shaft["stock"].get<double>(), 0.0) << "shaft " << shaft["id"] << " did not take its tap";
    }
    EXPECT_EQ(game.Finish(), 0);
}

TEST(Scenario, TheSameSeedAndStartRepeatToTheLastDigit) {
    std::vector<std::string> answers[2];
    for (auto& run : answers) {
        TempDir dir;
        GameProcess game(dir.path(), kScriptedStart);
        PlayToFirstCash(game);
        Cmd(game, {{"cmd", "advance"}, {"seconds", 30}});
        run.push_back(Cmd(game, {{"cmd", "state"}}).dump());
        game.Finish();
    }
    EXPECT_EQ(answers[0], answers[1]);
}


// Idle earnings end to end. No skill can be learned yet, so the land is put in
// automatic work with the control interface's stand-in over the skills.
TEST(Scenario, TwoHoursAwayInAutomaticWorkAreOfferedCollectedAndKept) {
    TempDir dir;
    GameProcess game(dir.path(), kScriptedStart);
    PlayToFirstCash(game);
    EXPECT_FALSE(Cmd(game, {{"cmd", "state"}})["autowork"].get<bool>());
    Cmd(game, {{"cmd", "autowork"}});
    EXPECT_TRUE(Cmd(game, {{"cmd", "state"}})["autowork"].get<bool>());
    EXPECT_FALSE(game.Send({{"cmd", "collect"}}).value("ok", true)) << "nothing is offered yet";

    Cmd(game, {{"cmd", "sleep"}, {"seconds", 7200}});
    Cmd(game, {{"cmd", "advance"}, {"seconds", 1.5}});  // the offer waits a second
    const Json state = Cmd(game, {{"cmd", "state"}});
    const double rate = state["idleCashRate"].get<double>();
    ASSERT_GT(rate, 0.0) << "the pause computed the stage's idle rate";
    const Json& offer = state["offer"];
    ASSERT_TRUE(offer.is_object()) << state.dump();
    EXPECT_EQ(state["menu"], "CollectMenu");
    const double seconds = offer["seconds"].get<double>();
    EXPECT_NEAR(seconds, 7201.0, 1.0) << "the sleep and the second before the offer";
    EXPECT_DOUBLE_EQ(offer["cash"].get<double>(), rate * seconds);
    EXPECT_EQ(offer["timeText"], "0d 2h 0m " + std::to_string(static_cast<int>(seconds) - 7200) + "s");
    EXPECT_TRUE(offer["doubleEnabled"].get<bool>()) << "the simulated video networks have a video ready";

    const double before = state["cash"].get<double>();
    const Json paid = Cmd(game, {{"cmd", "collect"}, {"double", false}});
    EXPECT_DOUBLE_EQ(paid["paid"].get<double>(), offer["cash"].get<double>());
    const Json after = Cmd(game, {{"cmd", "state"}});
    EXPECT_TRUE(after["offer"].is_null());
    EXPECT_DOUBLE_EQ(after["cash"].get<double>(), before + offer["cash"].get<double>());

    Cmd(game, {{"cmd", "restart"}});
    const Json restarted = Cmd(game, {{"cmd", "state"}});
    EXPECT_DOUBLE_EQ(restarted["cash"].get<double>(), after["cash"].get<double>()) << "the store holds the payment";
    EXPECT_TRUE(restarted["offer"].is_null()) << "a collected offer is not offered again";
    EXPECT_EQ(game.Finish(), 0);
}


// The `skill` command reaches the stage's skills manager: on a fresh game nothing
// is learned, so nothing starts and every rate stays 1.
TEST(Scenario, ASkillThatIsNotLearnedDoesNotStart) {
    TempDir dir;
    GameProcess game(dir.path(), kScriptedStart);
    PlayToFirstCash(game);
    const Json answer = Cmd(game, {{"cmd", "skill"}, {"kind", "incomeup"}});
    EXPECT_FALSE(answer["started"].get<bool>());
    EXPECT_EQ(answer["reason"], "not learned");
    EXPECT_EQ(answer["id"], 3);
    EXPECT_EQ(answer["level"], 0);
    EXPECT_EQ(answer["running"], 0);
    EXPECT_DOUBLE_EQ(answer["rate"].get<double>(), 1.0);
    EXPECT_EQ(Cmd(game, {{"cmd", "skill"}, {"kind", "autowork"}})["running"], nullptr) << "auto-work never runs out";
    EXPECT_EQ(game.Send({{"cmd", "skill"}, {"kind", "fly"}}).value("error", ""),
              "\"kind\" must be autowork, watchads, speedup, incomeup or costdown");
    game.Finish();
}

}  // namespace
}  // namespace vs::e2e
