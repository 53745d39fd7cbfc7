#pragma once
// A glint that flares up and fades by game time (the sparkles on the rock
// walls' ore): for the first m_Flare share of every m_Period it grows from
// nothing to its full size and back, fully bright at the middle; the rest of
// the period it is not seen. m_Phase shifts it, so neighbouring glints take
// turns. Hidden while ambient motion is off (Ambience).

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Twinkle : public Behaviour {
public:
    /// Sizes and fades a glint that nothing but the picture reads, from game time alone: it may rest while nothing draws.
    static constexpr bool kOnlyFeedsDrawing = true;

    /// Seconds of one cycle.
    float m_Period = 2.4f;
    /// The share of the cycle the glint is seen.
    float m_Flare = 0.3f;
    /// Where in the cycle it starts, as a share of the cycle.
    float m_Phase = 0.0f;
    /// A further shift of the cycle per unit of the height of what the glint sits on (its
    /// parent), so that the glints of walls above one another do not flare in step while those
    /// of one wall keep taking turns.
    float m_PhasePerUnitHeight = 0.0f;
    /// The glint's scale at its brightest. Set outright rather than taken from the object, so a
    /// copy made mid-flare (a new shaft copied from another) still flares to its full size.
    float m_Size = 1.0f;

    /// What a scene builder may set.
    static constexpr auto SceneFields() {
        return FieldsOf<Twinkle>(field::Optional("m_Period", &Twinkle::m_Period),
                                 field::Optional("m_Flare", &Twinkle::m_Flare),
                                 field::Optional("m_Phase", &Twinkle::m_Phase),
                                 field::Optional("m_PhasePerUnitHeight", &Twinkle::m_PhasePerUnitHeight),
                                 field::Optional("m_Size", &Twinkle::m_Size));
    }

    /// How bright the glint is at game time `seconds` where it stands now (0 unseen .. 1 full).
    [[nodiscard]] float BrightnessAt(double seconds) const;

    /// Hides the glint until it flares.
    void Awake() override;
    void LateUpdate() override;

private:
    void Show(float brightness);

    float m_Shown = -1.0f;
};

}  // namespace vs
