#pragma once
// The rules of the daily rewards: diamonds by day of a seven-day streak, one
// claim per calendar day by the trusted clock, a missed day starts over. A
// stored date in the future is no progress (the baseline moves to now), never
// a reward; a stored day count outside the streak starts it over.

#include <array>
#include <optional>

#include "platform/time/DateTime.h"

namespace vs::daily {

/// Diamonds by day of the streak.
inline constexpr std::array<int, 7> DAILY_REWARDS{20, 50, 20, 20, 20, 50, 100};

/// What a check finds.
enum class Due {
    Claimable,  ///< the calendar day after the last claim (or the baseline): a reward waits
    Taken,      ///< today's reward is taken, or nothing can be counted yet
    Lost,       ///< two or more days passed: the streak starts over
    Future,     ///< the stored date lies after now: no reward today, the baseline becomes now
};

/// Whole calendar days from `from` to `now`.
[[nodiscard]] inline long long CalendarDays(DateTime from, DateTime now) {
    return (now.Date().seconds - from.Date().seconds) / 86400;
}

/// The check of a stored baseline date (empty: none, or unreadable) against the trusted `now`.
[[nodiscard]] inline Due Check(std::optional<DateTime> baseline, DateTime now) {
    if (!baseline) return Due::Taken;
    if (*baseline > now) return Due::Future;
    const long long days = CalendarDays(*baseline, now);
    if (days == 0) return Due::Taken;
    return days == 1 ? Due::Claimable : Due::Lost;
}

/// The index of the next day to claim for a stored count (0 to 6; a full or bad count starts over).
[[nodiscard]] inline int NextDay(int stored) {
    return stored < 0 || stored >= static_cast<int>(DAILY_REWARDS.size()) ? 0 : stored;
}

}  // namespace vs::daily
