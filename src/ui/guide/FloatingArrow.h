#pragma once
// A hint arrow that bobs up and down inside a control the tutorial can
// highlight: every frame it stands at its remembered place moved vertically by
// sin(game time x m_SpeedFactor) x m_Strength, where m_Strength is
// m_FloatingStrength times the height of its own rectangle.

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Vector.h"

namespace vs {

class FloatingArrow : public Behaviour {
public:
    /// The bob's reach as a share of the arrow's own height.
    float m_FloatingStrength = 0.1f;
    /// Radians of the bob per second of game time.
    float m_SpeedFactor = 2.0f;

    /// The fields a copy takes; the place and reach are found again by the copy.
    static constexpr auto SceneFields() {
        return FieldsOf<FloatingArrow>(field::Optional("m_FloatingStrength", &FloatingArrow::m_FloatingStrength),
                                       field::Optional("m_SpeedFactor", &FloatingArrow::m_SpeedFactor));
    }

    /// The remembered place (widgets: the anchored position; other objects: the local position).
    [[nodiscard]] Vector3 originPosition() const { return m_OriginPosition; }
    /// The reach of the bob in the units of that place.
    [[nodiscard]] float strength() const { return m_Strength; }

    /// Moves the place the arrow bobs about (an arrow that points at changing things).
    void Retarget(Vector3 origin) {
        m_OriginPosition = origin;
        m_Retargeted = true;
    }

    /// Remembers the place (unless retargeted) and works out the reach.
    void Start() override;
    /// Moves the arrow to this frame's point of the bob.
    void Update() override;

private:
    Vector3 m_OriginPosition{};
    float m_Strength = 0.0f;
    bool m_Retargeted = false;
};

}  // namespace vs
