/*
 * Reads time from the machine or from counters moved by hand, behind one process-wide pointer.
 * Clock forwards each reading to the source set at that moment, so a change takes effect at the
 * next call.
 */
#include "platform/time/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <time.h>

namespace vs {

DateTime SystemClock::LocalNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The tm fields count years from 1900 and months from 0.
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                               local.tm_hour, local.tm_min, local.tm_sec);
}

double SystemClock::SecondsSinceBoot() const {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset includes daylight saving in force now: two hours ahead of UTC gives 7200.
    return static_cast<double>(local.tm_gmtoff);
}

double SystemClock::RealSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

VirtualClock::VirtualClock(DateTime localStart, double bootSeconds)
    : m_Local(static_cast<double>(localStart.seconds)), m_Boot(bootSeconds) {}

void VirtualClock::Advance(double seconds) {
    m_Local += seconds;
    m_Boot += seconds;
    m_Real += seconds;
}

void VirtualClock::Sleep(double seconds) {
    m_Local += seconds;
    m_Boot += seconds;
}

void VirtualClock::ShiftDevice(double seconds) { m_Local += seconds; }

DateTime VirtualClock::LocalNow() const {
    // Fractions add up in m_Local and are dropped only here, so two advances of 0.5 make one
    // second. Floor also rounds down before 1970: -0.5 gives -1.
    return {static_cast<std::int64_t>(std::floor(m_Local))};
}

namespace {
const ClockSource* g_Source = nullptr;
const SystemClock& SystemInstance() {
    // Built at first use, so it is ready even when a clock is read during static initialisation.
    static const SystemClock clock;
    return clock;
}
}  // namespace

const ClockSource& Clock::Source() { return g_Source ? *g_Source : SystemInstance(); }
void Clock::SetSource(const ClockSource* source) { g_Source = source; }

}  // namespace vs
