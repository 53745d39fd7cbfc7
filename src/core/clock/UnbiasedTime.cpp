/*
 * Derives the time from a stored boot moment plus the time since boot, all in local wall-clock
 * seconds. Now compares that anchor with the device clock and, on the first reading or a
 * disagreement, queues the server. OnFrameBegin takes a finished reply, moves due retries into the
 * same queue and starts at most one request. Apply routes the reply to Succeed, which replaces
 * anchor and correction and empties the queues, or to Fail, which schedules another try. Succeed
 * works with the m_UpTime that the last call of Now left behind.
 */
#include "core/clock/UnbiasedTime.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/services/DaytimeAnswer.h"
#include "platform/time/Clock.h"

namespace vs {
namespace {

constexpr std::string_view kTag = "TIME";

DateTime ToDateTime(double localSeconds) {
    return {static_cast<std::int64_t>(std::floor(localSeconds))};
}

/// An answer from the network as one printable log line: other bytes as \xNN.
std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // The unsigned byte makes values from 0x80 up print as two hex digits, such as \xe9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte < 0x20 || byte >= 0x7f) {
            out += fmt::format("\\x{:02x}", byte);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

UnbiasedTime::UnbiasedTime(ITimeServerClient& client, std::string server)
    : m_Client(client), m_Server(std::move(server)) {}

double UnbiasedTime::GetUpTime() {
    return Clock::SecondsSinceBoot();
}

// A positive correction means the device runs ahead: 36,000,000,000 ticks take 3600 seconds off.
// Until a server has answered, the correction is 0 and this is the plain device time.
double UnbiasedTime::SystemTime() const {
    return static_cast<double>(Clock::LocalNow().seconds) -
           static_cast<double>(m_CheatSpanTicks) / static_cast<double>(kTicksPerSecond);
}

DateTime UnbiasedTime::Now() const {
    const double system = SystemTime();
    m_UpTime = GetUpTime();
    const double impliedBoot = system - m_UpTime;
    if (!m_HasBootTime) {
        m_SavedBootTime = impliedBoot;
        m_HasBootTime = true;
        log::Info(kTag, "set boottime: {}", ToDateTime(impliedBoot).ToString());
        Enqueue();
        return ToDateTime(system);
    }
    // A device clock turned 40 seconds ahead drifts 0.67 minutes and the anchor still answers; at
    // 90 seconds the drift is 1.5 and the corrected device time is returned instead.
    const double driftMinutes = (impliedBoot - m_SavedBootTime) / 60.0;
    if (std::abs(driftMinutes) < kAgreementMinutes) {
        // Agreement rearms the log line, so each new spell of disagreement is logged once however
        // often the clock is read.
        m_MismatchLogged = false;
        return ToDateTime(m_SavedBootTime + m_UpTime);
    }
    // The device clock was turned (or the device rebooted): trust the corrected device
    // time until a server answers. The anchor moves only with a server's answer.
    if (!m_MismatchLogged) {
        log::Info(kTag, "{} != {}", ToDateTime(impliedBoot).ToString(), ToDateTime(m_SavedBootTime).ToString());
        m_MismatchLogged = true;
    }
    Enqueue();
    return ToDateTime(system);
}

void UnbiasedTime::Enqueue() const {
    // One request per server at a time: a server already waiting, being asked or due for
    // a retry is not queued again, so a turned clock read every frame cannot stack up
    // requests or skip the pause between tries.
    if (m_Server.empty()) return;
    // An empty m_VisitingServer compares unequal to any string, so it needs no separate check.
    const bool pending =
        std::find(m_WaitQueue.begin(), m_WaitQueue.end(), m_Server) != m_WaitQueue.end() ||
        m_VisitingServer == m_Server ||
        std::any_of(m_Retries.begin(), m_Retries.end(), [this](const auto& retry) { return retry.second == m_Server; });
    if (!pending) m_WaitQueue.push_back(m_Server);
}

void UnbiasedTime::OnFrameBegin() {
    // The reply comes first because applying it frees the single request slot for this same frame.
    if (m_VisitingServer) {
        if (auto reply = m_Client.TakeReply()) Apply(*reply);
    }
    const double now = Clock::RealSeconds();
    // Every retry is appended with the same delay, so the front is the earliest due and the loop
    // can stop at the first one still pending.
    while (!m_Retries.empty() && m_Retries.front().first <= now) {
        m_WaitQueue.push_back(std::move(m_Retries.front().second));
        m_Retries.pop_front();
    }
    // While the network is unreachable the server stays queued, and no failure is recorded.
    if (m_VisitingServer || m_WaitQueue.empty() || !m_Client.NetworkReachable()) return;

    std::string server = std::move(m_WaitQueue.front());
    m_WaitQueue.pop_front();
    if (!m_Client.Begin(server)) {
        // The client still holds an earlier request; try again next frame.
        m_WaitQueue.push_front(std::move(server));
        return;
    }
    if (!m_Retrying) log::Info(kTag, "SyncServerTime, server: {}", server);
    m_VisitingServer = std::move(server);
}

void UnbiasedTime::Apply(const TimeServerReply& reply) {
    switch (reply.outcome) {
        case TimeServerOutcome::Answered:
            // Receiving text is not yet success: an answer that does not parse is handled as a
            // failure and retried.
            if (auto serverUtc = ParseDaytimeAnswer(reply.text)) {
                Succeed(reply, *serverUtc);
            } else {
                Fail(reply, Failure::Rejected);
            }
            return;
        case TimeServerOutcome::HostNotFound: Fail(reply, Failure::HostNotFound); return;
        case TimeServerOutcome::ConnectFailed: Fail(reply, Failure::ConnectFailed); return;
        case TimeServerOutcome::ConnectTimedOut: Fail(reply, Failure::ConnectTimedOut); return;
        case TimeServerOutcome::NoAnswer: Fail(reply, Failure::NoAnswer); return;
        case TimeServerOutcome::TooLong: Fail(reply, Failure::TooLong); return;
        case TimeServerOutcome::ReadFailed: Fail(reply, Failure::ReadFailed); return;
    }
}

void UnbiasedTime::Succeed(const TimeServerReply& reply, DateTime serverUtc) {
    log::Info(kTag, "{}=>{}", reply.server, Printable(reply.text));
    // The anchor is kept in local time, so the UTC answer is shifted before use.
    const double serverLocal = static_cast<double>(serverUtc.seconds) + Clock::UtcOffsetSeconds();
    const double oldAnchor = m_SavedBootTime;
    // The time since boot of the last reading, as the anchor of that reading.
    m_SavedBootTime = serverLocal - m_UpTime;
    m_HasBootTime = true;
    // Uses the raw device clock, not SystemTime, so the correction is measured afresh rather than
    // added to the old one. With server time 10:00, device time 11:00 and 600 seconds of uptime,
    // the anchor is 9:50, deviceBoot is 10:50 and the correction is 3600 seconds.
    const double deviceBoot = static_cast<double>(Clock::LocalNow().seconds) - m_UpTime;
    m_CheatSpanTicks = std::llround((deviceBoot - m_SavedBootTime) * static_cast<double>(kTicksPerSecond));
    log::Info(kTag, "BootTime changed from {} to {}, CheatSpanTicks:{}", ToDateTime(oldAnchor).ToString(),
              ToDateTime(m_SavedBootTime).ToString(), m_CheatSpanTicks);
    // Dropping queued requests and retries ends the asking until Now finds another disagreement.
    m_WaitQueue.clear();
    m_Retries.clear();
    m_VisitingServer.reset();
    m_LoggedFailures.reset();
    m_MismatchLogged = false;
    m_Retrying = false;
}

void UnbiasedTime::Fail(const TimeServerReply& reply, Failure failure) {
    const auto kind = static_cast<std::size_t>(failure);
    if (!m_LoggedFailures.test(kind)) {
        m_LoggedFailures.set(kind);
        if (failure == Failure::Rejected) {
            log::Warning(kTag, "{}=>{} (not a daytime answer; retrying every {} s)", reply.server,
                         Printable(reply.text), kRetrySeconds);
        } else {
            log::Warning(kTag, "Time server exception, server:{}, e:{} ({}; retrying every {} s)", reply.server,
                         reply.error, ToString(reply.outcome), kRetrySeconds);
        }
    }
    // Without this reset OnFrameBegin would see a request in progress forever and never start the
    // retry.
    m_VisitingServer.reset();
    m_Retrying = true;
    m_Retries.emplace_back(Clock::RealSeconds() + kRetrySeconds, reply.server);
}

}  // namespace vs
