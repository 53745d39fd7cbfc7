/*
 * Computes the uniform scale and centring offset that fit a canvas into a window.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace vs {

void Canvas::SetReferenceResolution(Vector2 size) {
    const bool changed = !(size == m_ReferenceResolution);
    m_ReferenceResolution = size;
    if (changed) transform().PlaceChanged();
}

Letterbox Canvas::Fit(Vector2 reference, Vector2 screenSize) {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) {
        return {};
    }
    Letterbox box;
    // The smaller ratio keeps both sides inside: 1080 x 1920 in a 1080 x 2400 window gives scale 1
    // and offset.y 240, half the spare 480.
    box.scale = std::min(screenSize.x / reference.x, screenSize.y / reference.y);
    box.offset = {(screenSize.x - reference.x * box.scale) * 0.5f, (screenSize.y - reference.y * box.scale) * 0.5f};
    return box;
}

}  // namespace vs
