#pragma once
// Keeps a widget over a point of the stage: the buttons that belong to a shaft,
// the elevator or the warehouse live in that unit's object (so they are copied
// with it), on a small canvas of their own; after every frame's updates this
// places the widget where the main camera shows the anchor's world position.
// Without a camera the widget keeps the place the scene gave it.
//
// The place is a function of the camera (its object's place and its size), the
// screen, the canvas's reference size and the anchor's place; while all of them
// are as they were at the last placement (the places by their place versions)
// and the widget still sits where it was put, placing it again would write the
// same values, so the frame skips the work (a walk up two hierarchies with
// sines and cosines).

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Vector.h"

namespace vs {

class Camera;
class Canvas;
class RectTransform;

class StageButtonAnchor : public Behaviour {
public:
    /// The widget to place, anchored at the canvas's bottom-left corner.
    Ref<RectTransform> m_Widget;

    /// A copy finds its own canvas on first use.
    static constexpr auto SceneFields() {
        return FieldsOf<StageButtonAnchor>(field::Required("m_Widget", &StageButtonAnchor::m_Widget));
    }

    /// Places the widget now.
    void Follow();

    void LateUpdate() override { Follow(); }

private:
    /// What the last placement was made from and what it wrote.
    struct Placement {
        const Camera* camera = nullptr;
        float orthographicSize = 0.0f;
        Vector2 screen{};
        Vector2 reference{};
        Vector2 anchoredPosition{};
        std::uint64_t cameraPlace = 0;  // place versions (Transform::placeVersion)
        std::uint64_t anchorPlace = 0;
    };
    /// Whether placing now would write what the last placement wrote.
    [[nodiscard]] bool StillPlaced(const Camera& camera, const Canvas& canvas, const RectTransform& widget,
                                   Vector2 screen) const;

    /// The canvas on this object, found on first use: the widget follows every frame.
    Ref<Canvas> m_Canvas;
    Placement m_Last;
    bool m_Placed = false;
};

}  // namespace vs
