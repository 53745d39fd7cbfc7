#pragma once
// A diamond pack of the shop. A purchase that the store reports is credited at
// once (the diamonds and a backup); then the shop closes and the diamonds fly
// to the counter for the eye only.

#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "rewards/shop/BaseProductItem.h"

namespace vs {

class CollectButton;

class ProductItem : public BaseProductItem {
public:
    /// Diamonds in the pack.
    int m_NumberDiamonds = 0;
    /// The collect-effect button whose flight shows the diamonds arriving.
    Ref<CollectButton> m_Button;

    /// A copy keeps these.
    static constexpr auto SceneFields() {
        return FieldsOf<ProductItem>(BaseProductItem::SceneFields(),
                                     field::Required("m_NumberDiamonds", &ProductItem::m_NumberDiamonds),
                                     field::Optional("m_Button", &ProductItem::m_Button));
    }

    /// Adds the pack's diamonds.
    void Credit() override;
    /// Alert, sound, analytics; after half a second the shop closes and the diamonds fly.
    void OnPurchaseSuccess() override;
};

}  // namespace vs
