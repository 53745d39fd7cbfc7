#pragma once
// Small helpers of the camera gestures: a vector of an object's own axes in
// scene axes, and a point's position in a camera's pixels.

#include <cmath>
#include <numbers>

#include "platform/math/Vector.h"

namespace vs::camera_math {

/// `local` turned by `degrees` about the view axis (an object's own axes into the scene's).
[[nodiscard]] inline Vector2 Turned(Vector2 local, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {local.x * c - local.y * s, local.x * s + local.y * c};
}

}  // namespace vs::camera_math
