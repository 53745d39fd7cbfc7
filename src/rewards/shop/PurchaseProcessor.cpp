/*
 * Carries the purchase service's answers to the shop rows. Awake installs the object as the shop
 * seam, Update polls the service with this object as the listener, and OnDestroy gives the seam
 * up. Purchase answers find their row by product id, while a restore answer goes to the
 * SpecialProductItem rows. IAPMenu::IsPurchasing is shared with the shop menu and is what
 * IsPurchaseInProgress reports.
 */
#include "rewards/shop/PurchaseProcessor.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "platform/log/Log.h"
#include "platform/services/Services.h"
#include "rewards/shop/BaseProductItem.h"
#include "rewards/shop/IAPMenu.h"
#include "rewards/shop/PurchaseLedger.h"
#include "rewards/shop/SpecialProductItem.h"

namespace vs {

void PurchaseProcessor::Awake() {
    // A purchase of an earlier run that never got its answer holds nothing now.
    IAPMenu::IsPurchasing = false;
    m_Install = Seams::Get().shop.Install(*this);
}

void PurchaseProcessor::OnDestroy() {
    m_Install.Reset();
}

bool PurchaseProcessor::IsPurchaseInProgress() const {
    return IAPMenu::IsPurchasing;
}

void PurchaseProcessor::Update() {
    if (!GameManager::Instance.Get()) return;
    Services::Purchases().Poll(*this);
}

void PurchaseProcessor::OnPurchaseComplete(const StoreTransaction& transaction) {
    IPurchaseService& store = Services::Purchases();
    // Checked before the game manager is looked up, so a repeated delivery can be finished at the
    // store even when there is no game to credit.
    if (PurchaseLedger::Contains(transaction.transactionId)) {
        log::Info("IAP", "transaction {} ({}) was credited before; finished without a second credit",
                  transaction.transactionId, transaction.productId);
        store.FinishTransaction(transaction.transactionId);
        return;
    }
    GameManager* manager = GameManager::Instance.Get();
    if (!manager) {
        // Nothing to credit into: the store keeps the purchase for the next run.
        log::Warning("IAP", "transaction {} arrived without a game; left with the store", transaction.transactionId);
        return;
    }
    BaseProductItem* item = BaseProductItem::ForProduct(transaction.productId);
    if (!item) {
        IAPMenu::IsPurchasing = false;
        log::Error("IAP", "a purchase of the unknown product \"{}\" (transaction {}) grants nothing",
                   transaction.productId, transaction.transactionId);
        return;
    }
    item->Credit();
    // Recorded before the backup so that the id and the credit are saved together. A crash before
    // the finish brings the transaction back, and the ledger then recognises it; finishing first
    // could lose a paid purchase.
    PurchaseLedger::Record(transaction.transactionId);
    manager->Backup(false);
    store.FinishTransaction(transaction.transactionId);
    log::Info("IAP", "transaction {} ({}) credited", transaction.transactionId, transaction.productId);
    item->OnPurchaseSuccess();
}

void PurchaseProcessor::OnPurchaseFailed(std::string_view productId, std::string_view reason) {
    log::Info("IAP", "purchase of {} failed: {}", productId, reason);
    if (BaseProductItem* item = BaseProductItem::ForProduct(productId)) {
        item->OnPurchaseFail();
    } else {
        // No row exists to take the failure, so the flag is cleared here; otherwise
        // IsPurchaseInProgress would stay true.
        IAPMenu::IsPurchasing = false;
        log::Error("IAP", "a failed purchase of the unknown product \"{}\"", productId);
    }
}

void PurchaseProcessor::OnRestoreComplete(bool success, const std::vector<std::string>& owned) {
    log::Info("IAP", "restore {}: {} one-time products owned", success ? "answered" : "failed", owned.size());
    for (BaseProductItem* item : BaseProductItem::All()) {
        if (auto* special = dynamic_cast<SpecialProductItem*>(item)) {
            // A failed restore counts as not owned, so the row still gets an answer and can alert
            // the player.
            const bool restored =
                success && std::find(owned.begin(), owned.end(), special->m_ProductId) != owned.end();
            special->OnRestoreComplete(restored);
        }
    }
}

}  // namespace vs
