#pragma once
// Keeps an object at the rotation it had when it was made while its parent
// turns (the prize icons on the lucky wheel stay upright as the dial spins).

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class KeepRotation : public Behaviour {
public:
    /// The object's rotation in the scene when it was made (degrees).
    float m_Rotation = 0.0f;

    /// Made from the object as it stands; nothing for a builder to set.
    static constexpr auto SceneFields() { return FieldsOf<KeepRotation>(); }

    /// Remembers the rotation.
    void Awake() override;
    /// Turns the object back after the frame's updates turned its parent.
    void LateUpdate() override;
};

}  // namespace vs
