#pragma once
// A gentle sideways sway: the object's local position swings along x by
// |sin(t × m_SpeedFactor)| × m_Strength around where it started, t being the
// engine's time in seconds.

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Vector.h"

namespace vs {

class WaveMoving : public Behaviour {
public:
    /// Sways a wave that nothing but the picture reads, from game time alone: it may rest while nothing draws.
    static constexpr bool kOnlyFeedsDrawing = true;

    float m_SpeedFactor = 0.1f;  ///< radians per second of the swing
    float m_Strength = 0.2f;     ///< the swing's width in scene units
    Vector3 m_OriginPosition;    ///< its local position when it started

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<WaveMoving>(field::Optional("m_SpeedFactor", &WaveMoving::m_SpeedFactor),
                                    field::Optional("m_Strength", &WaveMoving::m_Strength));
    }

    void Start() override;
    void Update() override;
};

}  // namespace vs
