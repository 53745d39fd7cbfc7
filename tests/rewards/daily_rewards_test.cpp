// The daily rewards: the seven-day streak by the trusted clock's calendar days,
// its wrap, a missed day, and stored dates that cannot be true.

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "rewards/daily/DailyRewards.h"
#include "rewards/daily/DailyStreak.h"
#include "rewards_fixture.h"
#include "ui/effects/CollectButton.h"

namespace vs::test {
namespace {

TEST(DailyStreak, AClaimIsDueOnTheCalendarDayAfterTheLastOne) {
    const DateTime last = DateTime::FromCivil(2026, 12, 22, 23, 59, 0);
    struct Case {
        const char* name;
        std::optional<DateTime> baseline;
        DateTime now;
        daily::Due due;
    };
    // The last claim is a minute before midnight, so calendar days and elapsed time disagree: 50 s
    // later is still the 22nd, 120 s later is the 23rd. The latest claimable row and the lost row
    // lie only two seconds apart, on either side of the next midnight.
    const Case cases[] = {
        {"nothing to count from", std::nullopt, last, daily::Due::Taken},
        {"later the same day", last, last.AddSeconds(50), daily::Due::Taken},
        {"two minutes later, after midnight", last, last.AddSeconds(120), daily::Due::Claimable},
        {"late the next day", last, DateTime::FromCivil(2026, 12, 23, 23, 59, 59), daily::Due::Claimable},
        {"two days later", last, DateTime::FromCivil(2026, 12, 24, 0, 0, 1), daily::Due::Lost},
        {"a stored date after now", last.AddSeconds(86400 * 3), last, daily::Due::Future},
    };
    for (const Case& c : cases) EXPECT_EQ(daily::Check(c.baseline, c.now), c.due) << c.name;
    EXPECT_EQ(daily::NextDay(7), 0) << "after the seventh day the streak wraps";
    EXPECT_EQ(daily::NextDay(-3), 0);
    EXPECT_EQ(daily::NextDay(99), 0);
    // The stored count comes back unchanged while it is inside the streak; nothing is added to it
    // here.
    EXPECT_EQ(daily::NextDay(4), 4);
}

class Daily : public ::testing::Test, public RewardsScene {
protected:
    Daily() {
        PrefsExt::SetDate(Key::REWARDDATE, GameManager::Now().Date().AddSeconds(-60));  // yesterday 23:59
        Start();
        // The cast gives null if the seam holds another type, which the seven-day test asserts
        // against before it uses the page.
        page = dynamic_cast<DailyRewards*>(&Seams::Get().dailyRewards.Get());
    }
    /// Opens the page from its HUD button and claims; the diamonds paid once they land.
    int Claim() {
        const int before = Game().TotalSuperCash();
        // Check() does more than answer: on a lost streak it drops the stored day count, and a
        // date in the future is replaced by now. So Claim can change the prefs even when it
        // returns 0.
        if (!page->Check()) return 0;
        Game().m_DailyRewardsButton->Press();
        EXPECT_TRUE(page->isShowing());
        page->m_RewardButton->m_Button->Press();
        Frames(2.5);
        return Game().TotalSuperCash() - before;
    }
    void NextDay() { clock.Advance(86400.0); }

    DailyRewards* page = nullptr;
};

TEST_F(Daily, SevenDaysPayTheScheduleOnceADayAndTheEighthStartsItAgain) {
    ASSERT_NE(page, nullptr);
    // The seventh day pays 100, and the eighth entry is the first day's 20 again.
    const int expected[] = {20, 50, 20, 20, 20, 50, 100, 20};
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(day + 1);
        EXPECT_EQ(Claim(), expected[day]);
        EXPECT_EQ(Claim(), 0) << "one claim a calendar day";
        EXPECT_FALSE(page->m_HUDButton->activeSelf());
        NextDay();
    }
    EXPECT_EQ(PrefsExt::GetInt(Key::REWARDDAYS), 1) << "the eighth claim is the first of a new streak";
}

TEST_F(Daily, AMissedDayStartsTheStreakOverAndOffersNothingThatDay) {
    EXPECT_EQ(Claim(), 20);
    NextDay();
    EXPECT_EQ(Claim(), 50);
    // Two days after the second claim, one calendar day has gone by without any, so the check
    // inside Claim finds the streak lost.
    NextDay();
    NextDay();
    EXPECT_EQ(Claim(), 0) << "the streak is lost";
    // The third day would pay 20 as well, so the amount below cannot tell a restart from a streak
    // that went on. The missing count does.
    EXPECT_FALSE(PrefsExt::HasKey(Key::REWARDDAYS));
    // The next day counts from the last quit; the stage's backup with quit writes it.
    Game().Backup(true, false);
    NextDay();
    EXPECT_EQ(Claim(), 20) << "day one again";
}

TEST_F(Daily, AStoredDateInTheFutureIsNoRewardAndTheNextDayCountsFromNow) {
    PrefsExt::SetDate(Key::REWARDDATE, GameManager::Now().AddSeconds(86400 * 10));
    EXPECT_EQ(Claim(), 0);
    // Exact equality holds because Claim returned at its check, before any frames ran.
    EXPECT_EQ(PrefsExt::GetDate(Key::REWARDDATE), GameManager::Now());
    PrefsExt::SetString(Key::REWARDDATE, "not a date");
    // The last quit can stand in for a reward date, so it has to go too; otherwise there would
    // still be a day to count from.
    PrefsExt::DeleteKey(Key::QUITTIME);
    EXPECT_EQ(Claim(), 0) << "a date that does not parse is no progress";
    NextDay();
    PrefsExt::SetDate(Key::REWARDDATE, GameManager::Now().AddSeconds(-86400));
    EXPECT_EQ(Claim(), 20);
}

TEST_F(Daily, TheTutorialsClaimNeedsNoStoredDate) {
    PrefsExt::DeleteKey(Key::REWARDDATE);
    PrefsExt::DeleteKey(Key::QUITTIME);
    EXPECT_FALSE(page->Check());
    // With both dates gone nothing is due, so it is the tutorial mode alone that lets the claim
    // through. The claim then ends that mode.
    page->SetTutorialMode(true);
    EXPECT_EQ(Claim(), 20);
    EXPECT_FALSE(page->IsShowingAsTutorial());
}

}  // namespace
}  // namespace vs::test
