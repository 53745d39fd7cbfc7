// The one-time tutorial steps the game manager starts: each shows once per
// installation under its global flag, a step whose control is not in the game
// is skipped without its flag (it shows once the control exists), and a flag
// that does not read as true counts as not shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/PrefsExt.h"
#include "game_fixture.h"
#include "platform/ui/Button.h"

namespace vs::test {
namespace {

/// A tutorial overlay that writes down every step it is asked for and shows it.
struct RecordingGuide : ITutorial {
    bool Show(const GuideItem& item) override {
        keys.push_back(item.msgKey);
        return true;
    }
    std::vector<std::string> keys;
};

class GuideSteps : public GameFixture {
protected:
    GuideSteps() { StoreReturningPlayer(); }

    /// The daily rewards' control, as its subsystem would put it in the scene.
    void AddDailyRewardsButton(GameManager& gm) {
        GameObject& object = scene().CreateGameObject("DailyRewardsButton");
        object.SetActive(false);  // the step shows it
        gm.m_DailyRewardsButton = &object.AddComponent<Button>();
    }

    RecordingGuide guide;
    SeamToken installed = Seams::Get().tutorial.Install(guide);
};

TEST_F(GuideSteps, AStepWithoutItsControlIsSkippedWithoutItsFlagAndShowsOnceTheControlExists) {
    GameManager& gm = StartMainScene();
    gm.ShowGuideForDailyRewards();
    EXPECT_TRUE(guide.keys.empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("guide_daily_rewards")) << "the step waits for its subsystem";

    AddDailyRewardsButton(gm);
    gm.ShowGuideForDailyRewards();
    EXPECT_EQ(guide.keys, (std::vector<std::string>{"guide07"}));
    EXPECT_TRUE(PrefsExt::GetBool("guide_daily_rewards"));
    EXPECT_TRUE(gm.m_DailyRewardsButton->gameObject().activeSelf()) << "the step shows its control";
}

TEST_F(GuideSteps, AStepShownOnceNeverShowsAgainAfterARestart) {
    {
        GameManager& gm = StartMainScene();
        AddDailyRewardsButton(gm);
        gm.ShowGuideForDailyRewards();
        gm.ShowGuideForDailyRewards();
        EXPECT_EQ(guide.keys.size(), 1u);
    }
    GameManager& again = StartMainScene();  // the store is kept; the scene is new
    AddDailyRewardsButton(again);
    again.ShowGuideForDailyRewards();
    EXPECT_EQ(guide.keys.size(), 1u);
}

TEST_F(GuideSteps, AStoredFlagThatDoesNotReadAsTrueCountsAsNotShown) {
    struct Case {
        const char* label;
        void (*store)();
        bool shows;
    };
    const Case cases[] = {
        {"absent", [] {}, true},
        {"true", [] { PlayerPrefs::SetInt("guide_daily_rewards", 1); }, false},
        {"text", [] { PlayerPrefs::SetString("guide_daily_rewards", "yes"); }, true},
        {"another number", [] { PlayerPrefs::SetInt("guide_daily_rewards", 7); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PlayerPrefs::DeleteKey("guide_daily_rewards");
        c.store();
        guide.keys.clear();
        GameManager& gm = StartMainScene();
        AddDailyRewardsButton(gm);
        gm.ShowGuideForDailyRewards();
        EXPECT_EQ(guide.keys.size(), c.shows ? 1u : 0u);
        EXPECT_TRUE(PrefsExt::GetBool("guide_daily_rewards"));
    }
}

}  // namespace
}  // namespace vs::test
