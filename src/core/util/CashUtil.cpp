#include "core/util/CashUtil.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <span>
#include <string_view>

namespace vs {
namespace {

/// Room for the fixed-point text of any double with two decimals (309 digits,
/// a sign, the point and the decimals).
constexpr std::size_t kTextRoom = 328;

/// True when `value` lies exactly halfway between two two-decimal numbers.
/// A binary double can only sit on such a tie when its fraction is an odd
/// number of eighths (x.125, x.375, x.625, x.875).
bool IsTwoDecimalTie(double value) {
    const double eighths = value * 8.0;  // exact: scaling by a power of two
    return std::trunc(eighths) == eighths && std::fmod(std::fabs(eighths), 2.0) == 1.0;
}

/// Fixed-point text with two decimals, "." as the decimal point and no grouping,
/// written into `out` (room for any double); returns its end. Halfway cases round
/// away from zero (1.125 -> "1.13"), as a player expects; everything else is
/// rounded from the exact binary value, as printf does. Every label of a unit
/// is written again whenever its stock moves, so the text is made in place.
char* FormatTwoDecimals(double value, std::span<char, kTextRoom> out) {
    if (IsTwoDecimalTie(value)) {
        value = std::nextafter(value, value > 0 ? INFINITY : -INFINITY);
    }
    char* end = std::to_chars(out.data(), out.data() + out.size(), value, std::chars_format::fixed, 2).ptr;
    // A tiny negative amount that rounds to zero reads as zero, not as "-0".
    if (std::string_view(out.data(), end) == "-0.00") {
        std::memmove(out.data(), out.data() + 1, 4);
        --end;
    }
    return end;
}

}  // namespace

std::string CashUtil::CashToString(double cash) {
    if (cash == 0) {
        return "0";
    }
    if (std::isinf(cash)) {
        return "(O_o)??";
    }
    if (std::isnan(cash)) {
        return "NaN";
    }
    std::size_t unit = 0;
    while (cash >= 1000 && unit < UNITS.size() - 1) {
        cash /= 1000;
        ++unit;
    }
    std::array<char, kTextRoom> room{};
    const char* end = FormatTwoDecimals(cash, room);
    std::string_view digits(room.data(), end);
    // Whole amounts show no decimals: the point comes only once, so ".00" can
    // only be the end of the text.
    if (digits.ends_with(".00")) digits.remove_suffix(3);
    std::string text;
    text.reserve(digits.size() + UNITS[unit].size());
    text.append(digits);
    text.append(UNITS[unit]);
    return text;
}

}  // namespace vs
