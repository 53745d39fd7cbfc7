// The world map's side panel met as a player meets it through the control
// interface: hidden until its waiting period has passed by the trusted clock,
// then the other stages' idle cash collected doubled after a video, and the
// idle-income doubling bought once with another.

#include <gtest/gtest.h>

#include <string>

#include "game_process.h"
#include "platform/prefs/PlayerPrefs.h"
#include "saved_game.h"

namespace vs::e2e {
namespace {

/// Country1 played with Country2 and Country3 open; Country2 earned 10 a second since 08:00
/// (two hours before the scripted start); the panel shows from `unlock`.
void WritePanelPlayer(const TempDir& dir, const char* unlock) {
    WriteReturningPlayer(dir.path(), 3, [unlock] {
        PlayerPrefs::SetInt("Country2.lock", 2);
        PlayerPrefs::SetInt("Country3.lock", 2);
        PlayerPrefs::SetInt("guide_lucky_wheel", 1);  // past the wheel's first step: the map button shows
        PlayerPrefs::SetString(".cash", "1000");
        PlayerPrefs::SetString("Country2.idle_cash", "10");
        PlayerPrefs::SetString("Country2quit_time", "12/22/2026 08:00:00");
        PlayerPrefs::SetString("sidepanel_unlock_time", unlock);
    });
}

Json Panel(GameProcess& game, const char* action) {
    return game.Send(Json({{"cmd", "side_panel"}, {"action", action}}));
}

TEST(SidePanelRun, StaysHiddenUntilItsWaitingPeriodHasPassed) {
    TempDir dir;
    WritePanelPlayer(dir, "12/22/2026 11:00:00");
    GameProcess game(dir.path(), kScriptedStart);
    Cmd(game, {{"cmd", "advance"}, {"seconds", 1}});
    const Json early = Panel(game, "open");
    EXPECT_FALSE(early.value("ok", true));
    EXPECT_NE(early.value("error", "").find("not shown yet"), std::string::npos) << early.dump();
    EXPECT_EQ(State(game)["sidePanel"]["due"], false);

    Cmd(game, {{"cmd", "sleep"}, {"seconds", 3700}});
    const Json open = Cmd(game, {{"cmd", "side_panel"}, {"action", "open"}});
    EXPECT_EQ(open["sidePanel"]["state"], "expanded");
    EXPECT_EQ(open["sidePanel"]["rows"].size(), 3u);
    EXPECT_FALSE(Panel(game, "close").value("ok", true)) << "an unknown action";
}

TEST(SidePanelRun, PaysTheOtherStagesIdleCashTwiceAfterTheVideoAndDoublesIdleIncomeOnce) {
    TempDir dir;
    WritePanelPlayer(dir, "12/22/2026 09:00:00");
    GameProcess game(dir.path(), kScriptedStart);
    Cmd(game, {{"cmd", "advance"}, {"seconds", 10}});  // the video networks load their videos

    const Json open = Cmd(game, {{"cmd", "side_panel"}, {"action", "open"}});
    const Json& panel = open["sidePanel"];
    ASSERT_EQ(panel["rows"].size(), 3u);
    EXPECT_EQ(panel["rows"][0]["current"], true);
    const double sum = panel["sum"].get<double>();
    EXPECT_NEAR(sum, 2 * 3600 * 10.0, 200.0) << "two hours at 10 a second";
    EXPECT_EQ(panel["collectEnabled"], true);

    const double before = State(game)["cash"].get<double>();
    const Json collect = Cmd(game, {{"cmd", "side_panel"}, {"action", "collect"}});
    ASSERT_EQ(collect["videoStarted"], true);
    EXPECT_EQ(State(game)["cash"].get<double>(), before) << "nothing before the video ends";
    Cmd(game, {{"cmd", "video"}, {"watch", true}});
    const Json after = State(game);
    // Twice the sum, and what Country2 earned while the coins flew (a few seconds at 10 a second).
    const double paid = after["cash"].get<double>() - before;
    EXPECT_GE(paid, 2 * sum);
    EXPECT_LE(paid, 2 * (sum + 60.0));
    EXPECT_LT(after["sidePanel"]["sum"].get<double>(), 60.0) << "the count restarted";
    EXPECT_EQ(after["sidePanel"]["state"], "collapsed") << "it slid shut for the coins";

    const Json boost = Cmd(game, {{"cmd", "side_panel"}, {"action", "boost"}});
    ASSERT_EQ(boost["videoStarted"], true);
    Cmd(game, {{"cmd", "video"}, {"watch", true}});
    EXPECT_EQ(State(game)["boards"]["idle"]["factor"], 2.0);
    const Json again = Cmd(game, {{"cmd", "side_panel"}, {"action", "boost"}});
    EXPECT_EQ(again["videoStarted"], false) << "no second video while the doubling runs";
    EXPECT_FALSE(again["alert"].is_null());
    EXPECT_FALSE(again["sidePanel"]["idleDoubling"].is_null());
}

}  // namespace
}  // namespace vs::e2e
