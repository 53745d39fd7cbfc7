#pragma once
// The one text form in which the game shows amounts of cash: a number below
// one thousand followed by a unit suffix ("1.50K", "7", "2.50ab").

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vs {

namespace detail {

inline constexpr std::size_t kCashUnitCount = 109;

/// Letters of every suffix, each with a terminating zero so that views can point into it.
struct CashUnitText {
    char text[kCashUnitCount][3] = {};
};

constexpr CashUnitText MakeCashUnitText() {
    CashUnitText table;
    // Indices 1 to 4 are the familiar short scale; from index 5 on the suffixes are
    // letter pairs counting like two-digit numbers in base 26: aa, ab, ... az, ba, ...
    const char* named[] = {"", "K", "M", "B", "T"};
    for (std::size_t i = 0; i < 5; ++i) {
        for (std::size_t c = 0; named[i][c] != '\0'; ++c) {
            table.text[i][c] = named[i][c];
        }
    }
    for (std::size_t i = 5; i < kCashUnitCount; ++i) {
        const std::size_t n = i - 5;
        table.text[i][0] = static_cast<char>('a' + n / 26);
        table.text[i][1] = static_cast<char>('a' + n % 26);
    }
    return table;
}

inline constexpr CashUnitText kCashUnitText = MakeCashUnitText();

constexpr std::array<std::string_view, kCashUnitCount> MakeCashUnits() {
    std::array<std::string_view, kCashUnitCount> units{};
    for (std::size_t i = 0; i < kCashUnitCount; ++i) {
        units[i] = std::string_view(kCashUnitText.text[i]);
    }
    return units;
}

}  // namespace detail

class CashUtil {
public:
    /// Unit suffixes: index i stands for a factor of 1000 to the power i
    /// ("" below a thousand, then K, M, B, T, then "aa" to "dz").
    static constexpr std::array<std::string_view, detail::kCashUnitCount> UNITS =
        detail::MakeCashUnits();

    /// The cash notation of `cash`: "0" for zero, "(O_o)??" for either infinity,
    /// "NaN" for not-a-number; otherwise the amount divided by 1000 until it is below
    /// 1000 (at most up to the last suffix), with two decimals that are dropped when
    /// both are zero, followed by the suffix. Negative amounts are never divided.
    [[nodiscard]] static std::string CashToString(double cash);
};

}  // namespace vs
