/*
 * Offers the idle cash of the current stage and settles the offer either through a collect button
 * or by handing it back to the game manager in CarryOver. m_CashToCollect and m_IdleTime hold the
 * open offer, and both at zero mean that nothing is left to hand back. The path that settles the
 * offer first zeroes them, so the CarryOver that a later dismissal or the destruction of the menu
 * triggers does nothing.
 */
#include "ui/menu/CollectMenuController.h"

#include <cmath>
#include <string>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "core/util/CashUtil.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/effects/CollectButton.h"
#include "ui/menu/MenuText.h"

namespace vs {

// Fractions are cut and negative times count as 0. Example: 93784.9 becomes 93784, which gives 1
// day, 2 hours, 3 minutes and 4 seconds.
std::string CollectMenuController::TimeText(double seconds) {
    const auto total = static_cast<std::int64_t>(std::max(seconds, 0.0));
    std::string text = menu::Localize("time_formator");
    text = menu::Fill(text, "{0}", std::to_string(total / 86400));
    text = menu::Fill(text, "{1}", std::to_string(total % 86400 / 3600));
    text = menu::Fill(text, "{2}", std::to_string(total % 3600 / 60));
    return menu::Fill(text, "{3}", std::to_string(total % 60));
}

void CollectMenuController::Awake() {
    if (m_Collect && m_Collect->m_Button) {
        m_Collect->m_Button->onClick.AddListener(*this, [this] { Collect(false); });
    }
    if (m_CollectX2 && m_CollectX2->m_Button) {
        m_CollectX2->m_Button->onClick.AddListener(*this, [this] { Collect(true); });
    }
    MenuController::Awake();
}

void CollectMenuController::Show() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || gameObject().activeSelf()) {
        return;
    }
    double amount = 0.0;
    const double span = gm->GetIdleCashForStage(gm->Stage(), amount);
    // The negated test also sends a NaN amount down this path. With an amount of exactly 0, both
    // fields are zero and CarryOver returns before it writes a quit time.
    if (!(amount > 0.0) || span < kShortestOffer) {
        m_CashToCollect = amount;
        m_IdleTime = 0.0;
        CarryOver(true);
        return;
    }
    m_CashToCollect = amount;
    m_IdleTime = span;
    gm->ClosePopup();
    if (Text* cash = m_Cash.Get()) cash->text = CashUtil::CashToString(amount);
    if (Text* date = m_Date.Get()) date->text = TimeText(span);
    if (m_CollectX2) m_CollectX2->SetInteractable(Seams::Get().ads->HasRewardedVideo());
    MenuController::Show();
}

void CollectMenuController::Reset() {
    if (!gameObject().activeSelf()) {
        return;
    }
    // The pause before this return wrote a new quit time: the offer goes on from there.
    CarryOver(false);
    // AfterDismiss finds both fields at zero, so its CarryOver(true) cannot overwrite the quit
    // time that the new offer counts from.
    Dismiss();
    Show();
}

void CollectMenuController::AfterDismiss() {
    // The time from the show until now was played, not away.
    CarryOver(true);
}

void CollectMenuController::OnDestroy() {
    // The scene's last backup writes the quit time the next offer counts from.
    CarryOver(false);
}

bool CollectMenuController::Collect(bool doubled) {
    CollectButton* button = doubled ? m_CollectX2.Get() : m_Collect.Get();
    if (!isShowing() || !button || !button->interactable()) {
        return false;
    }
    if (!doubled) {
        PayOut(1);
        return true;
    }
    // The video may end after the menu has closed or gone, so the callback pays only if the menu
    // still exists and is Current. The returned value tells how the request went, not that cash
    // was paid.
    return Seams::Get().ads->ShowRewardedVideo([menu = Ref<CollectMenuController>(this)] {
        if (CollectMenuController* self = menu.Get(); self && self->isShowing()) self->PayOut(2);
    });
}

void CollectMenuController::PayOut(int times) {
    CollectButton* button = times == 2 ? m_CollectX2.Get() : m_Collect.Get();
    // Read before the fields are cleared: 500 on offer with times 2 gives 1000.
    const double amount = m_CashToCollect * times;
    // Taken: closing the menu below carries nothing over.
    m_CashToCollect = 0.0;
    m_IdleTime = 0.0;
    Dismiss();
    // Set before the effect starts, so that its end finds the callback. The wallet grows only
    // then, and the amount is captured by value because the menu's own field is already zero.
    button->OnEffectFinish = [amount] {
        if (GameManager* gm = GameManager::Instance.Get()) {
            gm->SetTotalCash(gm->TotalCash() + amount);
            gm->CollectIdleCashForStage();
        }
    };
    button->ShowCollectEffect();
}

void CollectMenuController::CarryOver(bool restartCount) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || (m_CashToCollect == 0.0 && m_IdleTime == 0.0)) {
        return;
    }
    // Whole seconds are handed over: 90.7 is passed as 90.
    gm->CancelCollectIdleCashForStage({}, m_CashToCollect, static_cast<std::int64_t>(m_IdleTime));
    if (restartCount) {
        PrefsExt::SetDate(PrefsExt::For(gm->Stage()).KeyFor(Key::QUITTIME), GameManager::Now());
    }
    m_CashToCollect = 0.0;
    m_IdleTime = 0.0;
}

}  // namespace vs
