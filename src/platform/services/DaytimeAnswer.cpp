/*
 * Turns a fixed-column time answer into a DateTime. The length and marker are checked first, then
 * each field is cut from its column by Digits and range-checked, and any failure gives an empty
 * result.
 */
#include "platform/services/DaytimeAnswer.h"

namespace vs {
namespace {

/// The decimal number of `count` digits at `index`, or -1 when one is not a digit.
int Digits(std::string_view text, std::size_t index, std::size_t count) {
    int value = 0;
    for (std::size_t i = index; i < index + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The modified Julian day of 01/01/2000.
constexpr int kMjdOf2000 = 51544;

}  // namespace

std::optional<DateTime> ParseDaytimeAnswer(std::string_view answer) {
    // Must come first: Digits indexes the text without a bounds check, up to column 23.
    if (answer.size() < kDaytimeMinimumLength) return std::nullopt;
    if (answer.substr(kDaytimeMarkerIndex, kDaytimeMarker.size()) != kDaytimeMarker) return std::nullopt;

    const int mjd = Digits(answer, 1, 5);
    const int yy = Digits(answer, 7, 2);
    const int month = Digits(answer, 10, 2);
    const int day = Digits(answer, 13, 2);
    const int hour = Digits(answer, 16, 2);
    const int minute = Digits(answer, 19, 2);
    int second = Digits(answer, 22, 2);
    if (mjd < 0 || yy < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) {
        return std::nullopt;
    }
    // The day number settles the century of the two-digit year: 51543 with 99 means 1999, 51544
    // with 00 means 2000.
    const int year = (mjd >= kMjdOf2000 ? 2000 : 1900) + yy;
    // The month test has to precede DaysInMonth, which uses the month as a table index.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 60) return std::nullopt;
    // A leap second is folded into the one before, so 23:59:60 becomes 23:59:59.
    if (second == 60) second = 59;
    return DateTime::FromCivil(year, month, day, hour, minute, second);
}

}  // namespace vs
