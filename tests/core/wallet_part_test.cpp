// The wallet part on its own, without a scene: the increase and payment rule,
// the refused amounts, the idle rate that never goes down, the income factor
// from its inputs, and the stored form of balances and exchange rate.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/prefs/PrefsExt.h"
#include "core/wallet/Wallet.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TestRun.h"

namespace vs {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

class WalletPart : public ::testing::Test, public test::TestRun {
protected:
    // Restore puts the balance in place without a factor, so each case starts from exactly the
    // amount named.
    static Wallet WithCash(double cash) {
        Wallet wallet;
        wallet.Restore(cash, 0, 0.0);
        return wallet;
    }
};

// An increase gives balance + (value - balance) * factor: from 100 to 150 at 2 is 100 + 50 * 2 =
// 200. A value at or below the balance is stored as given, so a factor never makes a payment
// cheaper or dearer.
TEST_F(WalletPart, IncreasesTakeTheFactorPaymentsAreExactNonFiniteIsRefused) {
    struct Case {
        const char* name;
        double balance;
        double value;
        float factor;
        bool set;
        double expected;
    };
    // 1.1f widened to double is slightly more than 1.1, so the expected value is built with the
    // same cast. In the capped case 1e308 + 0.5e308 * 2 would be 2e308, beyond the largest double,
    // and the balance stops at kMax.
    const Case cases[] = {
        {"an increase is multiplied", 100, 150, 2.0f, true, 200},
        {"only the difference is multiplied", 100, 110, 3.0f, true, 130},
        {"a payment is exact whatever the factor", 100, 30, 2.0f, true, 30},
        {"an equal value is a payment", 100, 100, 2.0f, true, 100},
        {"a value below zero is paid as given", 100, -20, 2.0f, true, -20},
        {"the float factor is widened, not rounded", 0, 1, 1.1f, true, static_cast<double>(1.1f)},
        {"infinity is refused", 100, kInf, 2.0f, false, 100},
        {"minus infinity is refused", 100, -kInf, 2.0f, false, 100},
        {"NaN is refused", 100, kNaN, 1.0f, false, 100},
        {"an increase past the largest balance stops there", 1e308, 1.5e308, 2.0f, true, kMax},
        {"a balance at the largest stays there", kMax, kMax, 2.0f, true, kMax},
        {"a factor that is not a number is refused", 100, 150, std::numeric_limits<float>::quiet_NaN(), false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wallet wallet = WithCash(c.balance);
        // The result tells whether the value was accepted; a refusal must leave the old balance in
        // place.
        EXPECT_EQ(wallet.SetCash(c.value, c.factor), c.set);
        EXPECT_DOUBLE_EQ(wallet.Cash(), c.expected);
        EXPECT_TRUE(std::isfinite(wallet.Cash())) << "the balance is always a finite amount";
    }
}

// Unlike SetCash, which caps an increase at the largest balance, this refuses a sum that overflows
// and leaves the balance as it was.
TEST_F(WalletPart, AddingWithoutFactorIsExactAndRefusesAnOverflow) {
    Wallet wallet = WithCash(100);
    EXPECT_TRUE(wallet.AddCashWithoutFactor(50));
    EXPECT_TRUE(wallet.AddCashWithoutFactor(-30));
    EXPECT_DOUBLE_EQ(wallet.Cash(), 120);
    Wallet rich = WithCash(std::numeric_limits<double>::max());
    EXPECT_FALSE(rich.AddCashWithoutFactor(std::numeric_limits<double>::max())) << "the sum is infinite";
    EXPECT_FALSE(rich.AddCashWithoutFactor(kNaN));
    EXPECT_EQ(rich.Cash(), std::numeric_limits<double>::max());
}

TEST_F(WalletPart, SuperCashStopsAtTheLargestCountAndNoPaymentTakesMoreThanThereIs) {
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        int balance;
        const char* operation;
        int amount;
        bool set;
        int expected;
    };
    // The extremes guard the int arithmetic: adding at the largest count must not wrap, and the
    // smallest int has no positive counterpart, so a check that negated the amount would overflow.
    const Case cases[] = {
        {"a reward adds", 5, "add", 10, true, 15},
        {"a reward past the largest count stops there", kMaxInt - 5, "add", 10, true, kMaxInt},
        {"at the largest count a reward changes nothing", kMaxInt, "add", kMaxInt, true, kMaxInt},
        {"a payment takes", 10, "add", -3, true, 7},
        {"a payment of everything leaves zero", 10, "add", -10, true, 0},
        {"a payment of more than the balance is refused", 10, "add", -11, false, 10},
        {"the smallest int is refused too", 10, "add", std::numeric_limits<int>::min(), false, 10},
        {"setting a lower balance pays", 10, "set", 4, true, 4},
        {"setting a balance below zero is refused", 10, "set", -1, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wallet wallet;
        wallet.Restore(0.0, c.balance, 0.0);
        // "add" passes a change to the balance, "set" the new balance itself; hence -1 is a
        // payment for one and a refused balance for the other.
        const bool set =
            std::string(c.operation) == "add" ? wallet.AddSuperCash(c.amount) : wallet.SetSuperCash(c.amount);
        EXPECT_EQ(set, c.set);
        EXPECT_EQ(wallet.SuperCash(), c.expected);
    }
    // Adding 11 to the largest int wraps to exactly this value. Loading must turn it into 0 and
    // log it, not carry the debt on.
    PlayerPrefs::SetInt(".supercash", -2147483638);  // what a wrapped balance was stored as
    log::Capture capture;
    Wallet loaded;
    loaded.Load("Country1");
    EXPECT_EQ(loaded.SuperCash(), 0);
    EXPECT_TRUE(capture.Contains("stored super cash -2147483638 is below zero"));
}

TEST_F(WalletPart, IdleRateNeverGoesDown) {
    struct Case {
        double current;
        double offered;
        bool taken;
        double expected;
    };
    // An equal offer counts as taken although the rate does not change; NaN is refused, since a
    // stored NaN would make later comparisons false.
    const Case cases[] = {{0, 3.5, true, 3.5}, {3.5, 2, false, 3.5}, {3.5, 3.5, true, 3.5}, {3.5, kNaN, false, 3.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " offered " + std::to_string(c.offered));
        Wallet wallet;
        wallet.Restore(0, 0, c.current);
        EXPECT_EQ(wallet.RaiseIdleCashRate(c.offered), c.taken);
        EXPECT_EQ(wallet.IdleCashRate(), c.expected);
    }
}

// The promotion adds only its part above 1: 2 + (1.5 - 1) = 2.5, where multiplying would give 3.
TEST_F(WalletPart, IncomeFactorAddsTheWatchAdsPromotionBeyondOne) {
    EXPECT_FLOAT_EQ(Wallet::CashIncomeFactor(1.0f, std::nullopt), 1.0f);
    EXPECT_FLOAT_EQ(Wallet::CashIncomeFactor(2.0f, std::nullopt), 2.0f) << "no boost or no skills: the board alone";
    EXPECT_FLOAT_EQ(Wallet::CashIncomeFactor(2.0f, 1.5f), 2.5f);
    EXPECT_FLOAT_EQ(Wallet::CashIncomeFactor(2.0f, 1.0f), 2.0f) << "a promotion of 1 adds nothing";
}

// Cash and super cash have one key each for the whole game, while the idle rate is kept per stage,
// with the best of all stages beside it under max_idlecash.
TEST_F(WalletPart, BalancesAndIdleRateAreStoredUnderTheGameKeys) {
    Wallet wallet;
    wallet.Restore(1.5e20, 42, 3.5);
    wallet.SaveBalances();
    wallet.SaveIdleCashRate("Country2");
    EXPECT_EQ(PlayerPrefs::GetInt(".supercash"), 42);
    EXPECT_EQ(PlayerPrefs::GetString(".cash"), "1.5E+20");
    EXPECT_EQ(PlayerPrefs::GetString("Country2.idle_cash"), "3.5");
    EXPECT_EQ(PlayerPrefs::GetString("max_idlecash"), "3.5");

    Wallet slower;
    slower.Restore(0, 0, 1.0);
    // Country3 gets its own lower rate of 1, but the shared best is only ever raised, so 3.5 from
    // Country2 remains.
    slower.SaveIdleCashRate("Country3");
    EXPECT_EQ(PlayerPrefs::GetString("Country3.idle_cash"), "1");
    EXPECT_EQ(PlayerPrefs::GetString("max_idlecash"), "3.5") << "the best rate ever stays";

    Wallet loaded;
    loaded.Load("Country2");
    EXPECT_EQ(loaded.Cash(), 1.5e20);
    EXPECT_EQ(loaded.SuperCash(), 42);
    EXPECT_EQ(loaded.IdleCashRate(), 3.5);
    // The same wallet still holds 3.5 from Country2; loading must replace it with 0 and not leave
    // the old stage's rate behind.
    loaded.Load("Country4");
    EXPECT_EQ(loaded.IdleCashRate(), 0.0) << "a stage with no stored rate starts from 0";
}

TEST_F(WalletPart, StoredValuesThatAreNotNumbersLoadAsZero) {
    PlayerPrefs::SetString(".cash", "NaN");
    // An infinite idle rate loads as 0, whereas infinite cash loads as the largest balance. One
    // bad value does not keep the super cash from loading.
    PlayerPrefs::SetString("Country1.idle_cash", "Infinity");
    PlayerPrefs::SetInt(".supercash", 7);
    Wallet wallet;
    wallet.Load("Country1");
    EXPECT_EQ(wallet.Cash(), 0.0);
    EXPECT_EQ(wallet.IdleCashRate(), 0.0);
    EXPECT_EQ(wallet.SuperCash(), 7);
}

TEST_F(WalletPart, StoredCashOutOfRangeLoadsAsTheNearestBalanceWithAWarning) {
    struct Case {
        const char* stored;
        double expected;
        const char* logged;  // nullptr: no line
    };
    // Too large goes to kMax and below zero goes to 0, even when the number itself is out of
    // range, as with -1e309. A value too small for a double counts as no number. The largest
    // double written out in full is a valid balance and must load without a warning.
    const Case cases[] = {
        {"Infinity", kMax, "more than a balance can hold"},
        {"1e309", kMax, "more than a balance can hold"},
        {" 2.5E+400 ", kMax, "more than a balance can hold"},
        {"1.7976931348623157E+308", kMax, nullptr},
        {"NaN", 0.0, "is not a number"},
        {"abc", 0.0, "is not a number"},
        {"-1e308", 0.0, "below zero"},
        {"-1e309", 0.0, "below zero"},
        {"-Infinity", 0.0, "below zero"},
        {"1e-400", 0.0, "is not a number"},
        {"1.5E+20", 1.5e20, nullptr},
        {"", 0.0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetString(".cash", c.stored);
        // A new capture for each case keeps a line logged for one stored text from satisfying the
        // next.
        log::Capture capture;
        Wallet wallet;
        wallet.Load("Country1");
        EXPECT_EQ(wallet.Cash(), c.expected);
        if (c.logged) {
            EXPECT_TRUE(capture.Contains(c.logged));
        } else {
            // Valid and empty values must load silently; any line at all fails the case.
            EXPECT_TRUE(capture.Lines().empty());
        }
    }
}

TEST_F(WalletPart, ExchangeRateIsTheCashPriceOfOneDiamond) {
    EXPECT_EQ(Wallet::ConvertDiamondsToCash(10), 0.0) << "no rate before any shaft was bought";
    // 15000 cash for 150 diamonds gives 15000 / 150 = 100 per diamond, so 10 diamonds convert to
    // 1000. The rate lives in PlayerPrefs, which is why no wallet is needed here.
    EXPECT_TRUE(Wallet::StoreExchangeRate(15000.0, 150, 15));
    EXPECT_EQ(PlayerPrefs::GetString("convert_rate"), "100");
    EXPECT_DOUBLE_EQ(Wallet::ConvertDiamondsToCash(10), 1000.0);
    // A price of 0 diamonds would divide by zero, so nothing is stored and the earlier rate of 100
    // goes on being used.
    EXPECT_FALSE(Wallet::StoreExchangeRate(5000.0, 0, 16)) << "a shaft free in diamonds gives no rate";
    EXPECT_DOUBLE_EQ(Wallet::ConvertDiamondsToCash(10), 1000.0) << "the last rate stays";
}

}  // namespace
}  // namespace vs
