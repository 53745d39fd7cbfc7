#pragma once
// The build sign on top of the building: shows the price of the next shaft and
// builds it, for cash (m_UseCash) or for diamonds. The cash sign greys out
// while the wallet falls short; the diamond sign stays pressable and leads to
// the diamond shop instead.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Color.h"

namespace vs {

class Button;
class GameManager;
class Image;
class Text;

class ButtonNewShaft : public Behaviour {
public:
    /// The grey tint of a cash sign the wallet cannot pay.
    static constexpr Color kDisabledTint = Color::FromBytes(128, 128, 128, 128);

    bool m_UseCash = true;
    /// Found at set-up unless set by the scene.
    Ref<Text> m_Text;
    Ref<Button> m_Button;
    Ref<Image> m_Image;
    Ref<GameObject> m_FloatingArrow;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<ButtonNewShaft>(field::Optional("m_UseCash", &ButtonNewShaft::m_UseCash),
                                        field::Optional("m_Text", &ButtonNewShaft::m_Text),
                                        field::Optional("m_Button", &ButtonNewShaft::m_Button),
                                        field::Optional("m_Image", &ButtonNewShaft::m_Image),
                                        field::Optional("m_FloatingArrow", &ButtonNewShaft::m_FloatingArrow));
    }

    /// The next shaft's number: the shafts built + 1.
    [[nodiscard]] static int NextShaftNumber();
    /// True while guided once a shaft exists: the tutorial holds further building back.
    [[nodiscard]] static bool DisableDuringGuide();

    void UpdateText();
    void UpdateTextForCash();
    void UpdateTextForSupercash();
    /// Builds the next shaft for its cash price; without the cash, the not-enough alert.
    /// Nothing happens (and nothing is charged) while the stage can hold no further shaft.
    void UpgradeUsingCash();
    /// Builds the next shaft for diamonds; without them, the diamond-less dialog.
    /// Nothing happens (and nothing is charged) while the stage can hold no further shaft.
    void UpgradeUsingSupercash();

    void Start() override;

private:
    /// True when `manager` can add a shaft; otherwise logs that nothing is charged.
    static bool StageHasRoom(const GameManager& manager);
    void ShowArrowBeforeFirstShaft();
};

}  // namespace vs
