#pragma once
// A local date and time to the second, as the device's wall clock shows it.
// Stored as seconds since 01/01/1970 00:00:00 of the local wall clock (no time
// zone arithmetic: the game only ever compares and subtracts local times).

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vs {

struct DateTime {
    std::int64_t seconds = 0;  ///< seconds since 01/01/1970 00:00:00 local wall time

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0);

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;   ///< 1 to 12
    [[nodiscard]] int Day() const;     ///< 1 to 31
    [[nodiscard]] int Hour() const;    ///< 0 to 23
    [[nodiscard]] int Minute() const;  ///< 0 to 59
    [[nodiscard]] int Second() const;  ///< 0 to 59

    /// Midnight at the start of this date.
    [[nodiscard]] DateTime Date() const;
    [[nodiscard]] DateTime AddSeconds(std::int64_t s) const { return {seconds + s}; }

    /// "MM/DD/YYYY HH:MM:SS", 24-hour clock: the stored date form.
    [[nodiscard]] std::string ToString() const;
    /// Parses exactly the form ToString writes; empty when the text is not that form.
    [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace vs
