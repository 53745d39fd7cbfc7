#pragma once
// The automation button of the elevator or the warehouse: a press makes the
// unit work on its own for m_Duration seconds, with a minutes:seconds
// countdown; the button hides meanwhile and comes back when the time is up.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "production/UnitButtons.h"

namespace vs {

class Automaticable;
class Button;
class Text;

class ButtonAutomatic : public Behaviour, public IAutomationButton {
public:
    Ref<Automaticable> m_Target;
    Ref<Text> m_CountingDown;
    /// Found at set-up unless set.
    Ref<Button> m_Button;
    float m_Duration = 60.0f;
    /// Hidden while the stage is guided (the tutorial holds automation back); it
    /// appears with the first cash, which ends guided mode.
    bool m_HideWhileGuided = false;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<ButtonAutomatic>(
            // Set by the scene, or by the unit when it sets up.
            field::Optional("m_Target", &ButtonAutomatic::m_Target),
            field::Required("m_CountingDown", &ButtonAutomatic::m_CountingDown),
            field::Optional("m_Button", &ButtonAutomatic::m_Button),
            field::Optional("m_Duration", &ButtonAutomatic::m_Duration),
            field::Optional("m_HideWhileGuided", &ButtonAutomatic::m_HideWhileGuided));
    }

    /// "MM:SS" of `seconds` (minutes and seconds rounded down).
    [[nodiscard]] static std::string FormatCountdown(float seconds);

    /// Switches the button, its picture and the first raw picture inside it off (`hide`) or on.
    void HideButton(bool hide);
    /// The press: the target works by itself and the countdown runs.
    void OnClick();
    [[nodiscard]] bool isCountingDown() const { return m_CountingDownNow; }

    // IAutomationButton
    void SetAutomaticTarget(Automaticable* target) override { m_Target = target; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    Routine CountDown(float duration);
    void FollowGuidedMode();
    void EndCountdown();

    bool m_CountingDownNow = false;
};

}  // namespace vs
