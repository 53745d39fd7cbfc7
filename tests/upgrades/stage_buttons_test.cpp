// The buttons on the stage: the new-shaft sign, the automation countdown, the
// level button and the growing scroll content.

#include <gtest/gtest.h>

#include "core/seams/Seams.h"
#include "core/util/CashUtil.h"
#include "core/util/ColorUtil.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "upgrades_world.h"

namespace vs::test {
namespace {

// Drives the stage's upgrade buttons through a started game and checks what they show, charge and
// hide. Most tests start a stage with a given number of shafts, change cash or diamonds through
// the game manager or press a button, and read the texts, colours and active flags at once, with
// no frame in between. Those calls must therefore refresh the buttons themselves. The countdown
// tests run engine time instead, and the tutorial test swaps in a recorder for the overlay.
class StageButtons : public UpgradesWorld {};

// Fractions of a second are dropped, so 61.5 gives 01:01, and minutes do not roll over into hours,
// so 3600 gives 60:00.
TEST(CountdownFormat, MinutesAndSecondsWithTwoDigits) {
    const std::pair<float, const char*> cases[] = {{60.0f, "01:00"}, {59.0f, "00:59"}, {1.0f, "00:01"},
                                                   {0.0f, "00:00"}, {61.5f, "01:01"}, {3600.0f, "60:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ButtonAutomatic::FormatCountdown(seconds), text) << seconds;
    }
}

TEST_F(StageButtons, TheCashSignFollowsTheWalletWithColoursAndTheArrow) {
    struct Case {
        const char* name;
        int shafts;
        double cash;
        bool enabled;
        bool arrow;
    };
    // Shaft 1 costs nothing; shaft 2 costs 200 on Country1.
    const Case cases[] = {
        {"no shaft yet", 0, 0.0, true, true},
        {"one shaft, too little cash", 1, 199.0, false, false},
        {"one shaft, exactly the price", 1, 200.0, true, false},
    };
    for (const Case& c : cases) {
        // Only the row without shafts starts guided, and it is also the only row that expects the
        // arrow. The scene builder assigns cashSign again for each started scene, so the sign is
        // read after this call.
        GameManager& gm = StartGame(c.shafts, c.shafts == 0);
        ASSERT_EQ(gm.TotalShaftNumber(), c.shafts) << c.name;
        gm.SetTotalCash(c.cash);
        // The sign prices the shaft to be built next, hence one more than the number that exists.
        const double price = Shaft::CashForNewShaft(c.shafts + 1);
        EXPECT_EQ(cashSign->m_Text->text, CashUtil::CashToString(price)) << c.name;
        EXPECT_EQ(cashSign->m_Button->interactable(), c.enabled) << c.name;
        EXPECT_EQ(cashSign->m_Text->color, c.enabled ? Color::White() : ColorUtil::red) << c.name;
        EXPECT_EQ(cashSign->m_Image->color, c.enabled ? Color::White() : ButtonNewShaft::kDisabledTint) << c.name;
        EXPECT_EQ(cashSign->m_FloatingArrow->activeSelf(), c.arrow) << c.name;
    }
}

TEST_F(StageButtons, BuildingForCashPaysTheExactPrice) {
    GameManager& gm = StartGame(1);
    // Shaft 2 costs 200, so 250 must leave exactly 50; a charge at the price of shaft 3 would show
    // up here.
    gm.SetTotalCash(250.0);
    ASSERT_TRUE(cashSign->m_Button->Press());
    EXPECT_EQ(gm.TotalShaftNumber(), 2);
    EXPECT_DOUBLE_EQ(gm.TotalCash(), 50.0);
    // The sign shows the next shaft at once.
    EXPECT_EQ(cashSign->m_Text->text, CashUtil::CashToString(Shaft::CashForNewShaft(3)));
}

TEST_F(StageButtons, TooLittleCashOnlyAlertsAndTooFewDiamondsOpenTheDiamondShopDialog) {
    GameManager& gm = StartGame(1);
    // Calls the handler directly, because the cash sign's button is not interactable below the
    // price.
    cashSign->UpgradeUsingCash();
    EXPECT_EQ(gm.TotalShaftNumber(), 1);
    EXPECT_EQ(menus.alert->lastMessage(), "Not enough cash!");
    EXPECT_FALSE(Open(menus.cashLessDialog));

    EXPECT_TRUE(diamondSign->m_Button->interactable());  // the diamond sign stays pressable
    EXPECT_EQ(diamondSign->m_Text->color, ColorUtil::red);
    ASSERT_TRUE(diamondSign->m_Button->Press());
    EXPECT_EQ(gm.TotalShaftNumber(), 1);
    EXPECT_TRUE(Open(menus.cashLessDialog));
    EXPECT_EQ(menus.cashLessDialog->m_Title->text, "Not enough diamonds");
    EXPECT_EQ(menus.cashLessDialog->target(), menus.purchaseMenu);

    const int price = Shaft::SupercashForNewShaft(2);
    // Three diamonds above the price, so the remainder of 3 proves that exactly the price was
    // taken.
    gm.SetTotalSuperCash(price + 3);
    EXPECT_EQ(diamondSign->m_Text->color, Color::White());
    ASSERT_TRUE(diamondSign->m_Button->Press());
    EXPECT_EQ(gm.TotalShaftNumber(), 2);
    EXPECT_EQ(gm.TotalSuperCash(), 3);
}

TEST_F(StageButtons, WhileGuidedBothSignsWaitOnceTheFirstShaftExists) {
    GameManager& gm = StartGame(0, true);
    cashSign->UpgradeUsingCash();  // the first shaft is free and allowed
    ASSERT_EQ(gm.TotalShaftNumber(), 1);
    // Plenty of both currencies, so that guided mode is the only thing left that can stop the two
    // purchases below.
    gm.SetTotalCash(1e6);
    gm.SetTotalSuperCash(1000);
    EXPECT_TRUE(ButtonNewShaft::DisableDuringGuide());
    cashSign->UpgradeUsingCash();
    diamondSign->UpgradeUsingSupercash();
    EXPECT_EQ(gm.TotalShaftNumber(), 1);
    EXPECT_EQ(gm.TotalSuperCash(), 1000);
}

TEST_F(StageButtons, TheLastShaftTakesBothSignsAwayAndAFullStageChargesNothing) {
    // One shaft short of the full stage: the press below builds the fifteenth and last.
    GameManager& gm = StartGame(14);
    gm.SetTotalCash(1e18);
    gm.SetTotalSuperCash(1000000);
    EXPECT_TRUE(cashSign->gameObject().activeSelf());
    ASSERT_TRUE(cashSign->m_Button->Press());
    ASSERT_EQ(gm.TotalShaftNumber(), 15);
    EXPECT_FALSE(cashSign->gameObject().activeSelf());
    EXPECT_FALSE(diamondSign->gameObject().activeSelf());

    // A press that still reached a sign (a stale tap, a script) builds and charges nothing.
    const double cash = gm.TotalCash();
    // Capturing starts after the real purchase, so the log line looked for can only come from the
    // two refused calls.
    log::Capture capture;
    cashSign->UpgradeUsingCash();
    diamondSign->UpgradeUsingSupercash();
    EXPECT_EQ(gm.TotalShaftNumber(), 15);
    EXPECT_EQ(gm.TotalCash(), cash);
    EXPECT_EQ(gm.TotalSuperCash(), 1000000);
    EXPECT_TRUE(capture.Contains("nothing is charged"));
    EXPECT_FALSE(Open(menus.cashLessDialog));
}

TEST_F(StageButtons, AStageStartedFullShowsNoSign) {
    StartGame(15);
    EXPECT_FALSE(cashSign->gameObject().activeSelf());
    EXPECT_FALSE(diamondSign->gameObject().activeSelf());
}

TEST_F(StageButtons, AutomationCountsDownFromOneMinuteAndTurnsTheUnitManualAgain) {
    StartGame(1);
    Text& label = *automation->m_CountingDown;
    EXPECT_FALSE(label.gameObject().activeSelf());
    ASSERT_TRUE(automation->m_Button->Press());
    EXPECT_TRUE(target->Automatic());
    EXPECT_FALSE(automation->m_Button->enabled());  // hidden while counting
    // Starts with the text shown right after the press, so an index equals the seconds elapsed:
    // entry 0 is 01:00 and entry 59 is 00:01.
    std::vector<std::string> shown{label.text};
    // Stops after 59 seconds, while the unit must still be automatic; the single second run after
    // the loop is the sixtieth and ends the countdown.
    for (int second = 1; second < 60; ++second) {
        EngineFixture::Run(1.0);
        shown.push_back(label.text);
    }
    EXPECT_EQ(shown.front(), "01:00");
    EXPECT_EQ(shown[1], "00:59");
    EXPECT_EQ(shown.back(), "00:01");
    EXPECT_TRUE(target->Automatic());
    EngineFixture::Run(1.0);
    EXPECT_FALSE(target->Automatic());
    EXPECT_FALSE(label.gameObject().activeSelf());
    EXPECT_TRUE(automation->m_Button->enabled());
}

TEST_F(StageButtons, TheLevelButtonShowsTheLevelAndPointsAtAffordableBoosts) {
    GameManager& gm = StartGame(1);
    EXPECT_EQ(levelButton->m_Text->text, "Lv. 1");  // no model yet
    EXPECT_FALSE(levelButton->m_FloatingArrow->activeSelf());

    auto shaft = MakeShaft(1, 7);
    levelButton->SetUnitModel(shaft.get());
    levelButton->UseShaftBoostMenu();
    EXPECT_EQ(levelButton->m_Text->text, "Lv. 7");
    EXPECT_FALSE(levelButton->m_FloatingArrow->activeSelf());
    // Exactly the price of one boost is enough for the arrow to appear.
    gm.SetTotalCash(shaft->CashForBoost(1));
    EXPECT_TRUE(levelButton->m_FloatingArrow->activeSelf());

    ASSERT_TRUE(levelButton->m_Button->Press());
    EXPECT_TRUE(menus.shaftMenu->isShowing());
    EXPECT_EQ(menus.shaftMenu->Model(), shaft.get());

    shaft->level = shaft->TotalLevels();  // the last level never points
    // With this much cash the price cannot be what keeps the arrow away, which leaves the last
    // level as the reason.
    gm.SetTotalCash(1e300);
    EXPECT_FALSE(levelButton->m_FloatingArrow->activeSelf());

    // The test owns the model through its unique_ptr and the button does not keep it alive, so
    // after this reset the button must report null and fall back to level 1.
    shaft.reset();  // the model goes away with its controller: the button forgets it
    levelButton->UpdateUI();
    EXPECT_EQ(levelButton->Model(), nullptr);
    EXPECT_EQ(levelButton->m_Text->text, "Lv. 1");
}

/// A tutorial overlay that takes a step unless one holds it; a step it takes holds it.
struct StepRecorder : ITutorial {
    [[nodiscard]] bool IsGuideShowing() const override { return busy; }
    bool Show(const GuideItem& item) override {
        // Refuses without recording the key, so the caller learns from the result that the step
        // was not shown and keys lists accepted steps only.
        if (busy) return false;
        keys.push_back(item.msgKey);
        busy = true;
        return true;
    }
    std::vector<std::string> keys;
    bool busy = false;
};

TEST_F(StageButtons, TheFirstBoostsStepWaitsForAFreeOverlayAndShowsOncePerStage) {
    StepRecorder guide;
    // The token is declared after the recorder, so it is destroyed first and the recorder outlives
    // it.
    SeamToken installed = Seams::Get().tutorial.Install(guide);
    GameManager& gm = StartGame(1);
    PrefsWrapper stage = PrefsExt::For("Country1");
    // Must come after StartGame, which stores this flag as true.
    stage.SetBool(Key::SHOW_BOOSTBTNS, false);  // a stage that has not offered its first boost
    levelButton->m_Guide = true;
    auto shaft = MakeShaft(1);
    levelButton->SetUnitModel(shaft.get());

    guide.busy = true;  // another step holds the screen
    gm.SetTotalCash(shaft->CashForBoost(1));
    EXPECT_TRUE(guide.keys.empty());
    EXPECT_FALSE(stage.GetBool(Key::SHOW_BOOSTBTNS)) << "a step not shown is not marked as seen";

    guide.busy = false;
    // A different amount from the one set before, so that the cash really changes.
    gm.SetTotalCash(shaft->CashForBoost(1) * 2);  // the next cash change tries again
    EXPECT_EQ(guide.keys, (std::vector<std::string>{"guide05"}));
    EXPECT_TRUE(stage.GetBool(Key::SHOW_BOOSTBTNS));

    guide.busy = false;  // pressed; the player plays on without boosting
    // The overlay is free and the cash suffices, so only the stored flag can hold back a second
    // step.
    gm.SetTotalCash(shaft->CashForBoost(1) * 3);
    EXPECT_EQ(guide.keys.size(), 1u) << "once per stage";
}

TEST_F(StageButtons, LevelButtonsWaitHiddenUntilTheStageShowsThem) {
    // Writes the stage's settings by hand instead of calling StartGame, which would also store
    // SHOW_BOOSTBTNS as true and so mark the buttons as already offered.
    StoreReturningPlayer();
    PrefsExt::For("Country1").SetInt(Key::SHAFTNUM, 1);
    PrefsExt::For("Country1").SetBool(Key::GUIDEDONE, true);
    GameManager& gm = Start();
    EXPECT_FALSE(levelButton->gameObject().activeSelf());
    ASSERT_EQ(gm.m_BoostButtons.size(), 1u);
    gm.ShowBoostButtons();
    EXPECT_TRUE(levelButton->gameObject().activeSelf());
}

TEST_F(StageButtons, TheScrollContentGrowsByOneShaftHeightPerShaft) {
    GameManager& gm = StartGame(3);
    // The scenery is scaled by 2 vertically, so one shaft takes up twice m_ShaftHeight. With three
    // shafts the scenery sits at -3h, and the fourth moves it to -4h while the content's top edge
    // rises by h.
    const float h = scenery->transform.localScale().y * gm.m_ShaftHeight;
    EXPECT_EQ(extent->grownShafts(), 3);
    EXPECT_FLOAT_EQ(scenery->transform.localPosition().y, -3.0f * h);
    // Read before the fourth shaft, because the check is on the growth and not on the absolute
    // edge.
    const float top = contentRect->offsetMax().y;
    gm.NewShaft(true);
    EXPECT_FLOAT_EQ(contentRect->offsetMax().y, top + h);
    EXPECT_FLOAT_EQ(scenery->transform.localPosition().y, -4.0f * h);
}


TEST_F(StageButtons, AutomationWaitsHiddenUntilTheFirstCashEndsGuidedMode) {
    GameManager& gm = StartGame(1, true);
    EXPECT_FALSE(automation->gameObject().activeSelf());
    gm.AddCash(5.0);  // the first delivery finishes guided mode
    ASSERT_FALSE(gm.IsGuidingMode());
    EXPECT_TRUE(automation->gameObject().activeSelf());
}


TEST_F(StageButtons, AnAutomationButtonHiddenMidCountdownLeavesTheUnitManual) {
    StartGame(1);
    ASSERT_TRUE(automation->m_Button->Press());
    // Five seconds in, the countdown still has 55 to go, so the unit turning manual below is due
    // to the hiding and not to the time running out.
    EngineFixture::Run(5.0);
    automation->gameObject().SetActive(false);  // the countdown routine ends with the object
    EXPECT_FALSE(target->Automatic());
    automation->gameObject().SetActive(true);
    // The press had disabled the button; when the object returns it must be usable again and not
    // stay in its counting state.
    EXPECT_TRUE(automation->m_Button->enabled());
}

}  // namespace
}  // namespace vs::test
