#pragma once
// Cash for diamonds: the good's diamonds are worth cash at the exchange rate of
// the furthest shaft built (fixed each time the good comes into view). The cash
// flies to the cash board and is added there, under the cash income factor.

#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "rewards/shop/BaseGood.h"

namespace vs {

class CollectButton;

class GoodForCash : public BaseGood {
public:
    static constexpr std::string_view KEY_PURCHASE_CASH = "purchase_cash";

    /// The amount label.
    Ref<Text> m_Text;
    /// Found at set-up when unset: the collect-effect button among the children.
    Ref<CollectButton> m_CollectButton;
    /// The cash the good gives, fixed when it comes into view.
    double m_CashAmount = 0.0;

    /// A copy keeps these.
    static constexpr auto SceneFields() {
        return FieldsOf<GoodForCash>(BaseGood::SceneFields(), field::Required("m_Text", &GoodForCash::m_Text),
                                     field::Optional("m_CollectButton", &GoodForCash::m_CollectButton));
    }

    /// Closes the menus; the coins fly and the cash is added when they land.
    void OnPurchase() override;
    /// "purchase_cash" with the amount.
    [[nodiscard]] std::string GetGoodBrief() const override;
    /// The amount at today's rate, and its label; the good takes no press while it is worth nothing.
    void Refresh();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace vs
