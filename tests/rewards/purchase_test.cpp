// Real-money purchases as the player meets them: a pack bought, declined or
// cancelled, a transaction delivered twice, a product no row sells, the double
// income bought and restored, and a shop without a catalogue.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/income/CashBoard.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/shop/PurchaseLedger.h"
#include "rewards/shop_world.h"

namespace vs::test {
namespace {

using Purchases = ShopWorld;

TEST_F(Purchases, APackIsCreditedAndSavedTheFrameTheStoreAnswers) {
    GameManager& gm = StartShop();
    // Buy() only sends the request; the store's answer arrives with the next Step(). Everything
    // checked between the two is the pending state.
    Buy("diamonds_500");
    EXPECT_TRUE(IAPMenu::IsPurchasing);
    EXPECT_TRUE(Seams::Get().shop->IsPurchaseInProgress()) << "the hub sees the purchase holding the screen";
    EXPECT_EQ(gm.TotalSuperCash(), 0) << "nothing before the store answers";
    Step();
    EXPECT_EQ(gm.TotalSuperCash(), 500);
    EXPECT_EQ(PrefsExt::GetInt(Key::SUPERCASH), 500) << "backed up at once";
    ASSERT_EQ(store.Unfinished().size(), 0u) << "finished at the store once credited";
    // The ledger keeps the transaction after the store has dropped it, which is how a later
    // delivery of the same purchase is recognised.
    EXPECT_EQ(PurchaseLedger::All().size(), 1u);
    EXPECT_EQ(alerts, std::vector<std::string>{"purchase_succ"});
    EXPECT_EQ(analytics.Count("IAP_SUCCESS"), 1);
    // Gives the diamonds time to finish their flight, so the second look at the total would catch
    // an addition made on landing.
    EngineFixture::Run(1.0);
    EXPECT_FALSE(IAPMenu::IsPurchasing);
    EXPECT_FALSE(menus.purchaseMenu->isShowing()) << "the shop closes as the diamonds fly";
    EXPECT_EQ(gm.TotalSuperCash(), 500) << "the flight shows the diamonds, it does not add them again";
}

// A fixture of its own, because TEST_P needs one that also carries the parameter.
class FailedPurchases : public ShopWorld, public ::testing::WithParamInterface<PurchaseOutcome> {};

TEST_P(FailedPurchases, GrantNothingAndEndThePurchase) {
    GameManager& gm = StartShop();
    // Scripted before the purchase, so that the answer to Buy() is the outcome under test.
    store.ScriptOutcomes({GetParam()});
    Buy("diamonds_80");
    Step();
    EXPECT_EQ(gm.TotalSuperCash(), 0);
    EXPECT_FALSE(IAPMenu::IsPurchasing);
    EXPECT_EQ(alerts, std::vector<std::string>{"purchase_fail"});
    // A failed purchase must leave no trace on either side: nothing the store would still want
    // finished, and no ledger entry for a pack that was never credited.
    EXPECT_TRUE(store.Unfinished().empty());
    EXPECT_TRUE(PurchaseLedger::All().empty());
}

// Both outcomes run through the same checks, so a cancelled purchase raises the same alert as a
// declined one.
INSTANTIATE_TEST_SUITE_P(DeclinedOrCancelled, FailedPurchases,
                         ::testing::Values(PurchaseOutcome::Declined, PurchaseOutcome::Cancelled));

TEST_F(Purchases, ATransactionDeliveredAgainIsCreditedOnce) {
    DeliveringStore redelivering;
    // Takes the place of the fixture's store and has to be installed before StartShop(). The token
    // is declared after the store, so it is destroyed first, while the store still exists.
    SeamToken installed = Services::Install(redelivering);
    GameManager& gm = StartShop();
    const StoreTransaction pack{"t-1", "diamonds_80"};
    // The same id twice in a single poll: the second must already find the first in the ledger,
    // giving 80 diamonds and not 160.
    redelivering.deliveries = {pack, pack};
    Step();
    EXPECT_EQ(gm.TotalSuperCash(), 80);
    // The same transaction after a restart: the ledger was saved with the diamonds.
    ASSERT_EQ(PlayerPrefs::GetString(PurchaseLedger::KEY), R"(["t-1"])");
    redelivering.deliveries = {pack};
    Step();
    EXPECT_EQ(gm.TotalSuperCash(), 80);
    // Two deliveries in the first poll and one in the second make three finishes for a single
    // credit. A duplicate is refused its diamonds, but not its acknowledgement.
    EXPECT_EQ(redelivering.finished, (std::vector<std::string>{"t-1", "t-1", "t-1"}))
        << "each delivery is finished, so the store stops";
}

TEST_F(Purchases, APurchaseOfAnUnknownProductGrantsNothingAndStaysWithTheStore) {
    DeliveringStore redelivering;
    SeamToken installed = Services::Install(redelivering);
    GameManager& gm = StartShop();
    // Opened before the delivery, so that the line logged during Step() is caught.
    log::Capture lines;
    redelivering.deliveries = {{"t-9", "diamonds_9999"}};
    Step();
    EXPECT_EQ(gm.TotalSuperCash(), 0);
    EXPECT_TRUE(lines.Contains("unknown product \"diamonds_9999\""));
    EXPECT_TRUE(redelivering.finished.empty()) << "kept for a game that sells it";
    // An entry here would make a later delivery of t-9 look already credited, and the player would
    // never receive what was paid for.
    EXPECT_FALSE(PurchaseLedger::Contains("t-9"));
}

TEST_F(Purchases, TheDoubleIncomeDoublesBothBoardsOnceAndRestoresWithoutDiamonds) {
    GameManager& gm = StartShop();
    Buy("double_income");
    Step();
    EXPECT_TRUE(SpecialProductItem::IsOwned());
    // Both factors start at 1. The later check expects 2 again, since a second grant would show as
    // another doubling.
    EXPECT_FLOAT_EQ(gm.m_CashIncFactor(), 2.0f);
    EXPECT_FLOAT_EQ(gm.m_IdleCashIncFactor(), 2.0f);
    EXPECT_FALSE(DoubleIncome().m_IAPButton->gameObject().activeSelf());
    EXPECT_TRUE(DoubleIncome().m_HiddenButton->gameObject().activeSelf());
    // A second completion and a restore after the purchase grant nothing more.
    DoubleIncome().OnPurchaseComplete();
    // Drops the alerts of the purchase, so the list below holds only the answer to the restore.
    alerts.clear();
    menus.purchaseMenu->Show();
    ASSERT_TRUE(DoubleIncome().m_RestoreButton->Press());
    Step();
    // The store does own the product, but the game has it already. With nothing new to grant, the
    // restore reports failure.
    EXPECT_EQ(alerts, std::vector<std::string>{"restore_failed"});
    EXPECT_FLOAT_EQ(gm.m_CashIncFactor(), 2.0f);
    EXPECT_EQ(gm.TotalSuperCash(), 0);
}

struct RestoreCase {
    bool bought;     ///< the player bought the double income on another installation
    bool reachable;  ///< the store answers the restore
    const char* alert;
    bool owned;
};

// Carries one row of the table below per run: what the store knows, whether it answers, and what
// the player should then see.
class Restores : public ShopWorld, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(Restores, GrantTheDoubleIncomeOnlyWhenTheStoreSaysItIsOwned) {
    const RestoreCase c = GetParam();
    if (c.bought) {
        // Bought and credited on another installation: the store only remembers it is owned.
        struct Elsewhere final : IPurchaseListener {
            void OnPurchaseComplete(const StoreTransaction&) override {}
            void OnPurchaseFailed(std::string_view, std::string_view) override {}
            void OnRestoreComplete(bool, const std::vector<std::string>&) override {}
        } elsewhere;
        // Runs the whole purchase against the store before the game starts, with a listener that
        // ignores it. The game therefore never sees the completion, and only a restore can reveal
        // the ownership.
        store.Purchase("double_income");
        store.Poll(elsewhere);
        // "test-1" is the id of this store's first transaction. Finishing it takes it off the
        // unfinished list, so it is not left for the game to complete as an ordinary purchase.
        store.FinishTransaction("test-1");
    }
    store.SetRestoreReachable(c.reachable);
    GameManager& gm = StartShop();
    menus.purchaseMenu->Show();
    ASSERT_TRUE(DoubleIncome().m_RestoreButton->Press());
    Step();
    EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
    EXPECT_EQ(SpecialProductItem::IsOwned(), c.owned);
    // The income factor must agree with the ownership flag: 2 when restored, otherwise the
    // untouched 1.
    EXPECT_FLOAT_EQ(gm.m_CashIncFactor(), c.owned ? 2.0f : 1.0f);
    EXPECT_EQ(gm.TotalSuperCash(), 0) << "a restore never brings diamonds";
}

// The last row differs from the first only in reachability: a product that was bought is still not
// granted when the store cannot confirm it.
INSTANTIATE_TEST_SUITE_P(Answers, Restores,
                         ::testing::Values(RestoreCase{true, true, "restore_success", true},
                                           RestoreCase{false, true, "restore_failed", false},
                                           RestoreCase{true, false, "restore_failed", false}));

TEST_F(Purchases, WithoutACatalogueTheShopSaysSoAndSellsNoPacks) {
    SimulatedStore empty{StoreCatalogue{}};
    // Installed before the shop starts, so the rows find no product to take a price from. They
    // stay in the menu with a dash and a disabled button.
    SeamToken installed = Services::Install(empty);
    StartShop();
    menus.purchaseMenu->Show();
    EXPECT_FALSE(Row("diamonds_80").m_IAPButton->interactable());
    EXPECT_EQ(Row("diamonds_80").m_PriceText->text, "-");
    // The note holds two messages at once here, so each is searched for; with a full catalogue the
    // test-store text stands alone and is compared whole.
    EXPECT_NE(menus.purchaseMenu->m_StoreNote->text.find("shop_no_products"), std::string::npos);
    EXPECT_NE(menus.purchaseMenu->m_StoreNote->text.find("shop_test_store"), std::string::npos);
}

TEST_F(Purchases, TheShopShowsTheStorePricesAndNamesTheTestStore) {
    StartShop();
    menus.purchaseMenu->Show();
    // The amount comes from the 0.99 in kTestCatalogue, not from the row itself.
    EXPECT_EQ(Row("diamonds_80").m_PriceText->text, "0.99 USD");
    EXPECT_TRUE(Row("diamonds_80").m_IAPButton->interactable());
    EXPECT_EQ(menus.purchaseMenu->m_StoreNote->text, "shop_test_store");
}

}  // namespace
}  // namespace vs::test
