#pragma once
// An investment: for diamonds, the cash board's income rises by a factor for a
// number of hours (a timed entry on the board, counted down with the others).

#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "rewards/shop/BaseGood.h"

namespace vs {

class GoodForInvestment : public BaseGood {
public:
    static constexpr std::string_view KEY_PURCHASE_INVESTMENT = "purchase_inc";
    static constexpr std::string_view KEY_FOR_HOUR = "an_hour";
    static constexpr std::string_view KEY_FOR_HOURS = "hour";

    /// The factor and how long it lasts.
    float m_CashIncFactor = 1.0f;
    int m_CashIncDurationInHours = 1;
    Ref<Text> m_TextForIncFactor;
    Ref<Text> m_TextForDuration;

    /// A copy keeps these.
    static constexpr auto SceneFields() {
        return FieldsOf<GoodForInvestment>(
            BaseGood::SceneFields(), field::Required("m_CashIncFactor", &GoodForInvestment::m_CashIncFactor),
            field::Required("m_CashIncDurationInHours", &GoodForInvestment::m_CashIncDurationInHours),
            field::Optional("m_TextForIncFactor", &GoodForInvestment::m_TextForIncFactor),
            field::Optional("m_TextForDuration", &GoodForInvestment::m_TextForDuration));
    }

    /// "× " and the factor ("× 2", "× 1.5").
    [[nodiscard]] std::string FactorText() const;
    /// "1 " and "an_hour" for one hour, else the hours, a blank and "hour".
    [[nodiscard]] std::string DurationText() const;

    /// The factor on the cash board for the hours; the menus close.
    void OnPurchase() override;
    /// "purchase_inc" with the factor and the duration, in lower case.
    [[nodiscard]] std::string GetGoodBrief() const override;

    void Awake() override;
};

}  // namespace vs
