#include "core/util/CashUtil.h"

#include <cmath>

#include <fmt/format.h>

namespace vs {
namespace {

/// True when `value` lies exactly halfway between two two-decimal numbers.
/// A binary double can only sit on such a tie when its fraction is an odd
/// number of eighths (x.125, x.375, x.625, x.875).
bool IsTwoDecimalTie(double value) {
    const double eighths = value * 8.0;  // exact: scaling by a power of two
    return std::trunc(eighths) == eighths && std::fmod(std::fabs(eighths), 2.0) == 1.0;
}

/// Fixed-point text with two decimals, "." as the decimal point and no grouping.
/// Halfway cases round away from zero (1.125 -> "1.13"), as a player expects;
/// everything else is rounded from the exact binary value.
std::string FormatTwoDecimals(double value) {
    if (IsTwoDecimalTie(value)) {
        value = std::nextafter(value, value > 0 ? INFINITY : -INFINITY);
    }
    std::string text = fmt::format("{:.2f}", value);
    // A tiny negative amount that rounds to zero reads as zero, not as "-0".
    if (text == "-0.00") {
        text = "0.00";
    }
    return text;
}

void RemoveAll(std::string& text, std::string_view what) {
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos)) {
        text.erase(pos, what.size());
    }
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
    std::string text = FormatTwoDecimals(cash);
    RemoveAll(text, ".00");
    text += UNITS[unit];
    return text;
}

}  // namespace vs
