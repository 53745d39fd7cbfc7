#pragma once
// Cosine and sine of one angle, for the transform and camera maps that turn a
// point. Almost nothing in the game is turned, so a zero angle skips the
// library call: its answers are exactly 1 and the zero itself (the sine of
// -0 is -0), the same bits the library gives, so every map built on them
// gives the same numbers to the last bit.

#include <cmath>

namespace vs {

/// The cosine and sine of `radians`.
struct CosSin {
    float c = 1.0f;
    float s = 0.0f;

    /// Works out both for `radians`.
    explicit CosSin(float radians) {
        if (radians == 0.0f) {
            s = radians;  // keeps the sign of the zero, as std::sin does
            return;
        }
        c = std::cos(radians);
        s = std::sin(radians);
    }
};

}  // namespace vs
