#pragma once
// While a boost menu buys levels, the rewards that the boost earns go through
// BoostMenuController::RewardOnBoost (a flying collect effect when a boost menu
// is open) instead of straight into the wallet. This context wraps the one
// installed for the scope of one purchase and forwards every other question.

#include "production/model/ProductionContext.h"

namespace vs {

class BoostRewardContext final : public IProductionContext {
public:
    /// Installs itself over the current context until it goes out of scope.
    BoostRewardContext();
    ~BoostRewardContext() override;
    BoostRewardContext(const BoostRewardContext&) = delete;
    BoostRewardContext& operator=(const BoostRewardContext&) = delete;

    [[nodiscard]] std::string StageName() const override { return m_Inner.StageName(); }
    [[nodiscard]] int StageId() const override { return m_Inner.StageId(); }
    [[nodiscard]] double TotalCash() const override { return m_Inner.TotalCash(); }
    [[nodiscard]] float CostDownRate() const override { return m_Inner.CostDownRate(); }
    [[nodiscard]] float TotalShaftHeight() const override { return m_Inner.TotalShaftHeight(); }
    void RewardOnBoost(int superCash) override;
    [[nodiscard]] std::optional<std::string> LoadPackagedText(std::string_view name) const override {
        return m_Inner.LoadPackagedText(name);
    }

private:
    IProductionContext& m_Inner;
    ScopedProductionContext m_Scope;
};

}  // namespace vs
