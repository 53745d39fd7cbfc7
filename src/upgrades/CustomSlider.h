#pragma once
// The boost menu's three-position switch: after every frame's updates the
// slider on this object snaps to 0 (below 0.4), 1 (above 0.9) or 0.5.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Slider;

class CustomSlider : public Behaviour {
public:
    static constexpr float kLowerEdge = 0.4f;
    static constexpr float kUpperEdge = 0.9f;

    /// The position a value snaps to: 0, 0.5 or 1.
    [[nodiscard]] static float Snap(float value);

    /// Found at set-up unless set: the slider on this object.
    Ref<Slider> m_Slider;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<CustomSlider>(field::Optional("m_Slider", &CustomSlider::m_Slider));
    }

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace vs
