/*
 * Compares each frame's finger distance with the previous frame's, so a pinch builds up in small
 * steps on the caller's current scale.
 */
#include "ui/camera/TwoFingerTracking.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace vs {

std::optional<float> TwoFingerTracking::Pinch(float currentScale, float minScale, float maxScale) {
    const int count = Input::touchCount();
    if (count == 0) {
        Reset();
        return std::nullopt;
    }
    if (count == 1) {
        if (!oldTouchPositions[0] || oldTouchPositions[1]) oldTouchPositions[1].reset();
        oldTouchPositions[0] = Input::GetTouch(0).position;
        return std::nullopt;
    }
    const Vector2 first = Input::GetTouch(0).position;
    const Vector2 second = Input::GetTouch(1).position;
    const Vector2 vector = first - second;
    const float distance = vector.Length();
    std::optional<float> scale;
    // Reset leaves oldTouchDistance as it was, so the second slot tells whether it is current; the
    // distance test avoids dividing by zero.
    if (oldTouchPositions[1] && oldTouchDistance > 0.0f) {
        // Scale 1 with fingers going from 100 to 150 pixels gives 1.5.
        scale = std::clamp(distance * currentScale / oldTouchDistance, minScale, maxScale);
    }
    oldTouchPositions = {first, second};
    oldTouchVector = vector;
    oldTouchDistance = distance;
    return scale;
}

}  // namespace vs
