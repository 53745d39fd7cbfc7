#pragma once
// A tiled backdrop that slides sideways for ever: its x is its starting x plus
// the game time × speed, wrapped into one tile, so it is back where it started
// every m_TillSize ÷ m_MovingSpeed seconds.

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class TillingScrollor : public Behaviour {
public:
    /// The width of one tile (world units).
    float m_TillSize = 20.0f;
    /// World units per second.
    float m_MovingSpeed = 1.0f;

    /// What a scene builder may set.
    static constexpr auto SceneFields() {
        return FieldsOf<TillingScrollor>(field::Optional("m_TillSize", &TillingScrollor::m_TillSize),
                                         field::Optional("m_MovingSpeed", &TillingScrollor::m_MovingSpeed));
    }

    /// Remembers the starting x.
    void Start() override;
    void Update() override;

private:
    float m_OriginX = 0.0f;
};

}  // namespace vs
