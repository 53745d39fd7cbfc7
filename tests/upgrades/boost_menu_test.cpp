// The boost menu: the switch, the price and caption, the reward bar, the
// purchase with its reward, the cash-less dialog and the interstitial.

#include <gtest/gtest.h>

#include "core/util/CashUtil.h"
#include "core/util/ColorUtil.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "production/model/ShaftData.h"
#include "upgrades/BoostItemController.h"
#include "upgrades/CustomSlider.h"
#include "upgrades/RewardCollectEffect.h"
#include "upgrades_world.h"

namespace vs::test {
namespace {

// Drives the shaft boost menu from the switch to the payout. The switch value is snapped to one of
// three positions, the position decides how many levels to buy, and these give the caption, the
// price and its colour. A press buys the levels through GameManager's cash, while a diamond reward
// flies for a while and is credited only when its routine ends. The tests therefore run engine
// time between a purchase and the check of the diamonds. The closing tests also count how often
// dismissing the menu opens the interstitial.
class BoostMenu : public UpgradesWorld {
protected:
    ShaftBoostMenu& Menu() { return *menus.shaftMenu; }
    Slider& Switch() { return *Menu().m_Switch; }
    std::string Caption() { return Menu().m_BoostButton->gameObject().GetComponentInChildren<Text>(true)->text; }
    // A failed ASSERT in this helper only returns from the helper, so the calling test carries on
    // with its next line.
    void Press() { ASSERT_TRUE(Menu().m_BoostButton->Press()); }
};

TEST(CustomSliderSnap, ValuesSnapToTheThreePositions) {
    // The pairs sit on both sides of each bound: 0.39 falls to 0 and 0.4 already goes to the
    // middle, while 0.9 still belongs to the middle and 0.91 goes to 1.
    const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {0.39f, 0.0f}, {0.4f, 0.5f}, {0.5f, 0.5f},
                                             {0.9f, 0.5f}, {0.91f, 1.0f}, {1.0f, 1.0f}};
    for (const auto& [value, snapped] : cases) {
        EXPECT_EQ(CustomSlider::Snap(value), snapped) << value;
    }
}

TEST_F(BoostMenu, TheSwitchSnapsAndChoosesOneTenOrTheAffordableLevels) {
    GameManager& gm = StartGame();
    auto shaft = MakeShaft(1);
    gm.SetTotalCash(shaft->CashForBoost(3) + 1.0);  // exactly three levels affordable
    Menu().Show(shaft.get());
    struct Case {
        float dragged;
        float snapped;
        int levels;
    };
    // Ten stays ten although the wallet pays for three, since only the last position looks at the
    // cash. The closing 0.2 goes back from three levels to one, so a stale count would be noticed.
    const Case cases[] = {{0.39f, 0.0f, 1}, {0.4f, 0.5f, 10}, {0.91f, 1.0f, 3}, {0.2f, 0.0f, 1}};
    for (const Case& c : cases) {
        Switch().SetValue(c.dragged);
        Step();
        // Exact comparison is fine for these floats, because 0, 0.5 and 1 have exact binary forms.
        EXPECT_EQ(Switch().value(), c.snapped) << c.dragged;
        EXPECT_EQ(Menu().m_LevelsToBoost, c.levels) << c.dragged;
        EXPECT_EQ(Caption(), "Boost ×" + std::to_string(c.levels)) << c.dragged;
    }
}

TEST_F(BoostMenu, PricesTheWalletCannotPayAreRed) {
    GameManager& gm = StartGame();
    auto shaft = MakeShaft(1);
    // The wallet holds exactly the price of one level, so this also fixes that an equal balance
    // counts as enough.
    gm.SetTotalCash(shaft->CashForBoost(1));
    Menu().Show(shaft.get());
    EXPECT_EQ(Menu().m_CashForBoost->color, Color::White());
    Switch().SetValue(0.5f);  // ten levels
    // No frame is run after SetValue, so the colour and the price have to change within that call,
    // and in the same way within SetTotalCash below.
    EXPECT_EQ(Menu().m_CashForBoost->color, ColorUtil::red);
    EXPECT_EQ(Menu().m_CashForBoost->text, CashUtil::CashToString(shaft->CashForBoost(10)));
    gm.SetTotalCash(shaft->CashForBoost(10));  // the menu follows the wallet
    EXPECT_EQ(Menu().m_CashForBoost->color, Color::White());
}

TEST_F(BoostMenu, NoAffordableLevelShowsZeroInWhiteAndOpensTheCashLessDialog) {
    StartGame();
    auto shaft = MakeShaft(1);
    // The switch is moved before the menu opens, so Show must work out the levels from the
    // position it finds.
    Switch().SetValue(1.0f);
    Menu().Show(shaft.get());
    EXPECT_EQ(Menu().m_LevelsToBoost, 0);
    EXPECT_EQ(Caption(), "Boost ×0");
    EXPECT_EQ(Menu().m_CashForBoost->text, CashUtil::CashToString(0.0));
    // Zero levels cost 0, which any wallet can pay, so the price is not red; the press is still
    // refused because there is nothing to buy.
    EXPECT_EQ(Menu().m_CashForBoost->color, Color::White());
    Press();
    EXPECT_EQ(shaft->level, 1);
    EXPECT_TRUE(Open(menus.cashLessDialog));
    EXPECT_EQ(menus.cashLessDialog->m_Title->text, "Not enough cash");
    EXPECT_EQ(menus.cashLessDialog->target(), menus.storeMenu);
    EXPECT_TRUE(Menu().isShowing());  // the dialog opens over the menu
    ASSERT_TRUE(menus.cashLessDialog->m_Button->Press());
    EXPECT_TRUE(menus.storeMenu->isShowing());  // the store replaces menu and dialog
    EXPECT_FALSE(Open(menus.cashLessDialog));
    EXPECT_FALSE(Open(&Menu()));
}

TEST_F(BoostMenu, TenLevelsFrom195BuyFivePayTheirPriceAndTheRewardFliesIn) {
    GameManager& gm = StartGame();
    // The reward of level 160 counts as already given, so the five levels up to 200 bring only the
    // one for level 200.
    auto shaft = MakeShaft(1, 195, 160);
    const double priceOfFive = shaft->CashForBoost(5);
    ASSERT_EQ(shaft->CashForBoost(10), priceOfFive);
    // With three times the price in the wallet, the last level is what limits the purchase, not
    // the cash.
    gm.SetTotalCash(priceOfFive * 3.0);
    const double before = gm.TotalCash();
    const int diamonds = gm.TotalSuperCash();
    Switch().SetValue(0.5f);
    Menu().Show(shaft.get());
    Press();
    EXPECT_EQ(shaft->level, 200);
    EXPECT_DOUBLE_EQ(gm.TotalCash(), before - priceOfFive);
    EXPECT_EQ(gm.TotalSuperCash(), diamonds);  // still flying
    EXPECT_TRUE(Menu().m_CollectButton->isCollecting());
    // The two runs bracket the landing: after 1.7 seconds the diamonds are still out, after 1.9
    // they are in.
    EngineFixture::Run(1.7);
    EXPECT_EQ(gm.TotalSuperCash(), diamonds);
    EngineFixture::Run(0.2);
    EXPECT_EQ(gm.TotalSuperCash(), diamonds + 30);
    EXPECT_FALSE(Menu().m_CollectButton->isCollecting());
    // At the last level the menu empties the price and the bar is full.
    EXPECT_EQ(Menu().m_CashForBoost->text, "");
    EXPECT_EQ(Menu().m_ProgressBar->value(), 1.0f);
    Press();
    EXPECT_EQ(menus.alert->lastMessage(), "Max level reached!");
}

TEST_F(BoostMenu, ARewardInFlightIsCreditedOnceWhenItsRoutineEndsAlsoIfTheMenuClosesMidFlight) {
    GameManager& gm = StartGame();
    // One level takes the shaft from 19 to 20, a rewarded level worth 10 diamonds.
    auto shaft = MakeShaft(1, 19, 10);
    gm.SetTotalCash(shaft->CashForBoost(1));
    const int diamonds = gm.TotalSuperCash();
    Menu().Show(shaft.get());
    Press();
    EngineFixture::Run(0.5);
    Menu().Dismiss();
    EXPECT_EQ(gm.TotalSuperCash(), diamonds) << "still flying: the routine runs on the effects layer";
    // Together with the 0.5 seconds before closing this makes 1.9 seconds, the time by which a
    // flight has landed.
    EngineFixture::Run(1.4);
    EXPECT_EQ(gm.TotalSuperCash(), diamonds + 10);
    EngineFixture::Run(2.0);
    EXPECT_EQ(gm.TotalSuperCash(), diamonds + 10);  // once only
}

TEST_F(BoostMenu, ARewardInFlightLandsBeforeThePauseOrQuitBackupStoresTheBalance) {
    const std::pair<const char*, void (*)(GameManager&)> cases[] = {
        {"pause", [](GameManager& gm) { gm.OnApplicationPause(true); }},
        {"quit", [](GameManager& gm) { gm.OnApplicationQuit(); }},
    };
    for (const auto& [name, leave] : cases) {
        SCOPED_TRACE(name);
        // Each round starts a new game and reads its diamonds afresh, so the pause case leaves
        // nothing that the quit case relies on.
        GameManager& gm = StartGame();
        auto shaft = MakeShaft(1, 19, 10);
        gm.SetTotalCash(shaft->CashForBoost(1));
        const int diamonds = gm.TotalSuperCash();
        Menu().Show(shaft.get());
        Press();
        ASSERT_TRUE(Menu().m_CollectButton->isCollecting());
        leave(gm);
        // Reads the stored value and not the one in memory: a reward credited after the backup was
        // written would be missing here.
        EXPECT_EQ(PrefsExt::GetInt(Key::SUPERCASH), diamonds + 10) << "the backup stores the reward";
        EXPECT_FALSE(Menu().m_CollectButton->isCollecting());
        // Runs past the normal end of the flight, where a routine that was not stopped would pay a
        // second time.
        EngineFixture::Run(2.0);
        EXPECT_EQ(gm.TotalSuperCash(), diamonds + 10) << "once only";
        Menu().Dismiss();
    }
}

TEST_F(BoostMenu, ARewardWithoutABoostMenuOpenIsCreditedAtOnce) {
    GameManager& gm = StartGame();
    const int diamonds = gm.TotalSuperCash();
    BoostMenuController::RewardOnBoost(7);
    EXPECT_EQ(gm.TotalSuperCash(), diamonds + 7);
}

TEST_F(BoostMenu, ProgressAtLevel25AfterTheReward20) {
    StartGame();
    auto shaft = MakeShaft(1, 25, 20);
    Menu().Show(shaft.get());
    // The bar spans the stretch from the last reward to the next, 20 to 40, so level 25 stands at
    // (25 - 20) / (40 - 20) = 0.25.
    EXPECT_FLOAT_EQ(Menu().m_ProgressBar->value(), 0.25f);
    EXPECT_EQ(Menu().m_RewardDiamonds->text, "+10");
    EXPECT_EQ(Menu().m_ProgressBrief->text, "Next reward at level 40");
    EXPECT_EQ(Menu().m_Title->text, "Shaft 1 · Lv. 25");
}

TEST_F(BoostMenu, RowsShowTheFiguresNowAndTheGain) {
    StartGame();
    auto shaft = MakeShaft(1);
    Switch().SetValue(0.5f);
    Menu().Show(shaft.get());
    const auto now = shaft->GetDataAs<ShaftData>(1);
    // Ten levels on top of level 1 make 11, and the gain is the difference between the figures of
    // these two levels.
    const auto next = shaft->GetDataAs<ShaftData>(11);
    const auto& rows = Menu().m_Items;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1]->m_Current->text, std::to_string(now->number));
    EXPECT_EQ(rows[1]->m_Addition->text, "+" + std::to_string(next->number - now->number));
    EXPECT_EQ(rows[2]->m_Current->text, CashUtil::CashToString(now->capability));
    EXPECT_EQ(rows[3]->m_Current->text, CashUtil::CashToString(now->capability / now->time) + "/sec");
    // The unit goes on the value now only, never on the gain.
    EXPECT_EQ(rows[0]->m_Addition->text.find("/sec"), std::string::npos);
}

TEST_F(BoostMenu, EveryFourthClosingShowsTheInterstitialButNotWhileGuided) {
    for (const bool guided : {false, true}) {
        GameManager& gm = StartGame(1, guided);
        ASSERT_EQ(gm.IsGuidingMode(), guided);
        auto shaft = MakeShaft(1);
        InterstitialOverlay& overlay = *menus.interstitial;
        std::vector<int> shownAt;
        for (int closing = 1; closing <= 8; ++closing) {
            const int before = overlay.timesOpened();
            Menu().Show(shaft.get());
            Menu().Dismiss();
            if (overlay.timesOpened() > before) {
                shownAt.push_back(closing);
                // Closed again so that the next round starts without an advertisement on screen.
                overlay.Close();
            }
        }
        EXPECT_EQ(shownAt, guided ? std::vector<int>{} : std::vector<int>({4, 8})) << "guided " << guided;
        // The counter goes from 1 to 9 over eight closings, one step each. While the game is
        // guided it ends at 1, so those closings do not bring the first interstitial nearer.
        EXPECT_EQ(Menu().m_TriggerTime, guided ? 1 : 9);
    }
}


TEST_F(BoostMenu, ASecondRewardStartedInFlightDoesNotReplaceTheFirst) {
    GameManager& gm = StartGame();
    auto shaft = MakeShaft(1);
    Menu().Show(shaft.get());
    const int diamonds = gm.TotalSuperCash();
    Menu().RewardAndShowEffect(5);
    EngineFixture::Run(0.5);
    Menu().RewardAndShowEffect(7);
    EXPECT_EQ(gm.TotalSuperCash(), diamonds);
    // The first reward is now 1.9 seconds old and has landed, the second only 1.4 and still flies.
    // Another 0.6 seconds bring the second to 2.0, and the sum to 5 + 7 = 12.
    EngineFixture::Run(1.4);
    EXPECT_EQ(gm.TotalSuperCash(), diamonds + 5) << "each reward lands at the end of its own routine";
    EngineFixture::Run(0.6);
    EXPECT_EQ(gm.TotalSuperCash(), diamonds + 12);
}

}  // namespace
}  // namespace vs::test
