#pragma once
// A short light-up of a picture (the boost menu's rows when a level was bought):
// its tint jumps to m_Color and fades back to its own over m_Seconds of game
// time. Nothing shows while ambient motion is off (Ambience).

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Color.h"

namespace vs {

class Flash : public Behaviour {
public:
    /// The tint at the flash's peak.
    Color m_Color = Color::FromBytes(255, 244, 170);
    float m_Seconds = 0.45f;

    /// What a scene builder may set.
    static constexpr auto SceneFields() {
        return FieldsOf<Flash>(field::Optional("m_Color", &Flash::m_Color),
                               field::Optional("m_Seconds", &Flash::m_Seconds));
    }

    /// Lights the picture up now (again from the peak if it still glows).
    void Play();
    void Update() override;
    void OnDisable() override;

private:
    void Tint(float amount);

    Color m_Rest = Color::White();
    double m_Start = -1.0;
};

}  // namespace vs
