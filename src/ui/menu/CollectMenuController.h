#pragma once
// The collect menu: what the stage earned while the game was away, offered on
// return. Collect pays the amount, ×2 (a rewarded-video button, disabled while
// no video can be shown) pays twice the amount; either way the coins fly to
// the cash board and the amount goes through the wallet's increase rule, so
// the cash income factor applies. An offer is never lost: a short absence
// (under a minute) or an empty one is not shown but carried over, a menu closed
// without collecting carries its offer over, and so does the menu reset when
// the game comes back while it is still open.

#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/menu/MenuController.h"

namespace vs {

class CollectButton;
class Text;

class CollectMenuController : public MenuController {
public:
    /// Absences shorter than this are carried over, never shown.
    static constexpr double kShortestOffer = 60.0;

    /// The amount in cash notation and the time away ("time_formator": days, hours, minutes, seconds).
    Ref<Text> m_Cash;
    Ref<Text> m_Date;
    /// The two buttons: collect once, and collect twice after a rewarded video.
    Ref<CollectButton> m_Collect;
    Ref<CollectButton> m_CollectX2;

    /// What a scene builder owes the menu: the base's fields, the texts and the buttons.
    static constexpr auto SceneFields() {
        return FieldsOf<CollectMenuController>(MenuController::SceneFields(),
                                               field::Required("m_Cash", &CollectMenuController::m_Cash),
                                               field::Required("m_Date", &CollectMenuController::m_Date),
                                               field::Required("m_Collect", &CollectMenuController::m_Collect),
                                               field::Optional("m_CollectX2", &CollectMenuController::m_CollectX2));
    }

    /// Wires the two buttons.
    void Awake() override;
    /// Offers the current stage's idle cash (see the header comment); does nothing while open.
    void Show() override;
    /// The game came back while the menu was open: carry the offer over and offer anew.
    void Reset();
    /// Closed without collecting: the offer is carried over.
    void AfterDismiss() override;
    /// The scene goes away with the menu open: the offer is carried over.
    void OnDestroy() override;

    /// Presses collect (`doubled` false) or, after its video, ×2. False when the menu is
    /// not open or the pressed button does not take presses.
    bool Collect(bool doubled);

    /// The amount and the seconds on offer (0 when nothing is).
    [[nodiscard]] double CashToCollect() const { return m_CashToCollect; }
    [[nodiscard]] double IdleTime() const { return m_IdleTime; }
    /// The time text for `seconds` away: days, hours, minutes and seconds as components.
    [[nodiscard]] static std::string TimeText(double seconds);

private:
    void PayOut(int times);
    /// Carries the offer over; with `restartCount` the stage's idle count starts now
    /// (the carried amount already holds the time up to now).
    void CarryOver(bool restartCount);

    double m_CashToCollect = 0.0;
    double m_IdleTime = 0.0;
};

}  // namespace vs
