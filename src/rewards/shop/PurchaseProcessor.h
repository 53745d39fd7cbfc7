#pragma once
// Where the store's answers meet the game. It sits in the main scene, polls the
// purchase service every frame and is the shop seam while it lives. A completed
// purchase is credited exactly once: a transaction id already in the ledger is
// only finished at the store; a new one is credited by its row, recorded in the
// ledger, backed up (the save ends the backup), and only then finished at the
// store. A transaction for a product no row sells grants nothing, is logged and
// stays unfinished, so the store keeps it. While no game manager runs nothing is
// polled, and the store keeps its answers for the next run.

#include <string>
#include <string_view>
#include <vector>

#include "core/seams/Seams.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"
#include "platform/services/PurchaseService.h"

namespace vs {

class PurchaseProcessor : public Behaviour, public IShop, public IPurchaseListener {
public:
    /// Nothing for a scene builder to set.
    static constexpr auto SceneFields() { return FieldsOf<PurchaseProcessor>(); }

    /// True while a real-money purchase is under way.
    [[nodiscard]] bool IsPurchaseInProgress() const override;

    void OnPurchaseComplete(const StoreTransaction& transaction) override;
    void OnPurchaseFailed(std::string_view productId, std::string_view reason) override;
    void OnRestoreComplete(bool success, const std::vector<std::string>& owned) override;

    /// Hands the store's due answers to the rows.
    void Update() override;
    void Awake() override;
    void OnDestroy() override;

private:
    SeamToken m_Install;
};

}  // namespace vs
