// The rule of buying levels, without a menu or a scene: the levels a choice
// stands for, the quote, and what a purchase changes and in which order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/prefs/PrefsExt.h"
#include "production/model/ProductionContext.h"
#include "production/model/Shaft.h"
#include "support/UnitModels.h"
#include "support/TestRun.h"
#include "upgrades/BoostPurchase.h"

namespace vs {
namespace {

// Shaft 1 of stage 0 (level n costs 10 n).
using test::ShaftAt;

/// Pays out of the context's balance and writes down what the purchase did,
/// with the unit's level at that moment.
struct RecordingWallet final : IBoostWallet {
    // Keeps references to both, so the context and the unit must outlive the wallet; in return the
    // log sees the unit's level as it changes during the purchase.
    RecordingWallet(DefaultProductionContext& c, const Base& u) : context(c), unit(u) {}
    void Pay(double price) override {
        context.totalCash -= price;
        // The cast drops any fraction to give a plain number in the log, so the purchase cases
        // that reach this line use whole prices.
        log.push_back("pay " + std::to_string(static_cast<long long>(price)) + " at " + std::to_string(unit.level));
    }
    // Only logs the reward and leaves the context's superCash alone, which lets the test show that
    // the purchase does not credit it by itself.
    void Reward(int superCash) override {
        log.push_back("reward " + std::to_string(superCash) + " at " + std::to_string(unit.level));
    }
    void UpdateIdleCashRate() override { log.push_back("idle at " + std::to_string(unit.level)); }

    DefaultProductionContext& context;
    const Base& unit;
    // One list for all three calls, so comparing it checks the order of the calls as well as their
    // values.
    std::vector<std::string> log;
};

class BoostPurchaseRule : public ::testing::Test, public test::TestRun {
protected:
    DefaultProductionContext context;
    // Declared after the context because it is built from it; members are destroyed in reverse
    // order, so the scope ends while the context still exists.
    ScopedProductionContext scope{context};
};

TEST_F(BoostPurchaseRule, ChoicesAndQuotes) {
    auto shaft = ShaftAt(1);
    context.totalCash = 90;  // 20 + 30 + 40: three levels
    EXPECT_EQ(BoostPurchase::LevelsFor(*shaft, BoostAmount::One), 1);
    EXPECT_EQ(BoostPurchase::LevelsFor(*shaft, BoostAmount::Ten), 10);
    EXPECT_EQ(BoostPurchase::LevelsFor(*shaft, BoostAmount::Affordable), 3);

    struct Case {
        const char* name;
        int level;
        int levels;
        float costDown;
        double price;
        bool affordable;
        bool atMax;
    };
    // The balance stays at 90 for all rows. From level 1, four levels cost 20 + 30 + 40 + 50 =
    // 140, or 70 at half price. From 198 only levels 199 and 200 are left, hence 1990 + 2000.
    const Case cases[] = {
        {"exactly the balance", 1, 3, 1.0f, 90, true, false},
        {"one level more than the balance", 1, 4, 1.0f, 90 + 50, false, false},
        {"the cost-down skill halves the price", 1, 4, 0.5f, 70, true, false},
        {"no level costs nothing and counts as affordable", 1, 0, 1.0f, 0, true, false},
        {"ten levels near the end are cut at the last level", 198, 10, 1.0f, 1990 + 2000, false, false},
        {"nothing to buy at the last level", 200, 1, 1.0f, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        context.costDownRate = c.costDown;
        const BoostQuote quote = BoostPurchase::Quote(*ShaftAt(c.level), c.levels);
        // The quote repeats the number asked for, even where the price covers fewer: the row from
        // level 198 reports ten levels but charges for two.
        EXPECT_EQ(quote.levels, c.levels);
        EXPECT_DOUBLE_EQ(quote.price, c.price);
        EXPECT_EQ(quote.affordable, c.affordable);
        EXPECT_EQ(quote.atMaxLevel, c.atMax);
    }
}

TEST_F(BoostPurchaseRule, APurchaseRaisesRewardsThenPaysThePriceBeforeTheRiseThenUpdatesTheIdleRate) {
    struct Case {
        const char* name;
        int level;
        int levels;
        double cash;
        BoostResult result;
        int levelAfter;
        std::vector<std::string> log;
    };
    using Log = std::vector<std::string>;
    // The level in each entry shows that the rise comes before the payment, while the price is the
    // one from before it: from level 1 it is 20, whereas asking again at level 2 would give 30.
    // From 195 the five levels cost 1960 + 1970 + 1980 + 1990 + 2000 = 9900. Refused purchases
    // leave the level alone and the log empty.
    const Case cases[] = {
        {"one level, exact price", 1, 1, 20, BoostResult::Bought, 2, Log{"pay 20 at 2", "idle at 2"}},
        {"onto a rewarded level", 19, 1, 200, BoostResult::Bought, 20,
         Log{"reward 10 at 20", "pay 200 at 20", "idle at 20"}},
        {"ten from 195 buy five", 195, 10, 1e6, BoostResult::Bought, 200,
         Log{"reward 30 at 200", "pay 9900 at 200", "idle at 200"}},
        {"a cent short", 1, 1, 19.99, BoostResult::NotAffordable, 1, Log{}},
        {"no level asked for", 1, 0, 1e6, BoostResult::NotAffordable, 1, Log{}},
        {"at the last level", 200, 1, 1e6, BoostResult::AtMaxLevel, 200, Log{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cash and diamonds are set anew for each row, since the wallet takes its payments out of
        // this shared context.
        context.totalCash = c.cash;
        context.superCash = 0;
        auto shaft = ShaftAt(c.level);
        RecordingWallet wallet(context, *shaft);
        EXPECT_EQ(BoostPurchase::Buy(*shaft, c.levels, wallet), c.result);
        EXPECT_EQ(shaft->level, c.levelAfter);
        EXPECT_EQ(wallet.log, c.log);
        EXPECT_EQ(context.superCash, 0) << "the rewards go to the wallet, not to the context below";
        EXPECT_EQ(&CurrentProductionContext(), &context) << "the purchase's context ends with it";
    }
}

}  // namespace
}  // namespace vs
