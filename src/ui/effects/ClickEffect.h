#pragma once
// The ripple where the player taps: while exactly one finger (or the mouse) is
// down, the effect remembers where it went down and is "clicked"; when it lifts
// within m_Threshold screen units of that place, the ripple moves to the point
// and plays (a ring that grows and fades over kRippleSeconds). A drag that
// moved further leaves the ripple where it was. Only with ambient motion on
// (Ambience): the ripple is for a player's eyes.

#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Vector.h"

namespace vs {

class ClickEffect : public Behaviour {
public:
    /// No touch remembered.
    static constexpr Vector2 Infinity{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    /// Seconds the ring takes to grow and fade.
    static constexpr double kRippleSeconds = 0.35;
    /// The ring's scale when it starts and when it ends.
    static constexpr float kStartScale = 0.3f;
    static constexpr float kEndScale = 1.3f;

    /// How far (screen units) a touch may move and still be a tap.
    float m_Threshold = 5.0f;
    /// The screen point where the current touch went down, or Infinity.
    Vector2 m_Position = Infinity;

    /// What a scene builder may set.
    static constexpr auto SceneFields() {
        return FieldsOf<ClickEffect>(field::Optional("m_Threshold", &ClickEffect::m_Threshold));
    }

    /// Whether a touch is down now (the ripple's animation waits for it to lift).
    [[nodiscard]] bool clicked() const { return m_Clicked; }
    /// Whether the ring is growing now.
    [[nodiscard]] bool playing() const { return m_Started >= 0.0; }

    /// Hides the ring until the first tap.
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    /// Moves the ripple to a screen point and starts it.
    void PlayAt(Vector2 screenPoint);
    /// Shows the ring `f` (0 .. 1) of the way through its growth; hides it at 1.
    void Show(float f);

    bool m_Clicked = false;
    double m_Started = -1.0;
};

}  // namespace vs
