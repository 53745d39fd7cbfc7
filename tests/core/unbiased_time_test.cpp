// The trusted clock on a virtual clock: the anchor, the turned device clock, a
// reboot, the server's correction, failed requests and their retries. The time
// server is a scripted double here; the last test asks a loopback server.

#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/clock/UnbiasedTime.h"
#include "platform/log/Log.h"
#include "platform/services/DaytimeClient.h"
#include "platform/time/Clock.h"
#include "support/LoopbackDaytimeServer.h"

namespace vs {
namespace {

constexpr double kHour = 3600.0;
constexpr std::int64_t kTicksPerHour = 3600 * UnbiasedTime::kTicksPerSecond;

/// A time server whose replies the test hands over; it records every request begun.
class ScriptedTimeServer final : public ITimeServerClient {
public:
    [[nodiscard]] bool NetworkReachable() const override { return reachable; }
    bool Begin(const std::string& server) override {
        // A refused call is not recorded, so the size of `begun` is the number of requests really
        // started.
        if (inProgress) return false;
        inProgress = true;
        begun.push_back(server);
        return true;
    }
    std::optional<TimeServerReply> TakeReply() override {
        // A reply handed over early stays queued until a request is in progress. That also means
        // `begun` has an entry to take the server's name from, since only Begin sets the flag.
        if (!inProgress || replies.empty()) return std::nullopt;
        TimeServerReply reply = std::move(replies.front());
        replies.pop_front();
        reply.server = begun.back();
        inProgress = false;
        return reply;
    }
    /// The request in progress ends with `text` as the server's answer.
    void Answer(std::string text) {
        replies.push_back({.server = "", .outcome = TimeServerOutcome::Answered, .text = std::move(text), .error = ""});
    }
    void FailWith(TimeServerOutcome outcome) {
        replies.push_back({.server = "", .outcome = outcome, .text = "", .error = "scripted"});
    }

    bool reachable = true;
    bool inProgress = false;
    std::vector<std::string> begun;
    std::deque<TimeServerReply> replies;
};

/// A daytime answer stating `utc`.
std::string AnswerFor(DateTime utc) {
    const DateTime epoch2000 = DateTime::FromCivil(2000, 1, 1);
    // 51544 is the Modified Julian Date of 1 January 2000; whole days since then are added. For 24
    // December 2026 that is 51544 + 9854 = 61398.
    const auto mjd = 51544 + (utc.Date().seconds - epoch2000.seconds) / 86400;
    // The widths are fixed, so the marker UTC(NIST) starts at index 38 and ends at 46. The failure
    // cases below cut and replace text at these positions.
    return fmt::format("\n{:05d} {:02d}-{:02d}-{:02d} {:02d}:{:02d}:{:02d} 00 0 0 757.4 UTC(NIST) * \n", mjd,
                       utc.Year() % 100, utc.Month(), utc.Day(), utc.Hour(), utc.Minute(), utc.Second());
}

const DateTime kStart = DateTime::FromCivil(2026, 12, 24, 10, 0, 0);

// The clock source is global. It is set once the members exist and cleared in the destructor's
// body, before `device` is destroyed, so no later test reads a dead clock.
class TrustedClockTest : public ::testing::Test {
protected:
    TrustedClockTest() { Clock::SetSource(&device); }
    ~TrustedClockTest() override { Clock::SetSource(nullptr); }

    /// One frame of the game loop after `seconds` of real time.
    void Frame(double seconds = 1.0 / 60.0) {
        // Time moves first, so the clock under test sees the new time in the same frame.
        device.Advance(seconds);
        clock.OnFrameBegin();
    }
    /// The true time now, when the device clock is `deviceAhead` seconds ahead of it.
    [[nodiscard]] DateTime TrueNow(double deviceAhead) const {
        return device.LocalNow().AddSeconds(-static_cast<std::int64_t>(deviceAhead));
    }

    // The second value is the time since boot in seconds, which puts the first anchor at kStart
    // minus 5000 s. `server` is declared before `clock` because the clock's constructor is given
    // it.
    VirtualClock device{kStart, 5000.0};
    ScriptedTimeServer server;
    UnbiasedTime clock{server, "time.test"};
};

TEST_F(TrustedClockTest, FirstReadingIsTheDeviceTimeAndAnchorsLaterOnesToTheTimeSinceBoot) {
    EXPECT_FALSE(clock.HasBootTime());
    EXPECT_EQ(clock.Now(), kStart);
    EXPECT_TRUE(clock.HasBootTime());
    EXPECT_DOUBLE_EQ(clock.SavedBootTime(), static_cast<double>(kStart.seconds) - 5000.0);
    EXPECT_EQ(clock.WaitQueueSize(), 1u) << "the first reading asks the server";

    device.Advance(7.0);
    EXPECT_EQ(clock.Now(), kStart.AddSeconds(7));
    // Local time and time since boot both grow by 7200 s, so their difference, the anchor, stays
    // the same and no request is queued.
    device.Sleep(2 * kHour);  // the device sleeps: both clocks move, nothing disagrees
    EXPECT_EQ(clock.Now(), kStart.AddSeconds(7 + 7200));
    EXPECT_EQ(clock.WaitQueueSize(), 1u) << "readings that agree with the anchor queue nothing";
}

TEST_F(TrustedClockTest, DeviceClockTurnedForwardIsUndoneByTheServersAnswer) {
    (void)clock.Now();
    // A request takes two frames: this one begins what the reading queued, and the next one
    // collects the reply handed over in between.
    Frame();
    server.Answer(AnswerFor(TrueNow(0)));
    Frame();
    // The rest of the test measures a correction that starts from zero, so going on without this
    // would prove nothing.
    ASSERT_EQ(clock.CheatSpanTicks(), 0);

    // Only the local time jumps; the time since boot does not. The implied boot moment is now two
    // hours off the anchor, which is how the turn is noticed.
    device.ShiftDevice(2 * kHour);
    // Until a server answers, the corrected device time is all the clock has.
    EXPECT_EQ(clock.Now(), TrueNow(0));
    EXPECT_EQ(clock.WaitQueueSize(), 1u);
    Frame();
    ASSERT_EQ(server.begun.size(), 2u) << "the turned clock asks again";
    server.Answer(AnswerFor(TrueNow(2 * kHour)));
    Frame();
    // The answer states whole seconds while the device has moved by fractions of a frame, hence
    // the two seconds of slack.
    EXPECT_NEAR(static_cast<double>(clock.CheatSpanTicks()), static_cast<double>(2 * kTicksPerHour),
                2.0 * UnbiasedTime::kTicksPerSecond);
    EXPECT_EQ(clock.Now(), TrueNow(2 * kHour));
    // Three minutes are far longer than the retry delay, so a request still waiting or a new
    // disagreement would show up in the counts below.
    for (int i = 0; i < 3; ++i) Frame(60.0);
    EXPECT_EQ(clock.Now(), TrueNow(2 * kHour)) << "back on anchor + time since boot";
    EXPECT_EQ(clock.WaitQueueSize(), 0u);
    EXPECT_EQ(server.begun.size(), 2u);
}

TEST_F(TrustedClockTest, AServerShowingTheDeviceAheadSetsTheCorrectionAndBothBranchesAgree) {
    (void)clock.Now();
    Frame();
    server.Answer(AnswerFor(TrueNow(3 * kHour)));
    Frame();
    EXPECT_EQ(clock.CheatSpanTicks(), 3 * kTicksPerHour);
    EXPECT_EQ(clock.Now(), TrueNow(3 * kHour)) << "anchor + time since boot";
    // Turning the device clock one more hour takes the other branch: device time minus
    // the correction, an hour ahead until the server answers again.
    device.ShiftDevice(kHour);
    // The device is now 4 h ahead and the correction is still 3 h, so the reading is one hour too
    // late: true time plus 3600 s.
    EXPECT_EQ(clock.Now(), TrueNow(4 * kHour).AddSeconds(3600));
}

// The answer is in UTC and the device shows local time. Were the 9 h offset not added back, a
// correct device would get a correction of 9 h.
TEST_F(TrustedClockTest, TheServersUtcTimeIsReadInTheDevicesTimeZone) {
    device.SetUtcOffset(9 * kHour);
    (void)clock.Now();
    Frame();
    server.Answer(AnswerFor(TrueNow(0).AddSeconds(-9 * 3600)));  // UTC is 9 h behind local time
    Frame();
    EXPECT_EQ(clock.CheatSpanTicks(), 0);
    EXPECT_EQ(clock.Now(), TrueNow(0));
}

TEST_F(TrustedClockTest, ARebootMidRunFallsBackToTheDeviceTimeAndAsksTheServer) {
    (void)clock.Now();
    Frame();
    server.Answer(AnswerFor(TrueNow(0)));
    Frame();
    // The time since boot starts again from 30 s: the implied boot moment jumps.
    VirtualClock rebooted(device.LocalNow(), 30.0);
    // The local time carries on, but the time since boot drops from about 5000 s to 30 s, so the
    // implied boot moment lands some 4970 s later than the anchor.
    Clock::SetSource(&rebooted);
    const double oldAnchor = clock.SavedBootTime();
    EXPECT_EQ(clock.Now(), rebooted.LocalNow());
    EXPECT_EQ(clock.SavedBootTime(), oldAnchor) << "only a server's answer moves the anchor";
    EXPECT_EQ(clock.WaitQueueSize(), 1u);
    // The first call begins the queued request and the second takes the answer; only then is the
    // anchor set anew, from the 30 s since the reboot.
    clock.OnFrameBegin();
    server.Answer(AnswerFor(rebooted.LocalNow()));
    clock.OnFrameBegin();
    EXPECT_DOUBLE_EQ(clock.SavedBootTime(), static_cast<double>(rebooted.LocalNow().seconds) - 30.0);
    // `rebooted` ends with this test body, before the fixture's destructor runs, so the global
    // source must leave it here.
    Clock::SetSource(&device);
}

// `answered` picks the path: true hands `text` over as an answer and leaves `outcome` unread,
// false fails the request with `outcome`.
struct FailedRequest {
    const char* name;
    bool answered;  // the server answered, in a form the clock refuses
    std::string text;
    TimeServerOutcome outcome;
};

TEST_F(TrustedClockTest, AFailedRequestChangesNothingIsRetriedAfterFiveSecondsAndIsLoggedOnce) {
    // The cut falls right after the marker, so date, time and marker are all intact and only the
    // length is wrong.
    std::string answer47 = AnswerFor(kStart).substr(0, 47);
    std::string otherMarker = AnswerFor(kStart);
    // Same length and same time, only the marker differs.
    otherMarker.replace(38, 9, "UTC(USNO)");
    const FailedRequest cases[] = {
        {"47 characters", true, answer47, TimeServerOutcome::Answered},
        {"another marker", true, otherMarker, TimeServerOutcome::Answered},
        {"never answers", false, "", TimeServerOutcome::NoAnswer},
        {"without end", false, "", TimeServerOutcome::TooLong},
        {"refused", false, "", TimeServerOutcome::ConnectFailed},
        {"connect deadline", false, "", TimeServerOutcome::ConnectTimedOut},
        {"host not found", false, "", TimeServerOutcome::HostNotFound},
    };
    for (const FailedRequest& c : cases) {
        // Each case has its own device, server, clock and capture, because the clock remembers
        // which failures it has logged.
        VirtualClock caseDevice(kStart, 5000.0);
        Clock::SetSource(&caseDevice);
        ScriptedTimeServer caseServer;
        UnbiasedTime caseClock(caseServer, "time.test");
        log::Capture capture;
        // The shift comes before the first reading, so the anchor already contains the wrong hour.
        // The clock has no way to notice it, and each failure must leave it that way.
        caseDevice.ShiftDevice(kHour);  // the device runs an hour ahead from the start
        EXPECT_EQ(caseClock.Now(), caseDevice.LocalNow()) << c.name;
        const double anchor = caseClock.SavedBootTime();
        for (int attempt = 0; attempt < 3; ++attempt) {
            caseClock.OnFrameBegin();
            ASSERT_EQ(caseServer.begun.size(), static_cast<std::size_t>(attempt + 1)) << c.name;
            if (c.answered) {
                caseServer.Answer(c.text);
            } else {
                caseServer.FailWith(c.outcome);
            }
            caseClock.OnFrameBegin();
            EXPECT_FALSE(caseClock.VisitingServer()) << c.name;
            EXPECT_EQ(caseClock.SavedBootTime(), anchor) << c.name;
            EXPECT_EQ(caseClock.CheatSpanTicks(), 0) << c.name;
            EXPECT_EQ(caseClock.Now(), caseDevice.LocalNow()) << c.name;
            // 4.9 s must not start a retry; the 0.1 s added at the end of the pass completes the 5
            // s, and the first frame of the next pass begins it.
            caseDevice.Advance(4.9);
            caseClock.OnFrameBegin();
            EXPECT_EQ(caseServer.begun.size(), static_cast<std::size_t>(attempt + 1)) << c.name << ": not before 5 s";
            caseDevice.Advance(0.1);
        }
        std::size_t failureLines = 0;
        std::size_t syncLines = 0;
        // Three attempts fail in each case, yet one warning and one sync line are expected.
        for (const auto& line : capture.Lines()) {
            if (line.level == log::Level::Warning) ++failureLines;
            if (line.message.starts_with("SyncServerTime")) ++syncLines;
        }
        EXPECT_EQ(failureLines, 1u) << c.name << ": one line per kind of failure, not one per try";
        EXPECT_EQ(syncLines, 1u) << c.name;
    }
    Clock::SetSource(&device);
}

TEST_F(TrustedClockTest, EachKindOfFailureIsLoggedOnceUntilASuccess) {
    log::Capture capture;
    (void)clock.Now();
    // Begins a request if none is in progress, fails it and collects the failure. The closing
    // Frame moves past the retry delay, so it already begins the next request and the following
    // call only has to answer it.
    const auto fail = [this](TimeServerOutcome outcome) {
        clock.OnFrameBegin();
        server.FailWith(outcome);
        clock.OnFrameBegin();
        Frame(UnbiasedTime::kRetrySeconds);
    };
    fail(TimeServerOutcome::ConnectFailed);
    fail(TimeServerOutcome::NoAnswer);
    fail(TimeServerOutcome::ConnectFailed);
    const auto warnings = [&capture] {
        return std::count_if(capture.Lines().begin(), capture.Lines().end(),
                             [](const auto& line) { return line.level == log::Level::Warning; });
    };
    // Three failures of two kinds: the second ConnectFailed stays silent even though another kind
    // came between.
    EXPECT_EQ(warnings(), 2);
    clock.OnFrameBegin();
    server.Answer(AnswerFor(TrueNow(0)));
    clock.OnFrameBegin();
    // After the success nothing is waiting, so the device clock is turned to make the next reading
    // queue a request that can fail.
    device.ShiftDevice(kHour);
    (void)clock.Now();
    fail(TimeServerOutcome::ConnectFailed);
    EXPECT_EQ(warnings(), 3) << "a success starts the count again";
}

TEST_F(TrustedClockTest, ATurnedClockReadEveryFrameKeepsOneRequestWaiting) {
    // Set before the first reading, so that even the request it queues has to wait.
    server.reachable = false;
    (void)clock.Now();
    device.ShiftDevice(-kHour);
    // Each of the 120 readings disagrees with the anchor, but a request already waiting is not
    // queued again.
    for (int i = 0; i < 120; ++i) {
        (void)clock.Now();
        Frame();
    }
    EXPECT_EQ(clock.WaitQueueSize(), 1u);
    EXPECT_TRUE(server.begun.empty()) << "no request while the network is unreachable";
    server.reachable = true;
    Frame();
    EXPECT_EQ(server.begun.size(), 1u);
}

TEST(TrustedClock, WithoutAServerItNeverAsks) {
    VirtualClock device(kStart, 100.0);
    Clock::SetSource(&device);
    ScriptedTimeServer server;
    UnbiasedTime clock(server, "");
    EXPECT_EQ(clock.Now(), kStart);
    device.ShiftDevice(2 * kHour);
    // With no server to ask, the turned device time is taken as it stands: two hours forward reads
    // as two hours later.
    EXPECT_EQ(clock.Now(), kStart.AddSeconds(7200));
    clock.OnFrameBegin();
    EXPECT_EQ(clock.WaitQueueSize(), 0u);
    EXPECT_TRUE(server.begun.empty());
    Clock::SetSource(nullptr);
}

TEST(TrustedClock, AsksALoopbackDaytimeServerOverTcp) {
    // The device clock runs two hours ahead of the server's 12/24/2026 20:45:08 UTC.
    const DateTime serverTime = DateTime::FromCivil(2026, 12, 24, 20, 45, 8);
    VirtualClock device(serverTime.AddSeconds(7200), 100.0);
    Clock::SetSource(&device);
    test::LoopbackDaytimeServer daytime;
    DaytimeClient client;
    UnbiasedTime clock(client, daytime.Address());
    EXPECT_EQ(clock.Now(), serverTime.AddSeconds(7200));
    // Real sockets need real time, so the loop polls for about 5 s at most. It can stop at the
    // first nonzero correction because the expected one is two hours, not zero.
    for (int i = 0; i < 1000 && clock.CheatSpanTicks() == 0; ++i) {
        clock.OnFrameBegin();  // the loop polls; the frame clock does not move
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The virtual device never advances here, so the correction is exact and needs no slack.
    EXPECT_EQ(clock.CheatSpanTicks(), 7200 * UnbiasedTime::kTicksPerSecond);
    EXPECT_EQ(clock.Now(), serverTime);
    Clock::SetSource(nullptr);
}

}  // namespace
}  // namespace vs
