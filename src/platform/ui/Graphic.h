#pragma once
// The base of every widget that draws something (Text, Image, RawImage). A
// graphic is hit by pointer events over its rectangle when `raycastTarget` is
// set, whatever its colour (a fully transparent image is a valid hit area).
// It needs a RectTransform on its object, and a Canvas above it to be drawn.

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace vs {

class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    /// Takes part in pointer hit tests.
    bool raycastTarget = true;

    /// The object's RectTransform (asserts that there is one).
    [[nodiscard]] RectTransform& rectTransform() const;
    /// Whether a canvas point hits this graphic: active, enabled, a raycast
    /// target, and over its rectangle.
    [[nodiscard]] virtual bool Raycast(Vector2 canvasPoint) const;
};

}  // namespace vs
