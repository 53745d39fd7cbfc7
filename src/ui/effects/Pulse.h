#pragma once
// A gentle breathing of an object's scale, driven by game time, to draw the eye
// to something the player can do now (the Play button, a level that can be
// bought). With m_WhileShown set it pulses only while that object is shown.
// The breath multiplies the object's scale, so a press can still swell it.
// Nothing moves while ambient motion is off (Ambience).

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/effects/ScaleShare.h"

namespace vs {

class Pulse : public Behaviour {
public:
    /// The largest change of scale, as a share of the scale.
    float m_Amplitude = 0.05f;
    /// Seconds of one breath.
    float m_Period = 1.2f;
    /// Pulses only while this object is shown (none: always).
    Ref<GameObject> m_WhileShown;

    /// What a scene builder may set.
    static constexpr auto SceneFields() {
        return FieldsOf<Pulse>(field::Optional("m_Amplitude", &Pulse::m_Amplitude),
                               field::Optional("m_Period", &Pulse::m_Period),
                               field::Optional("m_WhileShown", &Pulse::m_WhileShown));
    }

    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The breath rides on whatever else scales the object (a pressed button's swell).
    ScaleShare m_Share;
};

}  // namespace vs
