#pragma once
// The button on the world map that opens a land (city or future). It shows the
// land's price once the previous land's last stage is open; before that a tap
// only says that the previous land comes first. Buying the land opens its first
// stage (and shows its second) without switching the game to it.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Button;
class Text;

class LandLockButton : public Behaviour {
public:
    /// The land's first stage id: 5 for the city, 10 for the future.
    int m_FirstStageID = 5;
    /// The localization key of the alert shown while the previous land is not finished.
    std::string m_AlertMsgID;
    /// The map screen; every stage picture on it refreshes after the purchase.
    Ref<GameObject> m_Canvas;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<LandLockButton>(field::Required("m_FirstStageID", &LandLockButton::m_FirstStageID),
                                        field::Required("m_AlertMsgID", &LandLockButton::m_AlertMsgID),
                                        field::Required("m_Canvas", &LandLockButton::m_Canvas));
    }

    /// Hides itself when the land is open; otherwise shows the price and follows
    /// unlocks and cash changes.
    void Start() override;

    /// Shows the land's price when stage `previous` is open, else hides the price.
    void ShowPrice(const std::string& previous);
    /// The price is red while it is above the balance, else white.
    void UpdatePriceColor();
    /// Another stage was opened: the price may show now.
    void OnMapUnlocked();
    /// The click: the alert, the cash-less dialog, or the purchase.
    void OnClick();

    /// The land's price (0 until the previous land is finished).
    [[nodiscard]] double CashToUnlock() const { return m_CashToUnlock; }
    [[nodiscard]] Button* button() const { return m_Button.Get(); }

private:
    [[nodiscard]] std::string PreviousStage() const;
    [[nodiscard]] bool IsPreviousUnlocked() const;

    Ref<Button> m_Button;
    Ref<Text> m_CashText;
    double m_CashToUnlock = 0.0;
};

}  // namespace vs
