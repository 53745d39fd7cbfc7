#pragma once
// The trusted clock: the one clock of the game's rules, which a player cannot
// move by turning the device clock. The first reading of a run anchors it to
// the moment the device booted (device time minus time since boot); from then
// on it answers anchor + time since boot, which advances with the monotonic
// clock whatever happens to the device clock. Whenever the device clock and the
// anchor disagree by a minute or more it answers the corrected device time and
// asks a time server for the true time; the server's answer moves the anchor
// and measures how far the device clock runs ahead (the correction).
//
// The request runs off the game loop (ITimeServerClient); its reply is applied
// on the loop, at the start of a frame (the clock is an engine system). A failed
// request is tried again 5 s later, for as long as the run lasts; the log gets
// one line per kind of failure, not one per try. Nothing of the clock is stored:
// every run starts unanchored.

#include <bitset>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "core/seams/ITrustedClock.h"
#include "platform/engine/Engine.h"
#include "platform/services/TimeServerClient.h"

namespace vs {

class UnbiasedTime final : public ITrustedClock, public EngineSystem {
public:
    /// Seconds between a failed request and the next try.
    static constexpr double kRetrySeconds = 5.0;
    /// How far (in minutes) the implied boot moment may drift from the anchor and
    /// still count as the same boot (the device clock reads whole seconds).
    static constexpr double kAgreementMinutes = 1.0;
    /// 100-nanosecond ticks per second, the unit of the correction.
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    /// A clock that asks `server` through `client` (which must outlive it); with an
    /// empty `server` it never asks and keeps to the anchor and the device clock.
    UnbiasedTime(ITimeServerClient& client, std::string server);

    /// The trusted local date-time. Reading it anchors the clock on the first call and
    /// queues a request to the server whenever the device clock disagrees with the anchor.
    [[nodiscard]] DateTime Now() const override;
    /// The device's time since boot, in seconds.
    [[nodiscard]] static double GetUpTime();

    /// Applies a reply that has come in, queues the retries that are due and starts the
    /// next request when none is in progress and the network is reachable.
    void OnFrameBegin() override;

    /// True once the first reading of the run has set the anchor.
    [[nodiscard]] bool HasBootTime() const { return m_HasBootTime; }
    /// The anchor, in seconds of the local wall clock (fractional).
    [[nodiscard]] double SavedBootTime() const { return m_SavedBootTime; }
    /// How far the device clock runs ahead of the server's time, in 100 ns ticks.
    [[nodiscard]] std::int64_t CheatSpanTicks() const { return m_CheatSpanTicks; }
    /// The server being asked right now, if any.
    [[nodiscard]] const std::optional<std::string>& VisitingServer() const { return m_VisitingServer; }
    /// Servers waiting to be asked.
    [[nodiscard]] std::size_t WaitQueueSize() const { return m_WaitQueue.size(); }

private:
    /// The ways a request fails, each logged once until a request succeeds.
    enum class Failure { HostNotFound, ConnectFailed, ConnectTimedOut, NoAnswer, TooLong, ReadFailed, Rejected, Count };

    [[nodiscard]] double SystemTime() const;
    void Enqueue() const;
    void Apply(const TimeServerReply& reply);
    void Succeed(const TimeServerReply& reply, DateTime serverUtc);
    void Fail(const TimeServerReply& reply, Failure failure);

    ITimeServerClient& m_Client;
    const std::string m_Server;

    // Reading the clock is what anchors it and what notices a turned device clock, so
    // Now() keeps this bookkeeping although it is a reading.
    mutable double m_SavedBootTime = 0.0;
    mutable bool m_HasBootTime = false;
    mutable double m_UpTime = 0.0;
    std::int64_t m_CheatSpanTicks = 0;
    mutable bool m_MismatchLogged = false;
    mutable std::deque<std::string> m_WaitQueue;

    std::optional<std::string> m_VisitingServer;
    std::deque<std::pair<double, std::string>> m_Retries;  // (due on the frame clock, server)
    std::bitset<static_cast<std::size_t>(Failure::Count)> m_LoggedFailures;
    bool m_Retrying = false;  // the next request is a retry after a failure
};

}  // namespace vs
