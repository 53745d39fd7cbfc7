#pragma once
// A band of light that sweeps across a shiny picture again and again: the
// picture's material gets "_ShineWidth" (the band's width, a share of the
// picture's) and, every kStepSeconds, "_ShineLocation" (the band's centre,
// 0 left edge .. 1 right edge), so one sweep takes m_ShineDuration seconds.
// The window draws the band; with ambient motion off (Ambience) no sweep runs.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Material;
class SpriteRenderer;

class ShineEffect : public Behaviour {
public:
    /// Seconds between two moves of the band.
    static constexpr float kStepSeconds = 0.04f;

    /// Seconds of one sweep across the picture.
    float m_ShineDuration = 1.0f;
    /// The band's width, as a share of the picture's width.
    float m_ShineWidth = 0.2f;

    /// What a scene builder may set.
    static constexpr auto SceneFields() {
        return FieldsOf<ShineEffect>(field::Optional("m_ShineDuration", &ShineEffect::m_ShineDuration),
                                     field::Optional("m_ShineWidth", &ShineEffect::m_ShineWidth));
    }

    /// Takes the picture's material and starts the sweep.
    void OnEnable() override;
    /// Stops the sweep and puts the band out.
    void OnDisable() override;

private:
    [[nodiscard]] Material* TheMaterial() const;
    Routine Sweep();

    Ref<SpriteRenderer> m_Renderer;
};

}  // namespace vs
