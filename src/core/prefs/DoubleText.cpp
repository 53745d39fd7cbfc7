// The round-trip decimal text of doubles in the store: the shortest of 15 or 17
// significant digits that reads back as the identical double, trailing zeros
// dropped, exponent form ("1E+15", "1.5E+20", "1E-05") outside the range where
// plain digits stay short. Non-finite cash (an overflowing idle total) is kept
// as "Infinity", "-Infinity" or "NaN" rather than lost.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/prefs/PrefsExt.h"

namespace vs {
namespace {

/// Significant digits and decimal exponent of a value printed in scientific form.
struct Decimal {
    bool negative = false;
    std::string digits;  ///< without the point, trailing zeros removed, at least one digit
    int exponent = 0;    ///< value = 0.d1d2d3... * 10^(exponent + 1)
};

Decimal ToDecimal(double value, int significantDigits) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal decimal;
    std::size_t at = 0;
    if (text[at] == '-') {
        decimal.negative = true;
        ++at;
    }
    const std::size_t e = text.find('e');
    for (; at < e; ++at) {
        if (text[at] != '.') {
            decimal.digits.push_back(text[at]);
        }
    }
    decimal.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
    return decimal;
}

/// The general form of `decimal` for a precision of `significantDigits`.
std::string FormatGeneral(const Decimal& decimal, int significantDigits) {
    std::string text = decimal.negative ? "-" : "";
    const std::string& digits = decimal.digits;
    const int exponent = decimal.exponent;
    if (exponent > -5 && exponent < significantDigits) {
        if (exponent < 0) {
            text += "0.";
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text += digits.substr(0, integerDigits);
                text += '.';
                text += digits.substr(integerDigits);
            }
        }
        return text;
    }
    text += digits[0];
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    const int magnitude = std::abs(exponent);
    text += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) {
        text += '0';
    }
    text += std::to_string(magnitude);
    return text;
}

}  // namespace

std::string PrefsExt::DoubleToText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0.0) {
        return std::signbit(value) ? "-0" : "0";
    }
    std::string shortText = FormatGeneral(ToDecimal(value, 15), 15);
    if (TextToDouble(shortText) == value) {
        return shortText;
    }
    return FormatGeneral(ToDecimal(value, 17), 17);
}

namespace {

/// `text` without surrounding blanks and without a leading '+'.
std::string_view TrimNumber(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    return text;
}

/// The power of ten of the first nonzero digit of a well-formed decimal
/// ("[-]digits[.digits][e[+-]digits]"): 2 for "123", -3 for "0.00123", 309 for "1e309".
long long LeadingDecimalPower(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = text.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            digits.remove_prefix(1);
        }
        for (const char c : digits) {
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);  // far past any double
        }
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return 0;  // zero: never out of range
    }
    const long long position =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    return position + exponent;
}

}  // namespace

std::optional<double> PrefsExt::TextToDouble(std::string_view text) {
    text = TrimNumber(text);
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool PrefsExt::IsDecimalTooLarge(std::string_view text) {
    text = TrimNumber(text);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out of range both ways: too large, or too close to zero (a power below zero).
    return result.ec == std::errc::result_out_of_range && result.ptr == text.data() + text.size() &&
           LeadingDecimalPower(text) > 0;
}

}  // namespace vs
