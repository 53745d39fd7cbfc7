#pragma once
// Small numeric helpers shared across the game.

namespace vs::Util::Math {

/// `min` if v is below min, otherwise `max` if v is above max, otherwise v.
/// The tests run in that order, so with min above max a value below min gives min.
[[nodiscard]] constexpr double Clamp(double v, double min, double max) {
    if (v < min) {
        return min;
    }
    if (v > max) {
        return max;
    }
    return v;
}

}  // namespace vs::Util::Math
