#pragma once
// The record that two-finger gestures keep between frames: where the first and
// the second finger were (each slot empty or a screen point), the vector from
// the second to the first finger and its length. Idle is no slot, one finger is
// slot 0, pinching is both slots.

#include <array>
#include <optional>

#include "platform/math/Vector.h"

namespace vs {

struct TwoFingerTracking {
    std::array<std::optional<Vector2>, 2> oldTouchPositions{};
    Vector2 oldTouchVector{};
    float oldTouchDistance = 0.0f;

    /// One frame of a pinch zoom with this frame's touches (only the first two count):
    /// no touch empties both slots; one touch keeps slot 0 on it (emptying slot 1);
    /// the first frame of two touches starts the pinch; later frames give the new scale,
    /// `currentScale` × new distance ÷ old distance, clamped to [minScale, maxScale].
    /// Returns the scale to apply, or nothing when this frame scales nothing.
    std::optional<float> Pinch(float currentScale, float minScale, float maxScale);
    /// Forgets both fingers.
    void Reset() { oldTouchPositions = {}; }
};

}  // namespace vs
