#pragma once
// The game screen's skill button: a press opens the skills menu. Until the
// land works by itself it also teaches the first manager: once the wallet can
// pay for the land's auto-work skill (and the stage's tutorial is over) the
// tutorial overlay points at this button; after the press it points at the
// skills menu's button that leads to the laboratory, and after that press at
// the laboratory's price button.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Button;
class MenuController;

class ButtonSkill : public Behaviour {
public:
    /// The skills menu the button opens.
    Ref<MenuController> m_SkillMenu;
    /// What the second and third tutorial steps point at: the skills menu's button to the
    /// laboratory and the laboratory's cash price button.
    Ref<Button> m_LearningButton;
    Ref<Button> m_BoostButton;

    /// What a scene builder owes the button.
    static constexpr auto SceneFields() {
        return FieldsOf<ButtonSkill>(field::Required("m_SkillMenu", &ButtonSkill::m_SkillMenu),
                                     field::Optional("m_LearningButton", &ButtonSkill::m_LearningButton),
                                     field::Optional("m_BoostButton", &ButtonSkill::m_BoostButton));
    }

    /// The tutorial hint for the first manager is pending (shown, not yet followed).
    [[nodiscard]] bool isGuiding() const { return m_IsGuiding; }

    /// Wires the press and, unless the land already works by itself, follows the wallet.
    void Start() override;
    /// Ends the watches.
    void OnDestroy() override;

private:
    void OnClicked();
    void OnCashChanged();
    void ShowGuide();
    void OnLearnClicked();
    void ShowGuide2();

    Ref<Button> m_Button;
    bool m_IsGuiding = false;
    Subscription m_CashWatch;
    Subscription m_LearnWatch;
};

}  // namespace vs
