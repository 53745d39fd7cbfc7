/*
 * Converts between one count of seconds and calendar fields. Days and seconds of the day are split
 * by floor division, so dates before 1970 work too, and the chrono calendar does the rest. Parse
 * validates its text before calling FromCivil, which does no checking of its own.
 */
#include "platform/time/DateTime.h"

#include <chrono>
#include <cstdio>

namespace vs {
namespace {

using namespace std::chrono;

constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // C++ division rounds toward zero, so a negative inexact result needs one less: -1 / 86400 is
    // 0, but the day is -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

year_month_day Civil(std::int64_t seconds) {
    return year_month_day{sys_days{days{FloorDiv(seconds, kSecondsPerDay)}}};
}

std::int64_t SecondOfDay(std::int64_t seconds) {
    // The result is 0 to 86399 even for negative input: -1 gives 86399, which is 23:59:59 on
    // 12/31/1969.
    return seconds - FloorDiv(seconds, kSecondsPerDay) * kSecondsPerDay;
}

}  // namespace

DateTime DateTime::FromCivil(int y, int mo, int d, int h, int mi, int s) {
    const sys_days day = year{y} / month{static_cast<unsigned>(mo)} / d;
    // Hours, minutes and seconds are simply added, so hour 24 becomes midnight of the next day.
    return {day.time_since_epoch().count() * kSecondsPerDay + h * 3600 + mi * 60 + s};
}

int DateTime::Year() const { return static_cast<int>(Civil(seconds).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(seconds).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(seconds).day())); }
int DateTime::Hour() const { return static_cast<int>(SecondOfDay(seconds) / 3600); }
int DateTime::Minute() const { return static_cast<int>(SecondOfDay(seconds) % 3600 / 60); }
int DateTime::Second() const { return static_cast<int>(SecondOfDay(seconds) % 60); }

DateTime DateTime::Date() const { return {FloorDiv(seconds, kSecondsPerDay) * kSecondsPerDay}; }

std::string DateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(),
                  Hour(), Minute(), Second());
    return buffer;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The size is tested first, which keeps every fixed index here and below within the text.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    auto number = [&](std::size_t from, std::size_t count, int& out) {
        out = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            // Only digits count, so a sign or a space inside a field is refused.
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int mo, d, y, h, mi, s;
    if (!number(0, 2, mo) || !number(3, 2, d) || !number(6, 4, y) || !number(11, 2, h) ||
        !number(14, 2, mi) || !number(17, 2, s)) {
        return std::nullopt;
    }
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)},
                             day{static_cast<unsigned>(d)}};
    // The calendar check refuses 02/30, and 02/29 outside leap years. Without it FromCivil would
    // turn such a text into another date.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    return FromCivil(y, mo, d, h, mi, s);
}

}  // namespace vs
