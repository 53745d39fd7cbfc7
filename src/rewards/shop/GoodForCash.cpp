/*
 * Sells an amount of cash that Refresh works out from the diamond price, at set-up and again
 * whenever the good is enabled. That one amount drives the label, the confirmation text, the
 * button's state and the sum paid out in OnPurchase.
 */
#include "rewards/shop/GoodForCash.h"

#include "core/game/GameManager.h"
#include "core/util/CashUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/effects/CollectButton.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuText.h"

namespace vs {

void GoodForCash::Awake() {
    // The base goes first because it finds the purchase button that Refresh then switches on or
    // off.
    BaseGood::Awake();
    if (!m_CollectButton) m_CollectButton = gameObject().GetComponentInChildren<CollectButton>(true);
    Refresh();
}

void GoodForCash::OnEnable() {
    Refresh();
}

void GoodForCash::Refresh() {
    const GameManager* manager = GameManager::Instance.Get();
    // Without a manager the amount is 0, which also disables the button below.
    m_CashAmount = manager ? manager->ConvertDiamondsToCash(m_Price) : 0.0;
    if (Text* text = m_Text.Get()) text->text = CashUtil::CashToString(m_CashAmount);
    // Before any exchange rate is known the diamonds are worth no cash: nothing to sell.
    if (Button* button = m_PurchaseButton.Get()) button->SetInteractable(m_CashAmount > 0.0);
}

std::string GoodForCash::GetGoodBrief() const {
    // Takes the text from the label, so the question shows the same formatted amount as the good
    // itself.
    return menu::Fill(menu::Localize(KEY_PURCHASE_CASH), "{0}", m_Text ? m_Text->text : std::string());
}

void GoodForCash::OnPurchase() {
    MenuController::DismissCurrent();
    // Copied so that a Refresh during the flight can't change the sum, and so the callback needs
    // nothing from this good. The balance is read only on landing: with 1500 bought and a balance
    // grown from 200 to 230 meanwhile, the total becomes 1730.
    const double amount = m_CashAmount;
    auto pay = [amount] {
        if (GameManager* manager = GameManager::Instance.Get()) {
            manager->SetTotalCash(amount + manager->TotalCash());
            manager->Backup(false);
        }
    };
    if (CollectButton* button = m_CollectButton.Get()) {
        // Set before the effect starts, so the callback is in place whenever the flight ends.
        button->OnEffectFinish = pay;
        button->ShowCollectEffect(true);
    } else {
        pay();
    }
}

}  // namespace vs
