/*
 * Starts the main scene for each test and checks the wallet through GameManager: payments,
 * factors, alerts and the test buttons. Increases are scaled by the board's current factor, while
 * decreases and AddCashWithoutInc are taken as they are. A backup stores the factors, so a test
 * that starts the game more than once must clear them between starts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/game/TestPlusButton.h"
#include "core/prefs/PrefsExt.h"
#include "platform/ui/Button.h"
#include "game_fixture.h"

namespace vs::test {
namespace {

class Wallet : public GameFixture {
protected:
    GameManager& StartWithBalance(double balance) {
        StoreReturningPlayer();
        PrefsExt::For("Country1").SetBool(".finish_guide", true);
        if (GameManager::Instance) {
            engine.LoadScene("Loading");  // a predecessor's last backup stores its factors
            Step();
        }
        // Must come after the old scene has gone, because its last backup would write the factors
        // back and the next case would start with them.
        PlayerPrefs::DeleteKey("cash_board");
        GameManager& gm = StartMainScene();
        SetBalance(gm, balance);
        return gm;
    }
};

TEST_F(Wallet, IncreasesAreMultipliedAndPaymentsAreExact) {
    struct Case {
        float factor;  // 0: no factor on the board
        const char* operation;
        double amount;
        double expected;
    };
    // SetTotalCash scales only the part above the current balance: going from 100 to 110 with
    // factor 3 gives 100 + 10 * 3 = 130, while 30 or an equal 100 is stored exactly.
    const Case cases[] = {
        {2.0f, "AddCash", 50, 200},         {2.0f, "AddCashWithoutInc", 50, 150}, {2.0f, "SetTotalCash", 30, 30},
        {2.0f, "SetTotalCash", 100, 100},   {0.0f, "AddCash", 50, 150},            {0.0f, "SetTotalCash", 130, 130},
        {3.0f, "SetTotalCash", 110, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " with factor " + std::to_string(c.factor));
        GameManager& gm = StartWithBalance(100);
        if (c.factor > 0) gm.SetCashIncFactor(c.factor, 600);
        int changes = 0;
        // Subscribed after the balance is set, so only the operation under test is counted;
        // setting 100 over 100 still raises the event once.
        Subscription token = gm.OnCashChanged.Subscribe([&] { ++changes; });
        const std::string op = c.operation;
        if (op == "AddCash") gm.AddCash(c.amount);
        if (op == "AddCashWithoutInc") gm.AddCashWithoutInc(c.amount);
        if (op == "SetTotalCash") gm.SetTotalCash(c.amount);
        EXPECT_DOUBLE_EQ(gm.TotalCash(), c.expected);
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(Wallet, FactorsOfABoardAddUp) {
    GameManager& gm = StartWithBalance(0);
    EXPECT_FLOAT_EQ(gm.m_CashIncFactor(), 1.0f);
    gm.SetCashIncFactor(2.0f, 600);
    gm.SetCashIncFactor(2.0f, 600);
    EXPECT_FLOAT_EQ(gm.m_CashIncFactor(), 2.0f) << "an equal timed factor is extended, not added";
    gm.SetCashIncFactorForever(3.0f);
    // Timed and permanent factors are summed, 2 + 3 = 5, and the neutral 1 of an empty board is
    // not part of the sum.
    EXPECT_FLOAT_EQ(gm.m_CashIncFactor(), 5.0f);
    gm.SetIdleCashIncFactor(1.0f, 600);
    EXPECT_FLOAT_EQ(gm.m_IdleCashIncFactor(), 1.0f) << "a factor of 1 changes nothing";
    gm.SetIdleCashIncFactorForever(2.5f);
    EXPECT_FLOAT_EQ(gm.m_IdleCashIncFactor(), 2.5f);
}

TEST_F(Wallet, WatchAdsBoostTakesTheSkillsPromotion) {
    GameManager& gm = StartWithBalance(0);
    skills->watchAdsRate = 1.5f;
    gm.SetWatchAdsCashIncreasement(2.0f, 600);
    ASSERT_NE(gm.GetWatchAdsCashIncreasement(), nullptr);
    // The rate 1.5 adds its 0.5 above neutral to the boost: 2 + 0.5 = 2.5, where a product would
    // give 3.
    EXPECT_FLOAT_EQ(gm.m_CashIncFactor(), 2.5f);
    skills->install.Reset();
    // Without the installed skills the same boost reads 2, so the promotion is not fixed when the
    // boost is set.
    EXPECT_FLOAT_EQ(gm.m_CashIncFactor(), 2.0f);
    gm.RemoveCashIncFactor(false);
    EXPECT_EQ(gm.GetWatchAdsCashIncreasement(), nullptr);
    EXPECT_FLOAT_EQ(gm.m_CashIncFactor(), 1.0f);
}

TEST_F(Wallet, TimedFactorsRunOutOnTheSecondTimer) {
    GameManager& gm = StartWithBalance(0);
    gm.SetCashIncFactor(2.0f, 3);
    EXPECT_FLOAT_EQ(gm.m_CashIncFactor(), 2.0f);
    EngineFixture::Run(4.0, 10.0);
    EXPECT_FLOAT_EQ(gm.m_CashIncFactor(), 1.0f);
}

TEST_F(Wallet, FirstCashEndsGuidedModeBeforeItIsAdded) {
    // Not StartWithBalance: that stores the guide as finished, and the stage would not start
    // guided.
    GameManager& gm = StartMainScene();
    ASSERT_TRUE(gm.IsGuidingMode());
    gm.SetCashIncFactor(2.0f, 600);
    // Starts as true so that the check fails if the event never comes.
    bool guidedWhenPaid = true;
    Subscription token = gm.OnCashChanged.Subscribe([&] { guidedWhenPaid = gm.IsGuidingMode(); });
    gm.AddCash(10);
    EXPECT_FALSE(guidedWhenPaid);
    EXPECT_TRUE(skills->autowork);
    EXPECT_TRUE(gm.m_ScrollView->enabled());
    EXPECT_DOUBLE_EQ(gm.TotalCash(), 20);
}

TEST_F(Wallet, SuperCashAndNonFiniteAmounts) {
    GameManager& gm = StartWithBalance(100);
    gm.AddSuperCash(5);
    gm.SetTotalSuperCash(gm.TotalSuperCash() - 2);
    EXPECT_EQ(gm.TotalSuperCash(), 3);
    gm.SetTotalCash(std::numeric_limits<double>::infinity());
    gm.SetTotalCash(std::numeric_limits<double>::quiet_NaN());
    gm.AddCashWithoutInc(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(gm.TotalCash(), 100) << "a balance that is not a number would be lost for good";
}

TEST_F(Wallet, AnIncreaseThatOverflowsStopsAtTheLargestBalanceAndSurvivesARestart) {
    GameManager& gm = StartWithBalance(1e308);
    gm.SetCashIncFactor(2.0f, 600);
    // The rise of 0.5e308 doubled is 1e308, and 1e308 + 1e308 passes the largest double, about
    // 1.798e308, so the balance is capped there.
    gm.SetTotalCash(1.5e308);  // finite, but doubled on top of the balance it is not
    EXPECT_EQ(gm.TotalCash(), std::numeric_limits<double>::max());
    gm.Backup(false, false);
    // All 17 digits are needed: rounded to 15, the text would be 1.79769313486232E+308, which is
    // above the largest double and could not be read back as a finite balance.
    EXPECT_EQ(PlayerPrefs::GetString(".cash"), "1.7976931348623157E+308");

    engine.LoadScene("Loading");
    Step();
    EXPECT_EQ(StartMainScene().TotalCash(), std::numeric_limits<double>::max()) << "the balance is never lost";
}

TEST_F(Wallet, TestButtonOnlyInADevelopmentBuild) {
    if (BuildFlags::IsDevelopmentBuildOption()) GTEST_SKIP() << "this build is a development build";
    GameManager& gm = StartWithBalance(7);
    gm.TestAddCash();
    EXPECT_DOUBLE_EQ(gm.TotalCash(), 7);
    BuildFlags::SetDevelopmentBuild(true);
    gm.TestAddCash();
    EXPECT_DOUBLE_EQ(gm.TotalCash(), 70);
}

TEST_F(Wallet, NotEnoughCashRaisesTheAlert) {
    GameManager& gm = StartWithBalance(0);
    // The brackets show that the alert's key went through the installed texts. Declared before the
    // token, the object outlives its own installation.
    struct BracketedTexts : ITexts {
        [[nodiscard]] std::string Localize(std::string_view key) const override { return "[" + std::string(key) + "]"; }
    } texts;
    SeamToken installed = Seams::Get().texts.Install(texts);
    std::vector<std::string> alerts;
    gm.ShowNoEnoughCash();  // nobody listens: nothing happens
    Subscription token = gm.OnAlert.Subscribe([&](std::string text) { alerts.push_back(text); });
    gm.ShowNoEnoughCash();
    EXPECT_EQ(alerts, std::vector<std::string>{"[no_enough_cash]"});
}

TEST_F(Wallet, TestPlusButtonHidesInAReleaseRunAndMultipliesInADevelopmentRun) {
    if (BuildFlags::IsDevelopmentBuildOption()) GTEST_SKIP() << "this build is a development build";
    GameManager& gm = StartWithBalance(3);
    GameObject& release = engine.ActiveScene().CreateGameObject("TestPlus");
    release.AddComponent<Button>();
    release.AddComponent<TestPlusButton>();
    Step();
    EXPECT_FALSE(release.activeSelf());

    // The first object has already hidden itself, so the development run needs a new one, created
    // after the flag is switched on.
    BuildFlags::SetDevelopmentBuild(true);
    GameObject& dev = engine.ActiveScene().CreateGameObject("TestPlusDev");
    Button& button = dev.AddComponent<Button>();
    dev.AddComponent<TestPlusButton>();
    Step();
    ASSERT_TRUE(dev.activeSelf());
    button.onClick.Invoke();
    EXPECT_DOUBLE_EQ(gm.TotalCash(), 30);
}

}  // namespace
}  // namespace vs::test
