#pragma once
// A hint that bobs up and down by game time (the arrow beside a level that can
// be bought), around the place it was built at. Nothing moves while ambient
// motion is off (Ambience).

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Vector.h"

namespace vs {

class Bob : public Behaviour {
public:
    /// The largest offset, in the object's parent units (canvas units on a canvas).
    float m_Height = 8.0f;
    /// Seconds of one bob.
    float m_Period = 0.9f;

    /// What a scene builder may set.
    static constexpr auto SceneFields() {
        return FieldsOf<Bob>(field::Optional("m_Height", &Bob::m_Height), field::Optional("m_Period", &Bob::m_Period));
    }

    /// Remembers the place at rest.
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Vector2 m_Rest{};
    bool m_Moved = false;
};

}  // namespace vs
