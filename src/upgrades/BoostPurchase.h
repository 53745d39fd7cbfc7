#pragma once
// The rule of buying levels of a unit (a shaft, the elevator, the warehouse),
// apart from any menu: how many levels a choice of 1, 10 or "as many as
// affordable" means, their price and whether the wallet covers it, and the
// purchase itself: raise the unit, route the rewards of rewarded levels, pay
// the price and let the idle cash rate follow. The unit reads the balance and
// the cost-down rate from its production context, as it always does; what the
// purchase changes in the game goes through an IBoostWallet. The boost menu
// asks and shows.

#include "production/model/Base.h"

namespace vs {

/// The three positions of the boost menu's switch.
enum class BoostAmount {
    One,         ///< one level
    Ten,         ///< ten levels (fewer near the last level)
    Affordable,  ///< as many levels as the balance pays for now (may be 0)
};

/// What a purchase changes outside the unit.
struct IBoostWallet {
    virtual ~IBoostWallet() = default;
    /// Takes `price` from the cash balance as a payment: exactly, never multiplied.
    virtual void Pay(double price) = 0;
    /// Credits the super cash that the boost earned on reaching rewarded levels
    /// (once per purchase, the sum of every rewarded level).
    virtual void Reward(int superCash) = 0;
    /// The unit has grown: the idle cash rate may rise with it.
    virtual void UpdateIdleCashRate() = 0;
};

/// What `levels` levels of a unit cost now.
struct BoostQuote {
    int levels = 0;           ///< the levels asked for
    double price = 0.0;       ///< of those levels that lie below the last level, cost-down applied
    bool affordable = false;  ///< the balance covers the price; never at the last level
    bool atMaxLevel = false;  ///< the unit is at its last level: nothing left to buy
};

/// How a purchase ended.
enum class BoostResult {
    Bought,         ///< the unit rose, the price was paid
    AtMaxLevel,     ///< the unit was at its last level; nothing changed
    NotAffordable,  ///< no level asked for, or the balance short; nothing changed
};

namespace BoostPurchase {

/// The levels that `amount` buys for `unit` now.
[[nodiscard]] int LevelsFor(const Base& unit, BoostAmount amount);

/// The price of `levels` levels of `unit` and whether the balance covers it.
[[nodiscard]] BoostQuote Quote(const Base& unit, int levels);

/// Buys `levels` levels of `unit` when it is below its last level and the balance
/// covers their price: raises the unit (its rewards go to `wallet.Reward`), then
/// pays the price taken before the rise, then updates the idle cash rate.
BoostResult Buy(Base& unit, int levels, IBoostWallet& wallet);

}  // namespace BoostPurchase

}  // namespace vs
