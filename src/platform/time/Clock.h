#pragma once
// Every clock the game reads comes from one clock source: the device's local
// time, the monotonic time since boot and the real-time frame clock. In normal
// play it is the system's; in tests and headless runs it is fully virtual, so
// an hour passes in no wall time and the device clock can be turned.

#include "platform/time/DateTime.h"

namespace vs {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    /// The device's local wall-clock time (the player may turn it).
    [[nodiscard]] virtual DateTime LocalNow() const = 0;
    /// Seconds since the device booted, counting sleep; the player cannot turn it.
    [[nodiscard]] virtual double SecondsSinceBoot() const = 0;
    /// A monotonic real-time clock in seconds for frame timing.
    [[nodiscard]] virtual double RealSeconds() const = 0;
    /// The device's time zone now: local time minus UTC, in seconds.
    [[nodiscard]] virtual double UtcOffsetSeconds() const = 0;
};

/// The machine's own clocks (local time, CLOCK_BOOTTIME, steady clock).
class SystemClock final : public ClockSource {
public:
    [[nodiscard]] DateTime LocalNow() const override;
    [[nodiscard]] double SecondsSinceBoot() const override;
    [[nodiscard]] double RealSeconds() const override;
    [[nodiscard]] double UtcOffsetSeconds() const override;
};

/// Clocks that move only when told to.
class VirtualClock final : public ClockSource {
public:
    /// Starts at `localStart`, with `bootSeconds` since boot.
    explicit VirtualClock(DateTime localStart, double bootSeconds = 1000.0);

    /// Real time passes: every clock moves forward.
    void Advance(double seconds);
    /// The device sleeps: local time and time since boot move, the frame clock does not.
    void Sleep(double seconds);
    /// The player turns the device clock: only local time moves (may be negative).
    void ShiftDevice(double seconds);

    [[nodiscard]] DateTime LocalNow() const override;
    [[nodiscard]] double SecondsSinceBoot() const override { return m_Boot; }
    [[nodiscard]] double RealSeconds() const override { return m_Real; }
    /// The virtual device lives in UTC unless told otherwise.
    [[nodiscard]] double UtcOffsetSeconds() const override { return m_UtcOffset; }
    /// Moves the virtual device to another time zone (local minus UTC, in seconds).
    void SetUtcOffset(double seconds) { m_UtcOffset = seconds; }

private:
    double m_Local;  // seconds of the local wall clock, fractional
    double m_Boot;
    double m_Real = 0.0;
    double m_UtcOffset = 0.0;
};

/// Process-wide access to the clock source in use.
class Clock {
public:
    /// The source in use; the system clock unless one was set.
    [[nodiscard]] static const ClockSource& Source();
    /// Uses `source` (not owned; must outlive its use) or, with nullptr, the system clock.
    static void SetSource(const ClockSource* source);

    [[nodiscard]] static DateTime LocalNow() { return Source().LocalNow(); }
    [[nodiscard]] static double SecondsSinceBoot() { return Source().SecondsSinceBoot(); }
    [[nodiscard]] static double RealSeconds() { return Source().RealSeconds(); }
    [[nodiscard]] static double UtcOffsetSeconds() { return Source().UtcOffsetSeconds(); }
};

}  // namespace vs
