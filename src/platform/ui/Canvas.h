#pragma once
// One screen layer of widgets. The canvas has a fixed reference resolution
// (portrait 1080 x 1920) and is scaled uniformly to fit the window, centred,
// with bars on the sides that do not match its aspect (letterboxing).
// Canvases with a higher sortingOrder draw above, and take pointer events
// before, those with a lower one (menus above the HUD).

#include "platform/engine/Component.h"
#include "platform/math/Vector.h"

namespace vs {

/// How a canvas of some reference size sits in a window.
struct Letterbox {
    float scale = 1.0f;  ///< screen pixels per canvas unit
    Vector2 offset{};    ///< screen position of the canvas's bottom-left corner

    [[nodiscard]] Vector2 ScreenToCanvas(Vector2 screen) const {
        return {(screen.x - offset.x) / scale, (screen.y - offset.y) / scale};
    }
    [[nodiscard]] Vector2 CanvasToScreen(Vector2 canvas) const {
        return {canvas.x * scale + offset.x, canvas.y * scale + offset.y};
    }
};

class Canvas : public Behaviour {
public:
    static constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};

    /// The canvas's size in its own units; widgets are laid out against it.
    [[nodiscard]] const Vector2& referenceResolution() const { return m_ReferenceResolution; }
    /// Resizes the canvas: every widget on it may have a new rectangle.
    void SetReferenceResolution(Vector2 size);
    /// Higher orders draw on top and are hit first.
    int sortingOrder = 0;

    /// The fit of a `reference`-sized canvas in a screen of `screenSize` pixels.
    /// An empty screen gets scale 1 so that conversions stay finite.
    [[nodiscard]] static Letterbox Fit(Vector2 reference, Vector2 screenSize);
    [[nodiscard]] Letterbox Fit(Vector2 screenSize) const { return Fit(m_ReferenceResolution, screenSize); }
    /// A screen point (pixels, origin bottom-left) in canvas coordinates; points
    /// on the bars fall outside 0..referenceResolution.
    [[nodiscard]] Vector2 ScreenToCanvas(Vector2 screen, Vector2 screenSize) const {
        return Fit(screenSize).ScreenToCanvas(screen);
    }
    [[nodiscard]] Vector2 CanvasToScreen(Vector2 canvasPoint, Vector2 screenSize) const {
        return Fit(screenSize).CanvasToScreen(canvasPoint);
    }
    /// Whether a canvas point is on the canvas (not on a bar).
    [[nodiscard]] bool IsOnCanvas(Vector2 canvasPoint) const {
        return canvasPoint.x >= 0 && canvasPoint.y >= 0 && canvasPoint.x <= m_ReferenceResolution.x &&
               canvasPoint.y <= m_ReferenceResolution.y;
    }

private:
    Vector2 m_ReferenceResolution = kReferenceResolution;
};

}  // namespace vs
