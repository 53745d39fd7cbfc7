#pragma once
// The permanent double income: cash and idle cash income twice over, for good,
// once per installation. It can be restored from the store; a restore never
// gives anything but this product, so diamonds are never granted twice.

#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "rewards/shop/BaseProductItem.h"

namespace vs {

class SpecialProductItem : public BaseProductItem {
public:
    /// Preference key (int): 1 once the double income is owned.
    static constexpr std::string_view KEY = "IAP.INCx2";
    static constexpr std::string_view ALERT_KEY = "incx2_took_effect";

    /// Shown in place of the purchase button once owned; tells the player it works.
    Ref<Button> m_HiddenButton;
    /// Asks the store for the player's earlier purchases.
    Ref<Button> m_RestoreButton;

    /// A copy keeps these.
    static constexpr auto SceneFields() {
        return FieldsOf<SpecialProductItem>(BaseProductItem::SceneFields(),
                                            field::Required("m_HiddenButton", &SpecialProductItem::m_HiddenButton),
                                            field::Optional("m_RestoreButton", &SpecialProductItem::m_RestoreButton));
    }

    /// Whether this installation owns the double income.
    [[nodiscard]] static bool IsOwned();

    /// Grants the double income unless owned (PurchaseDone).
    void Credit() override;
    /// Alert and analytics of a completed purchase.
    void OnPurchaseSuccess() override;
    /// The purchase-complete handler: the credit, then the success.
    void OnPurchaseComplete();
    /// Factor 2 on both boards for ever, the key stored, the row shows it owned, menus
    /// closed, the success sound. Nothing when owned already.
    void PurchaseDone();
    /// The store's restore answer: `restored` when it could be asked and the player owns
    /// this product. Grants it when not yet owned; else alerts "restore_failed".
    void OnRestoreComplete(bool restored);

    void Awake() override;

private:
    void HideContent();
};

}  // namespace vs
