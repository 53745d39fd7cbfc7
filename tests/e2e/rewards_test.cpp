// The rewards driven through the control interface of the real game: a first
// daily claim, two spins of the wheel with one prize doubled by a watched video,
// and the store holding each after the run.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "game_process.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/DateTime.h"
#include "saved_game.h"
#include "support/LoopbackDaytimeServer.h"

namespace vs::e2e {
namespace {

// Follows one balance through a claim, two paid spins and a doubled prize, then reads the same
// results from the store once the process has ended. The fixed seed and start time make the first
// prize repeatable.
TEST(Rewards, ADailyClaimTwoSpinsAndADoubledPrizeAreAllInTheStore) {
    TempDir dir;
    int diamonds = 0;
    {
        // This start's first spin stops on a diamond prize (the wheel's draws follow the start time).
        GameProcess game(dir.path(), {"--seed", "3", "--start-time", "12/24/2026 13:00:00"});
        EXPECT_FALSE(game.Send({{"cmd", "daily_claim"}}).value("ok", true)) << "nothing to count from on a first day";
        // One day of sleep moves the clock from 12/24 13:00 to 12/25 13:00, which makes the claim
        // due and explains the dates expected in the store.
        Cmd(game, {{"cmd", "sleep"}, {"seconds", 86400}});
        const Json claim = Cmd(game, {{"cmd", "daily_claim"}});
        EXPECT_EQ(claim["day"], 1);
        EXPECT_EQ(claim["diamonds"], 20);
        EXPECT_FALSE(claim["rewards"]["daily"]["claimable"].get<bool>()) << "one claim a day";

        // Until its guide is done the wheel is the super wheel: 10 diamonds a first spin.
        const Json first = Cmd(game, {{"cmd", "wheel_spin"}, {"super", true}});
        // A spin that did not happen leaves no prize worth reading, so the test stops here with
        // the whole answer in its message.
        ASSERT_TRUE(first["spun"].get<bool>()) << first.dump();
        const int firstPrize = first["prize"]["diamonds"].get<int>();
        EXPECT_GT(firstPrize, 0) << "this start draws a diamond prize first: " << first.dump();
        EXPECT_EQ(first["rewards"]["wheel"]["spinsLeft"], 9);
        EXPECT_EQ(first["rewards"]["wheel"]["nextPrice"], 15);
        // Accepting the offer only starts the video; the second share of the prize depends on
        // watching it to the end.
        Cmd(game, {{"cmd", "wheel_offer"}, {"double", true}});
        const Json watched = Cmd(game, {{"cmd", "video"}, {"watch", true}});
        EXPECT_TRUE(watched["rewarded"].get<bool>());

        const Json second = Cmd(game, {{"cmd", "wheel_spin"}});
        ASSERT_TRUE(second["spun"].get<bool>()) << second.dump();
        Cmd(game, {{"cmd", "wheel_offer"}, {"double", false}});
        const Json state = Cmd(game, {{"cmd", "state"}});
        diamonds = state["supercash"].get<int>();
        // The claim gives 20, the spins cost 10 and 15, and the first prize counts twice. With
        // prizes of 20 and 10, for example, this is 20 - 10 + 40 - 15 + 10 = 45. The second prize
        // is taken from its answer, so its amount need not be fixed.
        EXPECT_EQ(diamonds, 20 - 10 + 2 * firstPrize - 15 + second["prize"]["diamonds"].get<int>());
        EXPECT_EQ(state["wheel"]["spinsLeft"], 8);
        EXPECT_EQ(state["ads"]["watched"], 1);
        EXPECT_EQ(game.Finish(), 0);
    }
    EXPECT_EQ(StoredInt(dir.path(), "rewards"), 1);
    // Only the date is compared, because the time of day depends on how much time the run itself
    // took.
    EXPECT_EQ(StoredString(dir.path(), "reward_date").substr(0, 10), "12/25/2026");
    EXPECT_EQ(StoredInt(dir.path(), "dial_times"), 8);
    EXPECT_EQ(StoredString(dir.path(), "dial_date"), "12/25/2026 00:00:00");
    EXPECT_EQ(StoredInt(dir.path(), "collectx2_times"), 1);
    EXPECT_EQ(StoredInt(dir.path(), ".supercash"), diamonds);
}

// The skipped video comes first, while no boost is running, so its remaining time of 0 cannot be
// confused with an earlier reward.
TEST(Rewards, AWatchAdsVideoBoostsTheStageAndARestartKeepsTheBoost) {
    TempDir dir;
    GameProcess game(dir.path(), {"--seed", "3", "--start-time", "12/24/2026 11:00:00"});
    Cmd(game, {{"cmd", "advance"}, {"seconds", 5}});  // the networks load
    EXPECT_TRUE(Cmd(game, {{"cmd", "watchads"}})["videoStarted"].get<bool>());
    const Json skipped = Cmd(game, {{"cmd", "video"}, {"watch", false}});
    EXPECT_EQ(skipped["rewards"]["watchAds"]["remaining"], 0) << "a skipped video pays nothing";
    Cmd(game, {{"cmd", "advance"}, {"seconds", 5}});
    EXPECT_TRUE(Cmd(game, {{"cmd", "watchads"}})["videoStarted"].get<bool>());
    const Json boosted = Cmd(game, {{"cmd", "video"}, {"watch", true}});
    const int remaining = boosted["rewards"]["watchAds"]["remaining"].get<int>();
    // A watched video gives three hours, 10800 seconds; the 3 seconds either way allow for time
    // that passes before the answer.
    EXPECT_NEAR(remaining, 3 * 3600, 3);
    Cmd(game, {{"cmd", "restart"}});
    const Json restarted = Cmd(game, {{"cmd", "state"}});
    // Compared with the time left before the restart and not with the full three hours, so a boost
    // that was granted afresh or had lost time would show.
    EXPECT_NEAR(restarted["watchAds"]["remaining"].get<int>(), remaining, 3) << "the boost survives the stage load";
    EXPECT_EQ(game.Finish(), 0);
}

TEST(Rewards, TurningTheDeviceClockForwardEarnsNoClaimAndNoSpinOnceTheServerAnswers) {
    test::LoopbackDaytimeServer server;  // answers 12/24/2026 20:45:08
    // Must equal the fixed answer of the loopback server. The game also starts at this time, so
    // device and server agree until the clock is turned.
    const DateTime serverTime = DateTime::FromCivil(2026, 12, 24, 20, 45, 8);
    TempDir dir;
    WriteReturningPlayer(dir.path(), 2, [&] {
        // The last claim lies exactly one day back, so one claim is due today and any second one
        // could come only from the turned clock.
        PlayerPrefs::SetString("reward_date", serverTime.AddSeconds(-86400).ToString());
        PlayerPrefs::SetInt(".supercash", 100);
    });
    GameProcess game(dir.path(), {"--seed", "3", "--start-time", serverTime.ToString(), "--time-server", server.Address()});
    // Waits in real time and game time at once: the short sleeps let the network work, the small
    // advances let the game run. It gives up after 200 rounds, so a game that never connects
    // cannot hang the test.
    const auto waitForServer = [&] {
        for (int i = 0; i < 200 && server.Connections() < 1; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            game.Send({{"cmd", "advance"}, {"seconds", 0.05}});
        }
        // A counted connection is not yet an answer taken in, so the game gets a little more time.
        game.Send({{"cmd", "advance"}, {"seconds", 0.1}});
    };
    waitForServer();
    EXPECT_EQ(Cmd(game, {{"cmd", "daily_claim"}})["day"], 1);
    ASSERT_TRUE(Cmd(game, {{"cmd", "wheel_spin"}})["spun"].get<bool>());
    Cmd(game, {{"cmd", "wheel_offer"}, {"double", false}});

    // Two days ahead would make a new claim due and start a new day of spins if the game believed
    // the device.
    game.Send({{"cmd", "clock"}, {"shift", 2 * 86400}});
    // The clock notices the turn and asks the server again; its answer lands a few frames later.
    Json state = Cmd(game, {{"cmd", "state"}});
    // Polls until the game's date is back at the server's day. If that takes more than 300 rounds
    // the loop ends anyway and the check below reports the wrong date.
    for (int i = 0; i < 300 && state["now"].get<std::string>().substr(0, 10) != "12/24/2026"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        game.Send({{"cmd", "advance"}, {"seconds", 0.05}});
        state = Cmd(game, {{"cmd", "state"}});
    }
    EXPECT_EQ(state["now"].get<std::string>().substr(0, 10), "12/24/2026") << state["now"];
    EXPECT_FALSE(state["daily"]["claimable"].get<bool>());
    EXPECT_FALSE(game.Send({{"cmd", "daily_claim"}}).value("ok", true)) << "no second claim by a turned clock";
    EXPECT_EQ(state["wheel"]["spinsLeft"], 9) << "no new day of spins by a turned clock";
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace vs::e2e
