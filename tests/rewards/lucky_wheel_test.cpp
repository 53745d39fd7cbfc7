// The lucky wheel: its daily allowance and prices, the prizes and their doubling,
// and what a spin without the money does.

#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "rewards/ads/CombineRewardedVideoButton.h"
#include "rewards/wheel/LuckyWheelController.h"
#include "rewards/wheel/WheelAdsMenuController.h"
#include "rewards/wheel/WheelRules.h"
#include "rewards_fixture.h"
#include "ui/menu/MenuController.h"

namespace vs::test {
namespace {

// The rules take the time as an argument, so this value alone decides the day they see. The style
// test needs a date outside its list of super wheel days, and the 22nd falls between 20 and 23.
const DateTime kNoon = DateTime::FromCivil(2026, 12, 22, 12, 0, 0);  // the 22nd: a normal wheel's day

TEST(WheelRules, TheAllowanceResetsOnANewCalendarDayAndAStoredValueThatCannotBeTrueGivesNoExtraSpin) {
    struct Case {
        const char* name;
        std::optional<DateTime> date;
        int times;
        bool newDay;
        int remaining;
    };
    // The start of the day, from which the offsets below are counted: 86399 seconds later is still
    // the 22nd, 86400 is the 23rd.
    const DateTime today = kNoon.Date();
    const Case cases[] = {
        {"first opening ever", std::nullopt, 0, true, 10},
        {"same day keeps what is left", today, 3, false, 3},
        {"the last spin of the day used", today, 0, false, 0},
        {"yesterday's allowance", today.AddSeconds(-86400), 0, true, 10},
        {"a day in the future counts as none", today.AddSeconds(86400 * 30), 0, true, 10},
        {"a count above a day's is no spin", today, 99, false, 0},
        {"a negative count is no spin", today, -4, false, 0},
    };
    for (const Case& c : cases) {
        // The stored count matters only while the stored date is today. Today with 3 gives 3, and
        // today with 99 or -4 gives 0, while yesterday with 0 gives 10 because the count is then
        // replaced.
        const wheel::Allowance a = wheel::Open(c.date, c.times, 0, kNoon, true, false);
        EXPECT_EQ(a.newDay, c.newDay) << c.name;
        EXPECT_EQ(a.remaining, c.remaining) << c.name;
        // A new day must also bring the date back to today. If the date 30 days ahead were kept,
        // the next opening would find it in the future again and hand out ten more spins.
        if (a.newDay) {
            EXPECT_EQ(a.date, today) << c.name;
        }
    }
    // Just before midnight it is still the same day; just after, a new one.
    EXPECT_FALSE(wheel::Open(today, 2, 0, today.AddSeconds(86399), true, false).newDay);
    EXPECT_TRUE(wheel::Open(today, 2, 0, today.AddSeconds(86400), true, false).newDay);
}

TEST(WheelRules, PricesRiseWithEverySpinOfTheDayAndTheStyleFollowsTheDayAndTheGuide) {
    // The argument is the number of spins left, not the number already made: 10 left is the first
    // spin at 10 units, 9 left the second at 15, 1 left the tenth at 100. With 0 left the last
    // price still stands.
    EXPECT_EQ(wheel::PriceUnits(10), 10);
    EXPECT_EQ(wheel::PriceUnits(9), 15);
    EXPECT_EQ(wheel::PriceUnits(1), 100);
    EXPECT_EQ(wheel::PriceUnits(0), 100);
    // Counts outside 0 to 10 give a result that tests false instead of the nearest price.
    EXPECT_FALSE(wheel::PriceUnits(11));
    EXPECT_FALSE(wheel::PriceUnits(-1));
    for (int day : {2, 6, 9, 13, 16, 20, 23, 27, 30}) {
        EXPECT_EQ(wheel::StyleFor(DateTime::FromCivil(2026, 12, day), true, false), wheel::kSuperWheel) << day;
    }
    EXPECT_EQ(wheel::StyleFor(kNoon, true, false), wheel::kNormalWheel);
    // Both guide flags override the calendar: the same noon gives the normal wheel one line above.
    EXPECT_EQ(wheel::StyleFor(kNoon, false, false), wheel::kSuperWheel) << "until the wheel's guide is done";
    EXPECT_EQ(wheel::StyleFor(kNoon, true, true), wheel::kSuperWheel) << "while guiding";
    // The angles fit sectors of 36 degrees: 126 / 36 = 3.5 lies in the middle of sector 3, -234 +
    // 360 is the same 126, and 359.9 still belongs to sector 9 without wrapping to 0.
    EXPECT_EQ(wheel::SectorAt(126.0f), 3);
    EXPECT_EQ(wheel::SectorAt(-234.0f), 3);
    EXPECT_EQ(wheel::SectorAt(359.9f), 9);
}

class Wheel : public ::testing::Test, public RewardsScene {
protected:
    // Converts prices and cash prizes alike: a first spin of 10 units costs 10,000 cash on the
    // normal wheel, and a prize worth 10 diamonds pays 10,000.
    static constexpr double kRate = 1000.0;  // cash per diamond

    Wheel() {
        // The balances are stored before Start() loads the scene, so the game begins with them.
        // Ten spins cost at most 10 * 100 * 1000 = 1,000,000 cash, so 1e9 never runs short by
        // accident.
        PrefsExt::SetDouble(Key::CONVERT_RATE, kRate);
        PrefsExt::SetDouble(Key::CASH, 1e9);
        PrefsExt::SetInt(Key::SUPERCASH, 5000);
        Start();
        wheel = scene().FindObjectOfType<LuckyWheelController>(true);
        offer = scene().FindObjectOfType<WheelAdsMenuController>(true);
        wheel->Show(false);
        Frame();
    }
    /// Presses spin and lets the dial stop; true when it turned.
    bool Spin(std::optional<int> target = std::nullopt) {
        // A given target fixes the sector the dial stops at; without one, any target left from an
        // earlier spin is cleared.
        wheel->m_NextTarget = target;
        // Two refusals end here: a button that cannot be pressed, and a press that is accepted but
        // starts no turn, as when the money is missing.
        if (!wheel->m_Button->Press() || !wheel->isSpinning()) return false;
        // 2.2 seconds are 132 frames, within which the dial has to stop.
        Frames(2.2);
        return !wheel->isSpinning();
    }
    [[nodiscard]] bool OfferOpen() const { return offer->gameObject().activeSelf(); }
    /// Takes the offered prize once and lets it land.
    void TakeOnce() {
        offer->Dismiss();
        // The prize reaches the totals with a delay, so they are compared only after these 150
        // frames.
        Frames(2.5);
    }

    LuckyWheelController* wheel = nullptr;
    WheelAdsMenuController* offer = nullptr;
};

TEST_F(Wheel, TenSpinsADayAtRisingPricesThenNoChanceUntilMidnight) {
    ASSERT_EQ(wheel->m_Style, wheel::kNormalWheel);
    for (int spin = 0; spin < 10; ++spin) {
        SCOPED_TRACE(spin);
        // Read before the spin, because each spin moves the wheel on to the next price.
        const double price = wheel->m_PriceToDial;
        EXPECT_DOUBLE_EQ(price, kRate * wheel::PRICES[static_cast<std::size_t>(spin)]);
        const double before = Game().TotalCash();
        ASSERT_TRUE(Spin(0));  // 20 diamonds: the cash only pays the price
        EXPECT_DOUBLE_EQ(before - Game().TotalCash(), price);
        // Checked while the prize still waits: the stored count is 9 after the first spin and 0
        // after the tenth, whether or not the offer has been taken.
        EXPECT_EQ(PrefsExt::GetInt(Key::DIALTIMES), 9 - spin) << "the spin is spent when it is paid";
        ASSERT_TRUE(OfferOpen());
        TakeOnce();
    }
    // The cash would still cover an eleventh spin, so the alert must name the used-up allowance
    // and not the money.
    EXPECT_FALSE(Spin());
    EXPECT_EQ(alerts.back(), Text("nochance"));

    // Opening again the same day keeps nothing back; after midnight the day starts anew.
    wheel->Dismiss();
    clock.Advance(12 * 3600.0);
    wheel->Show(false);
    Frame();
    EXPECT_EQ(wheel->m_RemainTimes, 10);
    EXPECT_EQ(wheel->m_Style, wheel::kSuperWheel) << "the 23rd is a super wheel's day";
    // The super wheel is priced in diamonds directly, so the first price is 10 and not 10 * kRate.
    EXPECT_DOUBLE_EQ(wheel->m_PriceToDial, 10) << "ten diamonds";
}

TEST_F(Wheel, ClosingTheOfferPaysThePrizeOnceAndTheVideoPaysItTwice) {
    struct Case {
        const char* name;
        int sector;
        bool video;
        int diamonds;
        double cash;
    };
    const Case cases[] = {
        {"200 diamonds, closed", 7, false, 200, 0},
        {"200 diamonds, video", 7, true, 400, 0},
        {"cash worth 10 diamonds, closed", 2, false, 0, 10 * kRate},
        {"cash worth 10 diamonds, video", 2, true, 0, 20 * kRate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene and one day, so each pays a higher price than the one before.
        // Price and balances are therefore read afresh and only differences are compared.
        const double price = wheel->m_PriceToDial;
        const double cash = Game().TotalCash();
        const int diamonds = Game().TotalSuperCash();
        ASSERT_TRUE(Spin(c.sector));
        EXPECT_EQ(wheel->lastSector(), c.sector);
        ASSERT_TRUE(OfferOpen());
        EXPECT_FALSE(wheel->m_Button->interactable()) << "no spin while the prize waits";
        if (c.video) {
            offer->m_Button->ShowRewardedViedo();
            // Ends the video as watched to the end, which pays the doubled prize and closes the
            // offer without a Dismiss().
            Screen().Finish(true);
            Frames(2.5);
            EXPECT_FALSE(OfferOpen());
        } else {
            TakeOnce();
        }
        EXPECT_EQ(Game().TotalSuperCash() - diamonds, c.diamonds);
        // Adding the price back leaves the prize alone: 10,000 for the closed cash offer, 20,000
        // after the video, and 0 when the prize was diamonds.
        EXPECT_DOUBLE_EQ(Game().TotalCash() - cash + price, c.cash) << "a prize pays no income factor";
        EXPECT_TRUE(wheel->m_Button->interactable());
        Frames(0.5);  // the next video loads
    }
}

TEST_F(Wheel, ASkippedVideoStillLeavesThePrizeToTakeOnce) {
    const int diamonds = Game().TotalSuperCash();
    ASSERT_TRUE(Spin(8));  // 80 diamonds
    offer->m_Button->ShowRewardedViedo();
    Screen().Finish(false);
    Frames(0.5);
    ASSERT_TRUE(OfferOpen()) << "the skipped video paid nothing and the offer stays";
    TakeOnce();
    // The difference spans the skipped video and the closing, so 80 also shows that the skip added
    // nothing.
    EXPECT_EQ(Game().TotalSuperCash() - diamonds, 80);
}

TEST_F(Wheel, WithoutTheCashTheNormalWheelAlertsAndTheSuperWheelLeadsToTheShop) {
    Game().SetTotalCash(1.0);
    EXPECT_FALSE(Spin());
    EXPECT_EQ(alerts.back(), Text("no_enough_cash"));
    EXPECT_EQ(wheel->m_RemainTimes, 10) << "nothing was spent";

    wheel->Dismiss();
    // The 22nd would give a normal wheel. Storing the style between Dismiss() and Show() makes the
    // opening on the same day pick up the super wheel.
    PrefsExt::SetInt(Key::DIALSTYLE, wheel::kSuperWheel);
    wheel->Show(false);
    Frame();
    ASSERT_EQ(wheel->m_Style, wheel::kSuperWheel);
    // One diamond below the first price; the 10 set further down is exactly the price, so a spin
    // may empty the balance.
    Game().SetTotalSuperCash(9);
    EXPECT_FALSE(Spin());
    EXPECT_EQ(Game().TotalSuperCash(), 9);
    bool shopOffered = false;
    for (const auto& dialog : MenuController::StackStyles()) {
        // Entries of the stack may be null, hence the check before the name is read.
        if (dialog && dialog->name() == "CashLessDialog") shopOffered = true;
    }
    EXPECT_TRUE(shopOffered) << "the diamond-less dialog leads to the shop";
    Game().SetTotalSuperCash(10);
    EXPECT_TRUE(Spin(0));
    // Sector 0 holds 20 diamonds, but they are still on offer here, so the balance shows only the
    // price.
    EXPECT_EQ(Game().TotalSuperCash(), 0) << "the super wheel's first spin costs 10 diamonds";
}

TEST_F(Wheel, TheWheelsTutorialLeadsThroughTheMapsCasinoToTheSuperWheelWithAFullDay) {
    // Uses up one of the day's ten spins, so that the 10 expected at the end can only come from
    // the guided opening.
    ASSERT_TRUE(Spin(0));
    TakeOnce();
    Game().ClosePopup();
    Frame();
    ASSERT_FALSE(wheel->isShowing());
    wheel->SetTutorialMode(true);
    Game().OpenWorldMap();
    Frame();
    EXPECT_FALSE(wheel->isShowing()) << "the map opens on the map, where the casino leads on";
    EXPECT_TRUE(wheel->IsInTutorialMode());
    Button* casino = Game().m_CasinoButton.Get();
    ASSERT_NE(casino, nullptr);
    ASSERT_TRUE(casino->Press());
    Frame();
    EXPECT_TRUE(wheel->isShowing());
    EXPECT_TRUE(wheel->m_Nested) << "opened from inside the map: closing it returns to the map";
    EXPECT_FALSE(wheel->IsInTutorialMode()) << "the opening took the tutorial step";
    EXPECT_EQ(wheel->m_Style, wheel::kSuperWheel);
    EXPECT_EQ(wheel->m_RemainTimes, 10) << "the guided opening starts a full day";
}

}  // namespace
}  // namespace vs::test
