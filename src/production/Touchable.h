#pragma once
// A production unit the player can tap (a shaft, the elevator car, the
// warehouse): the tap detector calls OnTouched(), and while the stage is guided
// the unit asks the tutorial to highlight it.

#include <string>

#include "core/game/UnitRef.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "production/Automaticable.h"
#include "production/UnitButtons.h"

namespace vs {

class Button;

class Touchable : public Automaticable {
public:
    /// The unit's hint arrow, or none (set by the scene).
    Ref<GameObject> m_FloatingArrow;
    /// The unit's automation button, or none (set by the scene).
    UnitRef<IAutomationButton> m_ButtonAutomatic;
    /// The button the tutorial points at after this unit, or none (set by the scene).
    Ref<Button> m_MoveButton;
    /// Localization key of this unit's tutorial message (set by the scene).
    std::string m_MsgKey;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<Touchable>(Automaticable::SceneFields(),
                                   // The tutorial's hint arrows and next buttons are still to come.
                                   field::Later("m_FloatingArrow", &Touchable::m_FloatingArrow),
                                   field::Optional("m_ButtonAutomatic", &Touchable::m_ButtonAutomatic),
                                   field::Later("m_MoveButton", &Touchable::m_MoveButton),
                                   field::Optional("m_MsgKey", &Touchable::m_MsgKey));
    }

    /// Sets the flag; switching on also starts the unit at once (OnTouched).
    void SetAutomatic(bool automatic) override;
    /// A tap on the unit. Nothing in the base.
    virtual void OnTouched() {}
    /// The object the tutorial highlights, or nullptr.
    [[nodiscard]] virtual GameObject* GetGuideTarget() = 0;
    /// Only while guided: asks the tutorial to highlight GetGuideTarget() with m_MsgKey.
    void ShowGuide();

    /// Set-up before the first frame: hides the hint arrow and becomes the
    /// automation button's target. Subclasses call it first from their Start.
    void Start() override;
};

}  // namespace vs
