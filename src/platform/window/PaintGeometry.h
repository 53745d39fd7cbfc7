#pragma once
// Geometry the painters share: where an object's transform sends the plane, and
// the screen box that a mapped rectangle covers (for culling, clip rectangles
// and text boxes).

#include <algorithm>

#include "platform/ui/UiGeometry.h"

namespace vs {

class Transform;

/// The object's space to the scene's, from where its transform sends the unit axes.
[[nodiscard]] Affine2 ObjectToWorld(const Transform& transform);

/// An axis-aligned box in window pixels.
struct ScreenBox {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;

    [[nodiscard]] float width() const { return x1 - x0; }
    [[nodiscard]] float height() const { return y1 - y0; }
};

/// The box the four corners of `local` land in through `toScreen` (Vector2 to Vector2).
template <typename ToScreen>
[[nodiscard]] ScreenBox BoundsOf(const Rect& local, ToScreen&& toScreen) {
    ScreenBox box;
    for (Vector2 p : {local.min(), local.max(), Vector2{local.xMin(), local.yMax()}, Vector2{local.xMax(), local.yMin()}}) {
        const Vector2 s = toScreen(p);
        box.x0 = std::min(box.x0, s.x);
        box.x1 = std::max(box.x1, s.x);
        box.y0 = std::min(box.y0, s.y);
        box.y1 = std::max(box.y1, s.y);
    }
    return box;
}

}  // namespace vs
