#pragma once
// A piece that drifts sideways by game time and comes back in on the other
// side (the clouds of the stage's sky): its x runs from where it was built
// towards m_Right at m_Speed and wraps to m_Left. Nothing moves while ambient
// motion is off (Ambience).

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Drift : public Behaviour {
public:
    /// Moves a piece of scenery that nothing but the picture reads, from game time alone: it may rest while nothing draws.
    static constexpr bool kOnlyFeedsDrawing = true;

    /// Parent units per second; negative drifts to the left.
    float m_Speed = 0.1f;
    /// The span it drifts across, in the parent's x (a piece leaves past one end and returns at the other).
    float m_Left = 0.0f;
    float m_Right = 1.0f;

    /// What a scene builder may set.
    static constexpr auto SceneFields() {
        return FieldsOf<Drift>(field::Optional("m_Speed", &Drift::m_Speed), field::Optional("m_Left", &Drift::m_Left),
                               field::Optional("m_Right", &Drift::m_Right));
    }

    /// Remembers the place at rest.
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// The x at game time `seconds` for a piece that rests at `rest`: always within [left, right).
    [[nodiscard]] static float XAt(float rest, float left, float right, float speed, double seconds);

private:
    float m_Rest = 0.0f;
    bool m_Moved = false;
};

}  // namespace vs
