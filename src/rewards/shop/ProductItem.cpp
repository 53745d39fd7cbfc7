/*
 * Separates granting a diamond pack from showing it: Credit changes the balance, while
 * OnPurchaseSuccess only gives feedback and logs, so it must not add diamonds again.
 */
#include "rewards/shop/ProductItem.h"

#include "core/game/GameManager.h"
#include "rewards/shop/IAPMenu.h"
#include "ui/effects/CollectButton.h"
#include "ui/menu/MenuController.h"

namespace vs {

void ProductItem::Credit() {
    if (GameManager* manager = GameManager::Instance.Get()) manager->AddSuperCash(m_NumberDiamonds);
}

void ProductItem::OnPurchaseSuccess() {
    OnPurchaseSucc();
    if (GameManager* manager = GameManager::Instance.Get()) manager->Alert("purchase_succ");
    // The closing and the flight wait half a second, leaving the alert on screen first; LogSuccess
    // below doesn't wait for them.
    Invoke("ShowDiamondsArriving", 0.5f, [this] {
        MenuController::DismissCurrent();
        if (CollectButton* button = m_Button.Get()) {
            button->OnEffectFinish = nullptr;  // credited already: the flight only shows it
            button->ShowCollectEffect(false);
        }
        IAPMenu::IsPurchasing = false;
    });
    LogSuccess();
}

}  // namespace vs
