#pragma once
// The lucky wheel's tables and daily allowance: ten prizes, the two wheel
// styles, the price of each spin of a day, and the reset of the allowance on a
// new calendar day by the trusted clock. A stored day that cannot be read or lies
// after now counts as no stored day; a stored count outside 0..10 leaves no spin that day.

#include <array>
#include <optional>
#include <string_view>

#include "platform/time/DateTime.h"

namespace vs {

/// One prize of the wheel, drawn in sector `id`.
struct Trophy {
    int id = 0;
    /// The prize's size in diamonds (a cash prize is worth this many diamonds).
    int diamonds = 0;
    bool isDiamonds = false;
    bool twice = false;
};

/// The look of a wheel.
struct WheelStyle {
    std::string_view title;
    std::string_view imgDial;
    std::string_view imgBackground;
};

namespace wheel {

inline constexpr int kSectors = 10;
inline constexpr int kSpinsPerDay = 10;
inline constexpr float kSectorDegrees = 36.0f;

inline constexpr std::array<Trophy, kSectors> TROPHIES{{{0, 20, true, false},
                                                        {1, 5, false, false},
                                                        {2, 10, false, false},
                                                        {3, 15, false, false},
                                                        {4, 20, false, false},
                                                        {5, 40, false, true},
                                                        {6, 1000, true, true},
                                                        {7, 200, true, false},
                                                        {8, 80, true, false},
                                                        {9, 40, true, false}}};

inline constexpr int kNormalWheel = 0;
inline constexpr int kSuperWheel = 1;
inline constexpr std::array<WheelStyle, 2> STYLES{{{"lucky_wheel", "wheel/dial_normal", "wheel/background_normal"},
                                                   {"super_wheel", "wheel/dial_super", "wheel/background_super"}}};

/// Price units by spins already used today.
inline constexpr std::array<int, 11> PRICES{10, 15, 20, 30, 40, 50, 60, 70, 80, 100, 100};

/// The price units of the next spin with `remaining` spins left; empty outside the table.
[[nodiscard]] inline std::optional<int> PriceUnits(int remaining) {
    const int used = kSpinsPerDay - remaining;
    if (used < 0 || used >= static_cast<int>(PRICES.size())) return std::nullopt;
    return PRICES[static_cast<std::size_t>(used)];
}

/// The day's allowance after opening the wheel.
struct Allowance {
    bool newDay = false;  ///< the allowance was reset (store times, style and date)
    int remaining = kSpinsPerDay;
    int style = kNormalWheel;
    DateTime date;        ///< midnight of the day of the last reset
};

/// The style of a new day: the super wheel until its guide is done, while guiding, and on
/// days of the month whose remainder by 7 is 2 or 6.
[[nodiscard]] inline int StyleFor(DateTime now, bool guideDone, bool guiding) {
    const int rest = now.Day() % 7;
    return !guideDone || guiding || rest == 2 || rest == 6 ? kSuperWheel : kNormalWheel;
}

/// Opening the wheel at the trusted `now` with what the store holds.
[[nodiscard]] inline Allowance Open(std::optional<DateTime> storedDate, int storedTimes, int storedStyle,
                                    DateTime now, bool guideDone, bool guiding) {
    const bool unusable = !storedDate || *storedDate > now;
    if (unusable || guiding || (now.seconds - storedDate->seconds) / 86400 > 0) {
        return {true, kSpinsPerDay, StyleFor(now, guideDone, guiding), now.Date()};
    }
    const int remaining = storedTimes < 0 || storedTimes > kSpinsPerDay ? 0 : storedTimes;
    const int style = storedStyle == kSuperWheel ? kSuperWheel : kNormalWheel;
    return {false, remaining, style, *storedDate};
}

/// The sector a dial angle (degrees, any sign) points at.
[[nodiscard]] inline int SectorAt(float degrees) {
    float angle = degrees - 360.0f * static_cast<float>(static_cast<long long>(degrees / 360.0f));
    if (angle < 0.0f) angle += 360.0f;
    const int sector = static_cast<int>(angle) / 36;
    return sector >= kSectors ? kSectors - 1 : sector;
}

}  // namespace wheel
}  // namespace vs
