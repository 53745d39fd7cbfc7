// The watch-ads boost: hours added per video up to a full day, the alert when
// full, and the remainder carried across a stage load.

#include <gtest/gtest.h>

#include "core/income/CashBoard.h"
#include "core/income/Increasement.h"
#include "platform/ui/Slider.h"
#include "rewards/watchads/WatchAdsBoost.h"
#include "rewards/watchads/WatchAdsMenuController.h"
#include "rewards_fixture.h"

namespace vs::test {
namespace {

TEST(WatchAdsBoost, EachVideoAddsItsHoursUpToADay) {
    const std::int64_t h = 3600;
    EXPECT_EQ(watchads::AfterVideo(0, 3), 3 * h);
    EXPECT_EQ(watchads::AfterVideo(3 * h, 3), 6 * h);
    EXPECT_EQ(watchads::AfterVideo(22 * h, 3), 24 * h) << "capped at exactly 24 hours";
    EXPECT_EQ(watchads::AfterVideo(24 * h, 3), 24 * h);
}

TEST(WatchAdsBoost, AStoredRemainderIsRestoredLessTheTimeAwayAndOnlyWhenItCanBeTrue) {
    const DateTime now = DateTime::FromCivil(2026, 12, 22, 12, 0, 0);
    const std::int64_t h = 3600;
    struct Case {
        const char* name;
        int stored;
        std::optional<DateTime> quit;
        std::optional<std::int64_t> restored;
    };
    const Case cases[] = {
        {"5 h stored, 1 h away", 5 * h, now.AddSeconds(-h), 4 * h},
        {"2 h stored, 3 h away", 2 * h, now.AddSeconds(-3 * h), std::nullopt},
        {"no quit time", 5 * h, std::nullopt, std::nullopt},
        {"a quit time in the future", 5 * h, now.AddSeconds(h), std::nullopt},
        {"more than a day stored", 30 * h, now.AddSeconds(-h), std::nullopt},
        {"a negative time stored", -h, now.AddSeconds(-h), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(watchads::Restored(c.stored, c.quit, now), c.restored) << c.name;
}

class WatchAds : public ::testing::Test, public RewardsScene {
protected:
    WatchAds() {
        Start();
        menu = scene().FindObjectOfType<WatchAdsMenuController>(true);
        menu->Show();
        Frames(0.5);
    }
    /// Presses the menu's video button and watches the video to the end.
    void WatchOne() {
        menu->OnPress();
        if (Screen().isPlaying()) Screen().Finish(true);
        Frames(0.3);
    }
    [[nodiscard]] std::int64_t Remaining() const {
        const Increasement* entry = Game().GetWatchAdsCashIncreasement();
        return entry ? entry->remainTime : 0;
    }
    WatchAdsMenuController* menu = nullptr;
};

TEST_F(WatchAds, VideosFillTheDayAndThenAPressAlertsInsteadOfPlaying) {
    ASSERT_EQ(Remaining(), 0);
    for (int video = 1; video <= 8; ++video) {
        WatchOne();
        EXPECT_NEAR(static_cast<double>(Remaining()), video * 3 * 3600.0, 3.0) << video;
    }
    // Seconds short of a day (the boost ran meanwhile), the bar is not full: one more video
    // tops it up to exactly a day, and the bar is full right after it.
    EXPECT_LT(Remaining(), watchads::kFullSeconds);
    menu->OnPress();
    Screen().Finish(true);
    WaitForNetworks();
    Step();
    EXPECT_EQ(Remaining(), watchads::kFullSeconds);
    EXPECT_FLOAT_EQ(menu->m_ProgressBar->value(), 1.0f);
    EXPECT_FLOAT_EQ(Game().m_CashIncFactor(), 2.0f) << "the boost doubles the cash income";
    const int watched = PrefsExt::GetInt(Key::COLLECT_X2_TIMES);
    menu->OnPress();
    EXPECT_FALSE(Screen().isPlaying());
    EXPECT_EQ(alerts.back(), Text("watch_ads_alert"));
    EXPECT_EQ(PrefsExt::GetInt(Key::COLLECT_X2_TIMES), watched);
}

TEST_F(WatchAds, TheBoostIsStoredAtEveryBackupAndItsKeyGoesWithIt) {
    WatchOne();
    Game().Backup(false, false);
    const PrefsWrapper stage = PrefsExt::For("Country1");
    EXPECT_NEAR(stage.GetInt(WatchAdsMenuController::TIME), 3 * 3600, 3);
    Game().m_CashBoard->UpdateForSeconds(3 * 3600);
    Game().Backup(false, false);
    EXPECT_FALSE(PrefsExt::HasKey(stage.KeyFor(WatchAdsMenuController::TIME)));
}

}  // namespace
}  // namespace vs::test
