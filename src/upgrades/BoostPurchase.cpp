#include "upgrades/BoostPurchase.h"

#include "production/model/ProductionContext.h"

namespace vs {
namespace {

constexpr int kBigBoost = 10;

/// Over the current context for the scope of one purchase: the rewards the
/// boost earns go to the purchase's wallet; every other question is forwarded.
class PurchaseContext final : public IProductionContext {
public:
    explicit PurchaseContext(IBoostWallet& wallet)
        : m_Inner(CurrentProductionContext()), m_Wallet(wallet), m_Scope(*this) {}

    [[nodiscard]] std::string StageName() const override { return m_Inner.StageName(); }
    [[nodiscard]] int StageId() const override { return m_Inner.StageId(); }
    [[nodiscard]] double TotalCash() const override { return m_Inner.TotalCash(); }
    [[nodiscard]] float CostDownRate() const override { return m_Inner.CostDownRate(); }
    [[nodiscard]] float TotalShaftHeight() const override { return m_Inner.TotalShaftHeight(); }
    void RewardOnBoost(int superCash) override { m_Wallet.Reward(superCash); }
    [[nodiscard]] std::optional<std::string> LoadPackagedText(std::string_view name) const override {
        return m_Inner.LoadPackagedText(name);
    }

private:
    IProductionContext& m_Inner;
    IBoostWallet& m_Wallet;
    ScopedProductionContext m_Scope;
};

}  // namespace

namespace BoostPurchase {

int LevelsFor(const Base& unit, BoostAmount amount) {
    switch (amount) {
        case BoostAmount::One: return 1;
        case BoostAmount::Ten: return kBigBoost;
        case BoostAmount::Affordable: return unit.MaxBoostLevel();
    }
    return 1;
}

BoostQuote Quote(const Base& unit, int levels) {
    return {.levels = levels,
            .price = unit.CashForBoost(levels),
            .affordable = unit.CanBoost(levels),
            .atMaxLevel = unit.IsMaxLevel()};
}

BoostResult Buy(Base& unit, int levels, IBoostWallet& wallet) {
    if (unit.IsMaxLevel()) {
        return BoostResult::AtMaxLevel;
    }
    if (levels <= 0 || !unit.CanBoost(levels)) {
        return BoostResult::NotAffordable;
    }
    // The price of the levels bought, before the rise changes what "the next levels" are.
    const double price = unit.CashForBoost(levels);
    {
        PurchaseContext rewards(wallet);
        unit.Boost(levels);
    }
    wallet.Pay(price);
    wallet.UpdateIdleCashRate();
    return BoostResult::Bought;
}

}  // namespace BoostPurchase

}  // namespace vs
