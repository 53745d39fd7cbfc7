#pragma once
// Keeps a widget over a point of the stage: the buttons that belong to a shaft,
// the elevator or the warehouse live in that unit's object (so they are copied
// with it), on a small canvas of their own; after every frame's updates this
// places the widget where the main camera shows the anchor's world position.
// Without a camera the widget keeps the place the scene gave it.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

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
    /// The canvas on this object, found on first use: the widget follows every frame.
    Ref<Canvas> m_Canvas;
};

}  // namespace vs
