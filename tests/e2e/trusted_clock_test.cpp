// The trusted clock of a headless run through the control interface: without a
// time server by default (the run never touches the network), and with a
// loopback daytime server that the test starts, named by --time-server.

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "game_process.h"
#include "platform/time/DateTime.h"
#include "support/LoopbackDaytimeServer.h"

namespace vs::e2e {
namespace {

std::int64_t NowSeconds(GameProcess& game) {
    const Json state = game.Send(Json{{"cmd", "state"}});
    const auto now = DateTime::Parse(state.value("now", ""));
    EXPECT_TRUE(now) << state.dump();
    return now ? now->seconds : 0;
}

/// Advances in small steps, giving the client's worker wall time too, until the trusted
/// time is within a minute of `target` (or two seconds of wall time passed).
std::int64_t AdvanceUntilNear(GameProcess& game, DateTime target) {
    std::int64_t now = NowSeconds(game);
    for (int i = 0; i < 200 && std::llabs(now - target.seconds) >= 60; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        game.Send(Json{{"cmd", "advance"}, {"seconds", 0.05}});
        now = NowSeconds(game);
    }
    return now;
}

TEST(TrustedClock, AHeadlessRunAsksNoServerAndFollowsSleepAndTheTurnedClock) {
    TempDir dir;
    const DateTime start = DateTime::FromCivil(2026, 12, 24, 10, 0, 0);
    GameProcess game(dir.path(), {"--start-time", start.ToString()});
    const std::int64_t first = NowSeconds(game);
    EXPECT_LT(first - start.seconds, 60) << "anchored to the device clock at start";
    ASSERT_TRUE(game.Send(Json{{"cmd", "sleep"}, {"seconds", 3600}}).value("ok", false));
    EXPECT_EQ(NowSeconds(game) - first, 3600) << "a sleep moves the time since boot with the device clock";
    // With no server to ask, a turned device clock is all the clock has.
    game.Send(Json{{"cmd", "clock"}, {"shift", 7200}});
    EXPECT_EQ(NowSeconds(game) - first, 3600 + 7200);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(TrustedClock, ADeviceClockTurnedForwardChangesNothingOnceTheServerAnswers) {
    test::LoopbackDaytimeServer server;  // answers 12/24/2026 20:45:08 UTC
    const DateTime serverTime = DateTime::FromCivil(2026, 12, 24, 20, 45, 8);
    TempDir dir;
    GameProcess game(dir.path(),
                     {"--start-time", serverTime.AddSeconds(7200).ToString(), "--time-server", server.Address()});
    EXPECT_LT(std::llabs(AdvanceUntilNear(game, serverTime) - serverTime.seconds), 60)
        << "the device runs two hours ahead: the server's answer corrects it";
    game.Send(Json{{"cmd", "clock"}, {"shift", 7200}});
    EXPECT_LT(std::llabs(AdvanceUntilNear(game, serverTime) - serverTime.seconds), 60)
        << "turned two more hours: asked again, still the server's time";
    EXPECT_GE(server.Connections(), 2);
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace vs::e2e
