#pragma once
// The level button beside a shaft, the elevator or the warehouse: shows the
// unit's level, shows its hint arrow while a level is affordable, and opens the
// unit's boost menu. Hidden until the stage has shown its boost buttons once.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "production/UnitButtons.h"

namespace vs {

class Button;
class Text;
class BoostMenuController;

class ButtonBoostLevel : public Behaviour, public ILevelButton {
public:
    /// The child name of the hint arrow, found when m_FloatingArrow is not set.
    static constexpr const char* kArrowName = "FloatingArrow";

    /// This button takes part in the first-boost tutorial step.
    bool m_Guide = false;
    /// The menu to open (the shaft menu for shafts; the scene names the others').
    Ref<BoostMenuController> m_BoostMenu;
    /// Found at set-up unless set: the button, the first text and the hint arrow.
    Ref<Button> m_Button;
    Ref<Text> m_Text;
    Ref<GameObject> m_FloatingArrow;

    /// A copy keeps these; it shows no unit until its own is given.
    static constexpr auto SceneFields() {
        return FieldsOf<ButtonBoostLevel>(field::Optional("m_Guide", &ButtonBoostLevel::m_Guide),
                                          field::Optional("m_BoostMenu", &ButtonBoostLevel::m_BoostMenu),
                                          field::Optional("m_Button", &ButtonBoostLevel::m_Button),
                                          field::Optional("m_Text", &ButtonBoostLevel::m_Text),
                                          field::Optional("m_FloatingArrow", &ButtonBoostLevel::m_FloatingArrow));
    }

    /// The unit shown, or nullptr (also once its controller has destroyed it).
    [[nodiscard]] Base* Model() const { return m_Model.Get(); }
    /// Sets the unit and refreshes.
    void SetModel(Base* model);
    [[nodiscard]] bool initialized() const { return m_Initialized; }

    /// The level text and the arrow. The first affordable level-1 boost of a stage past its
    /// guided mode starts the first-boost tutorial step, once per stage: the step shows the
    /// stage's level buttons for good, so a returning player never sees it again.
    void UpdateUI();
    /// Opens the boost menu for the unit.
    void OnClick();

    // ILevelButton
    void SetUnitModel(Base* model) override { SetModel(model); }
    void UseShaftBoostMenu() override;

    void Start() override;
    void OnEnable() override;

private:
    [[nodiscard]] static bool BoostButtonsShown();
    [[nodiscard]] bool WantsGuide() const;

    Ref<Base> m_Model;
    bool m_Initialized = false;
    /// This button's first-boost step showed and its press is still to come: the menu it
    /// opens goes on with the step's highlight of the boost button.
    bool m_GuidePending = false;
};

}  // namespace vs
