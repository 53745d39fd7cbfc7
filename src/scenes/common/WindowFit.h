#pragma once
// How the main scene fits windows of any shape from 9:21 to 16:9. The stage is
// as wide as the reference canvas (1080 units, 10.8 scene units) and is always
// shown whole across: a window narrower than 9:16 shows more of its height, and
// the main scene's canvases grow taller with it, so that what is anchored to the
// top or the bottom sits at the window's edge; a wider window shows the
// reference canvas and the reference height, with bars at the sides. Either way
// one canvas unit covers one hundredth of a scene unit.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Vector.h"

namespace vs {

class Canvas;

namespace window_fit {

/// The reference size of a canvas that covers a window of `screen` pixels: the
/// reference width, and as much height as the window's shape gives at that width
/// (never less than the reference height).
[[nodiscard]] Vector2 CanvasSize(Vector2 screen);

/// Half the height a camera shows so that `width` scene units fit across a window
/// of `screen` pixels, and never less than `minHalfHeight`.
[[nodiscard]] float CameraHalfHeight(Vector2 screen, float width, float minHalfHeight);

/// The window's size from Screen.
[[nodiscard]] Vector2 ScreenSize();

}  // namespace window_fit

/// Keeps the canvas on its object as tall as the window (CanvasSize), from its
/// first frame on; put it on every canvas of the main scene. A frame whose window
/// has the size of the last fit, on a canvas that still has the size it was given,
/// has nothing to change and does no work.
class CanvasFitsWindow : public Behaviour {
public:
    /// Nothing for a builder to set; a copy starts fresh.
    static constexpr auto SceneFields() { return FieldsOf<CanvasFitsWindow>(); }

    /// Sets the canvas's reference size for the window's shape now.
    void Fit();

    void Awake() override { Fit(); }
    /// Fits again when the window or the canvas's reference size changed.
    void Update() override;

private:
    /// The canvas on this object, found on first use.
    Ref<Canvas> m_Canvas;
    bool m_Fitted = false;
    Vector2 m_Screen{};  // the window size of the last fit
    Vector2 m_Size{};    // the reference size it gave
};

}  // namespace vs
