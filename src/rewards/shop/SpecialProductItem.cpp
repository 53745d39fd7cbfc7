/*
 * Grants the double income by purchase or restore and switches the row between its buy button and
 * its owned button. Both ways meet in PurchaseDone, which stores the preference that IsOwned
 * reads, so a second grant does nothing. Awake reads the same preference to show an owned row
 * correctly after a restart.
 */
#include "rewards/shop/SpecialProductItem.h"

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "ui/menu/MenuController.h"

namespace vs {

bool SpecialProductItem::IsOwned() {
    return PlayerPrefs::GetInt(KEY) == 1;
}

void SpecialProductItem::Awake() {
    BaseProductItem::Awake();
    if (Button* hidden = m_HiddenButton.Get()) {
        hidden->onClick.AddListener(*this, [] {
            if (GameManager* manager = GameManager::Instance.Get()) manager->Alert(ALERT_KEY);
        });
        hidden->gameObject().SetActive(false);
    }
    if (Button* restore = m_RestoreButton.Get()) {
        restore->onClick.AddListener(*this, [] { Services::Purchases().Restore(); });
    }
    if (IsOwned()) HideContent();
}

void SpecialProductItem::HideContent() {
    if (Button* buy = m_IAPButton.Get()) buy->gameObject().SetActive(false);
    if (Button* hidden = m_HiddenButton.Get()) hidden->gameObject().SetActive(true);
}

void SpecialProductItem::Credit() {
    PurchaseDone();
}

void SpecialProductItem::OnPurchaseSuccess() {
    if (GameManager* manager = GameManager::Instance.Get()) manager->Alert("purchase_succ");
    LogSuccess();
}

void SpecialProductItem::OnPurchaseComplete() {
    Credit();
    OnPurchaseSuccess();
}

void SpecialProductItem::PurchaseDone() {
    // Makes repeated credits harmless: once the key below is stored, later calls leave before
    // touching the factors or the menus.
    if (IsOwned()) return;
    GameManager* manager = GameManager::Instance.Get();
    if (!manager) return;
    manager->SetCashIncFactorForever(2.0f);
    manager->SetIdleCashIncFactorForever(2.0f);
    PlayerPrefs::SetInt(KEY, 1);
    HideContent();
    MenuController::DismissCurrent();
    OnPurchaseSucc();
}

void SpecialProductItem::OnRestoreComplete(bool restored) {
    GameManager* manager = GameManager::Instance.Get();
    // A restore on an installation that already owns the product also ends in the failure alert,
    // since there is nothing new to grant.
    if (!restored || IsOwned()) {
        if (manager) manager->Alert("restore_failed");
        return;
    }
    if (manager) manager->Alert("restore_success");
    PurchaseDone();
    // A purchase is backed up by PurchaseProcessor after Credit; a restore has no such caller, so
    // it saves its own grant.
    if (manager) manager->Backup(false);
}

}  // namespace vs
