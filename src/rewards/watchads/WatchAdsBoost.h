#pragma once
// The arithmetic of the watch-ads boost: each video adds some hours of double
// cash income, up to a full day; a stored remainder is carried across a stage
// reload less the time away, and a stored value that cannot be true (negative,
// above the cap, or counted from a quit time in the future) restores nothing.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/time/DateTime.h"

namespace vs::watchads {

/// The factor of the boost's income entry.
inline constexpr float kFactor = 2.0f;
/// The most time the boost can hold.
inline constexpr std::int64_t kTotalHours = 24;
inline constexpr std::int64_t kFullSeconds = kTotalHours * 3600;

/// The boost's seconds after a video adding `hours` to `current` seconds (0 without a boost).
[[nodiscard]] inline std::int64_t AfterVideo(std::int64_t current, int hours) {
    return std::min(std::max<std::int64_t>(current, 0) + std::int64_t{hours} * 3600, kFullSeconds);
}

/// The seconds to restore from a stored remainder, counted from the stage's quit time
/// to the trusted `now`; empty when nothing is to be restored.
[[nodiscard]] inline std::optional<std::int64_t> Restored(int stored, std::optional<DateTime> quit, DateTime now) {
    if (stored <= 0 || stored > kFullSeconds || !quit || *quit > now) {
        return std::nullopt;
    }
    const std::int64_t left = stored - (now.seconds - quit->seconds);
    if (left <= 0) {
        return std::nullopt;
    }
    return left;
}

}  // namespace vs::watchads
