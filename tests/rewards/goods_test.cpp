// Goods bought with diamonds: their prices and what they give, the question
// before paying, and the not-enough dialogs that lead to the right shop.

#include <gtest/gtest.h>

#include <map>

#include "core/income/CashBoard.h"
#include "core/wallet/Wallet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/shop/GoodForCash.h"
#include "rewards/shop/GoodForInvestment.h"
#include "rewards/shop_world.h"

namespace vs::test {
namespace {

/// The goods' texts in English, with capitals to show the brief's lower case.
struct GoodTexts final : ITexts {
    [[nodiscard]] std::string Localize(std::string_view key) const override {
        // The transparent comparison lets find() take the string_view without building a string.
        // The {0} and {1} stay in the texts for the caller to fill in.
        static const std::map<std::string, std::string, std::less<>> english = {
            {"purchase_for", "Buy for "}, {"purchase_cash", "Buy {0} cash?"}, {"purchase_inc", "Income {0} for {1}"},
            {"an_hour", "Hour"},          {"hour", "Hours"},
            {"cash_less", "Not enough cash"}, {"diamond_less", "Not enough diamonds"},
        };
        const auto it = english.find(key);
        // An unknown key comes back as itself, so a test can check which key was asked for, as the
        // shortage test does with "buy_cash".
        return it != english.end() ? it->second : std::string(key);
    }
};

class Goods : public ShopWorld {
protected:
    // Installed before a test starts the shop, so texts made during the start already come from
    // here.
    Goods() { m_Texts = Seams::Get().texts.Install(m_English); }

    /// Starts a game whose diamonds are worth 100 cash each, with `diamonds` to spend,
    /// and opens the store.
    GameManager& Open(int diamonds) {
        // The rate has to be stored before the store is shown, since a good works out its cash at
        // that moment. 1000 cash for 10 diamonds makes 100 each.
        Wallet::StoreExchangeRate(1000.0, 10, 2);
        GameManager& gm = StartShop();
        gm.SetTotalSuperCash(diamonds);
        menus.storeMenu->Show();
        return gm;
    }
    template <typename T>
    T& Good(const char* name) {
        for (T* good : scene().FindObjectsOfType<T>(true)) {
            if (good->gameObject().name == name) return *good;
        }
        ADD_FAILURE() << name;
        // The signature needs a reference even when the name is not found, so the first good of
        // the type is returned after the failure is recorded. This requires at least one such good
        // in the scene.
        return *scene().FindObjectsOfType<T>(true).front();
    }
    PurchaseConfirmDialog& Question() { return *menus.purchaseConfirmDialog; }
    static bool IsOpen(const Component* c) { return c->gameObject().activeSelf(); }

private:
    // Must stay above `m_Texts`: members are destroyed in reverse order, so the token goes while
    // the texts it installed still exist.
    GoodTexts m_English;
    SeamToken m_Texts;
};

TEST_F(Goods, CashIsTheDiamondsAtTheRateAndTheIncomeFactorStillApplies) {
    GameManager& gm = Open(100);
    GoodForCash& cash = Good<GoodForCash>("cash_small");
    ASSERT_EQ(cash.m_Price, 10);
    EXPECT_DOUBLE_EQ(cash.m_CashAmount, 1000.0);
    EXPECT_EQ(cash.m_PriceText->text, "10");
    ASSERT_TRUE(cash.m_PurchaseButton->Press());
    ASSERT_TRUE(IsOpen(&Question()));
    EXPECT_EQ(Question().m_Price->text, "Buy for 10");
    EXPECT_EQ(Question().m_GoodBrief->text, "Buy " + cash.m_Text->text + " cash?");
    EXPECT_EQ(Question().m_GoodIcon->sprite, cash.m_GoodIcon->sprite);
    gm.SetCashIncFactor(2.0f, 60);  // a factor of 2 runs when the cash lands
    ASSERT_TRUE(Question().m_ComfirmButton->Press());
    // The diamonds go and the menus close at once; the cash follows only when the coins have
    // landed.
    EXPECT_EQ(gm.TotalSuperCash(), 90);
    EXPECT_FALSE(IsOpen(&Question()));
    EXPECT_FALSE(menus.storeMenu->isShowing());
    EngineFixture::Run(1.9);  // the coins fly to the cash board; the routine credits them at 1.8 s
    // The good's 1000 is multiplied by the factor running at the landing, 1000 * 2, although the
    // factor was set after the good had been chosen.
    EXPECT_DOUBLE_EQ(gm.TotalCash(), 2000.0);
}

TEST_F(Goods, TheCashAmountIsFixedUntilTheGoodIsShownAgain) {
    Open(100);
    GoodForCash& cash = Good<GoodForCash>("cash_small");
    Wallet::StoreExchangeRate(3000.0, 10, 3);
    // The new rate is worth 300 a diamond, but the open store keeps the old amount, so the player
    // gets the figure on display. Showing the store again gives 10 * 300 = 3000.
    EXPECT_DOUBLE_EQ(cash.m_CashAmount, 1000.0);
    menus.storeMenu->Dismiss();
    menus.storeMenu->Show();
    EXPECT_DOUBLE_EQ(cash.m_CashAmount, 3000.0);
}

TEST_F(Goods, CashWorthNothingCannotBeBought) {
    StartShop();  // no exchange rate yet
    menus.storeMenu->Show();
    EXPECT_FALSE(Good<GoodForCash>("cash_small").m_PurchaseButton->interactable());
}

TEST_F(Goods, AnInvestmentPutsItsTimedFactorOnTheCashBoard) {
    GameManager& gm = Open(100);
    GoodForInvestment& invest = Good<GoodForInvestment>("invest_long");
    ASSERT_EQ(invest.m_CashIncDurationInHours, 4);
    EXPECT_EQ(invest.m_TextForIncFactor->text, "× 2");
    EXPECT_EQ(invest.m_TextForDuration->text, "4 Hours");
    ASSERT_TRUE(invest.m_PurchaseButton->Press());
    // The pattern "Income {0} for {1}" is filled with "× 2" and "4 Hours", and the whole brief is
    // then in lower case, unlike the good's own texts.
    EXPECT_EQ(Question().m_GoodBrief->text, "income × 2 for 4 hours");
    ASSERT_TRUE(Question().m_ComfirmButton->Press());
    EXPECT_EQ(gm.TotalSuperCash(), 100 - invest.m_Price);
    const Increasements* factors = gm.m_CashBoard->GetAllIncreasements();
    ASSERT_NE(factors, nullptr);
    ASSERT_EQ(factors->Count(), 1);
    EXPECT_FLOAT_EQ(factors->datas[0].factor, 2.0f);
    // 4 hours are 14400 s, so 14399 are left right after the purchase.
    EXPECT_EQ(factors->datas[0].remainTime, 4 * 3600 - 1) << "the board counts the first second as it takes it";
    EXPECT_FALSE(factors->datas[0].temp);
    EXPECT_FLOAT_EQ(gm.m_CashIncFactor(), 2.0f);
}

TEST_F(Goods, OneHourReadsAsOneHourAndMoreAsHours) {
    Open(0);
    GoodForInvestment& invest = Good<GoodForInvestment>("invest_short");
    const std::pair<int, const char*> cases[] = {{1, "1 Hour"}, {2, "2 Hours"}, {24, "24 Hours"}};
    for (const auto& [hours, text] : cases) {
        // The fields are changed without showing the good again, so both text methods must work
        // from the current values at each call.
        invest.m_CashIncDurationInHours = hours;
        EXPECT_EQ(invest.DurationText(), text);
    }
    invest.m_CashIncFactor = 1.5f;
    EXPECT_EQ(invest.FactorText(), "× 1.5");
}

TEST_F(Goods, NoSpendsNothingAndTooFewDiamondsLeadToTheDiamondShop) {
    // 15 diamonds lie between the two prices: enough for the cash at 10, too few for the
    // investment at 20.
    GameManager& gm = Open(15);
    GoodForInvestment& invest = Good<GoodForInvestment>("invest_short");  // 20 diamonds
    GoodForCash& cash = Good<GoodForCash>("cash_small");                  // 10 diamonds
    ASSERT_TRUE(cash.m_PurchaseButton->Press());
    ASSERT_TRUE(Question().m_CancelButton->Press());
    ASSERT_TRUE(cash.m_PurchaseButton->Press());
    ASSERT_TRUE(Question().m_Close->Press());
    EXPECT_EQ(gm.TotalSuperCash(), 15);
    EXPECT_FALSE(IsOpen(&Question()));
    EXPECT_TRUE(menus.storeMenu->isShowing());

    // The button still works when the diamonds fall short. The balance is checked on the press,
    // before the question, so the shortage dialog opens in its place.
    ASSERT_TRUE(invest.m_PurchaseButton->Press());
    EXPECT_FALSE(IsOpen(&Question()));
    ASSERT_TRUE(IsOpen(menus.cashLessDialog));
    EXPECT_EQ(menus.cashLessDialog->m_Title->text, "Not enough diamonds");
    ASSERT_TRUE(menus.cashLessDialog->m_Button->Press());
    EXPECT_TRUE(menus.purchaseMenu->isShowing());
    EXPECT_EQ(gm.TotalSuperCash(), 15);
    EXPECT_EQ(gm.m_CashBoard->GetAllIncreasements()->Count(), 0);
}

TEST_F(Goods, TheNotEnoughDialogOfEachShortageOpensItsShop) {
    struct Case {
        CashLessDialog::Shortage shortage;
        const char* title;
        const char* caption;
        const MenuController* shop;
    };
    StartShop();
    // The boost menu and the land and stage locks lack cash; the new-shaft sign's
    // diamonds, the laboratory, statues and the wheel lack diamonds.
    const Case cases[] = {{CashLessDialog::Shortage::Cash, "Not enough cash", "buy_cash", menus.storeMenu},
                          {CashLessDialog::Shortage::Diamonds, "Not enough diamonds", "buy_diamond",
                           menus.purchaseMenu}};
    for (const Case& c : cases) {
        menus.shaftMenu->Show();  // any menu the dialog opens over
        CashLessDialog* dialog = CashLessDialog::Create(c.shortage);
        // Both rows get the same dialog object, so Create must set the title, the caption and the
        // target shop anew for each shortage.
        ASSERT_EQ(dialog, menus.cashLessDialog);
        dialog->Show();
        EXPECT_EQ(dialog->m_Title->text, c.title);
        EXPECT_EQ(dialog->m_Button->gameObject().GetComponentInChildren<Text>(true)->text, c.caption);
        ASSERT_TRUE(dialog->m_Button->Press());
        EXPECT_EQ(MenuController::Current.Get(), c.shop) << c.title;
        EXPECT_FALSE(IsOpen(dialog));
        // Closes the shop that the button opened, so the next row does not begin with it as the
        // current menu.
        MenuController::DismissCurrent();
    }
}

}  // namespace
}  // namespace vs::test
