#pragma once
// A picture that turns slowly about its pivot by game time (the title's rays).
// Nothing turns while ambient motion is off (Ambience).

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Spin : public Behaviour {
public:
    /// Degrees per second; negative turns clockwise.
    float m_DegreesPerSecond = 6.0f;

    /// What a scene builder may set.
    static constexpr auto SceneFields() {
        return FieldsOf<Spin>(field::Optional("m_DegreesPerSecond", &Spin::m_DegreesPerSecond));
    }

    /// Remembers the rotation at rest.
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    float m_Rest = 0.0f;
    bool m_Moved = false;
};

}  // namespace vs
