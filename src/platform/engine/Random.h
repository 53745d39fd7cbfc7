#pragma once
// The engine's one random generator. Seeded explicitly so that a run with the
// same seed and the same inputs repeats to the last digit.

#include <cstdint>

namespace vs {

class Random {
public:
    static void InitState(std::uint32_t seed);
    /// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    [[nodiscard]] static float value();
};

}  // namespace vs
