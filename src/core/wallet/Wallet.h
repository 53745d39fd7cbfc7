#pragma once
// The player's wallet, without a scene: the cash and super cash balances, the
// stage's idle cash rate, the rule that multiplies cash increases by the income
// factor while payments stay exact, and the diamond exchange rate. It reads and
// writes the same store keys the game always used. The game manager owns one and
// raises its change events when an operation here reports a change.

#include <limits>
#include <optional>
#include <string_view>

namespace vs {

class Wallet {
public:
    /// The largest cash balance: where increases stop (the notation shows "(O_o)??").
    static constexpr double kMaxCash = std::numeric_limits<double>::max();

    /// The cash income factor from its inputs: the cash board's factor, plus the
    /// skills' watch-ads promotion beyond 1 when `watchAdsPromoteRate` is given
    /// (given only while a watch-ads boost runs and the skills are there).
    [[nodiscard]] static float CashIncomeFactor(float boardFactor, std::optional<float> watchAdsPromoteRate);

    /// The cash balance; always finite.
    [[nodiscard]] double Cash() const { return m_Cash; }
    /// The super cash (diamond) balance; never below zero.
    [[nodiscard]] int SuperCash() const { return m_SuperCash; }
    /// The stage's idle cash per second; always finite.
    [[nodiscard]] double IdleCashRate() const { return m_IdleCashRate; }

    /// A value above the balance adds the difference times `incomeFactor`; an equal
    /// or lower one is a payment and is taken exactly. A non-finite value is refused
    /// with a logged error; an increase past kMaxCash stops at kMaxCash. True when the
    /// balance was set.
    bool SetCash(double value, float incomeFactor);
    /// Adds `cash` with no factor. A sum that would not be finite is refused with a
    /// logged error. True when the balance was set.
    bool AddCashWithoutFactor(double cash);
    /// Sets the super cash balance. A value below zero (a payment of more than the
    /// balance) is refused with a logged error. True when the balance was set.
    bool SetSuperCash(int value);
    /// Adds `superCash` (negative amounts pay): a gain stops at the largest count an
    /// int holds; a payment of more than the balance is refused with a logged error.
    /// True when the balance was set.
    bool AddSuperCash(int superCash);

    /// Takes `rate` as the idle cash rate when it is not below the current one (the
    /// rate never goes down; a NaN is refused). True when the rate was taken.
    bool RaiseIdleCashRate(double rate);

    /// Cash value of `diamonds` at the last stored exchange rate (0 before any).
    [[nodiscard]] static double ConvertDiamondsToCash(int diamonds);
    /// Stores the exchange rate that a shaft priced `cash` and `superCash` brings:
    /// one diamond is worth cash / superCash. A price of no super cash would make the
    /// rate infinite; it is refused with a logged warning and the last rate stays.
    /// True when the rate was stored.
    static bool StoreExchangeRate(double cash, int superCash, int shaftNumber);

    /// Reads both balances (global) and the idle cash rate of `stageName`. Stored cash
    /// that is infinite or too large reads as kMaxCash; cash that is no number or below
    /// zero, super cash below zero and an idle rate that is not finite read as 0; each
    /// with a warning.
    void Load(std::string_view stageName);
    /// Writes both balances under their global keys (super cash first).
    void SaveBalances() const;
    /// Writes the idle cash rate of `stageName`, and raises the best rate ever
    /// stored when this one is above it.
    void SaveIdleCashRate(std::string_view stageName) const;

    /// Sets the state as if loaded; for tests and tools that start from given values
    /// (`cash` and `idleCashRate` finite, `superCash` not below zero).
    void Restore(double cash, int superCash, double idleCashRate);

private:
    /// The stored cash balance as Load takes it (see there).
    [[nodiscard]] static double ReadStoredCash();

    double m_Cash = 0.0;
    int m_SuperCash = 0;
    double m_IdleCashRate = 0.0;
};

}  // namespace vs
