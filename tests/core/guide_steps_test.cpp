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

/// A tutorial overlay that writes down every step it shows; while `busy` (a step holds it) it
/// drops each step, as the real overlay does. With `holds`, a step it shows holds it until the
/// test clears `busy` (the player's press).
struct RecordingGuide : ITutorial {
    [[nodiscard]] bool IsGuideShowing() const override { return busy; }
    bool Show(const GuideItem& item) override {
        if (busy) return false;
        keys.push_back(item.msgKey);
        targets.push_back(item.targetObject.Get());
        busy = holds;
        return true;
    }
    std::vector<std::string> keys;
    std::vector<GameObject*> targets;
    bool busy = false;
    bool holds = false;
};

/// The lucky wheel's tutorial mode, and the map's scrolling, as the subsystems answer.
struct WheelDouble : ILuckyWheel {
    [[nodiscard]] bool IsInTutorialMode() const override { return tutorial; }
    void SetTutorialMode(bool on) override { tutorial = on; }
    bool tutorial = false;
};
struct MapDouble : IWorldMap {
    void ScrollTo(float pos) override { scrolled.push_back(pos); }
    std::vector<float> scrolled;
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

    /// A button of the scene named `name`, shown, counting its presses in `presses`.
    Button& AddButton(const char* name, int* presses = nullptr) {
        Button& button = scene().CreateGameObject(name).AddComponent<Button>();
        if (presses) button.onClick.AddListener([presses] { ++*presses; });
        return button;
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

TEST_F(GuideSteps, AStepAskedForWhileAnotherShowsWaitsWithoutItsFlagAndShowsOnceTheOverlayFrees) {
    GameManager& gm = StartMainScene();
    AddDailyRewardsButton(gm);
    gm.m_WatchAdsButton = &AddButton("WatchAdsButton");
    guide.holds = true;
    guide.busy = true;  // say, the first boost's step
    gm.ShowGuideForDailyRewards();
    gm.ShowGuideForWatchAds();
    gm.ShowGuideForDailyRewards();  // asked again while it waits: still one
    EXPECT_EQ(gm.WaitingGuideSteps(), 2u);
    EngineFixture::Run(3.0);
    EXPECT_TRUE(guide.keys.empty()) << "nothing shows over another step";
    EXPECT_FALSE(PrefsExt::GetBool("guide_daily_rewards")) << "a step not shown is not remembered as shown";

    guide.busy = false;
    EngineFixture::Run(GameManager::kWaitingStepQuiet * 0.5);
    EXPECT_TRUE(guide.keys.empty()) << "a step just pressed may go on first";
    EngineFixture::Run(GameManager::kWaitingStepQuiet + 1.0);
    ASSERT_EQ(guide.keys, (std::vector<std::string>{"guide07"}));
    EXPECT_TRUE(PrefsExt::GetBool("guide_daily_rewards"));
    EngineFixture::Run(3.0);
    EXPECT_EQ(guide.keys.size(), 1u) << "the next waits for guide07 in turn";
    guide.busy = false;
    EngineFixture::Run(GameManager::kWaitingStepQuiet + 1.0);
    EXPECT_EQ(guide.keys, (std::vector<std::string>{"guide07", "guide09"})) << "in the order asked";
    EXPECT_TRUE(PrefsExt::GetBool("guide_watch_ads"));
    EXPECT_EQ(gm.WaitingGuideSteps(), 0u);
}

TEST_F(GuideSteps, TheLuckyWheelStepGoesOnOnTheOpenedMapWithTheCasinosHighlight) {
    WheelDouble wheel;
    MapDouble map;
    SeamToken wheelInstalled = Seams::Get().luckyWheel.Install(wheel);
    SeamToken mapInstalled = Seams::Get().worldMap.Install(map);
    GameManager& gm = StartMainScene();
    gm.m_WorldMapButton = &AddButton("WorldMapButton");
    gm.m_CasinoButton = &AddButton("Casino");
    gm.ShowGuideForLuckyWheel();
    EngineFixture::Run(1.2);
    ASSERT_EQ(guide.keys, (std::vector<std::string>{"guide08"}));
    EXPECT_TRUE(wheel.tutorial) << "the step puts the wheel in its tutorial mode";
    EXPECT_TRUE(PrefsExt::GetBool("guide_lucky_wheel"));

    gm.OpenWorldMap();
    EXPECT_TRUE(gm.m_WorldMap->activeSelf());
    EXPECT_EQ(map.scrolled, (std::vector<float>{0.2f})) << "the map scrolls to the casino once open";
    EngineFixture::Run(0.4);
    EXPECT_EQ(guide.keys.size(), 1u);
    EngineFixture::Run(0.2);
    ASSERT_EQ(guide.keys.size(), 2u);
    EXPECT_EQ(guide.keys[1], "") << "the casino is highlighted without a message";
    EXPECT_EQ(guide.targets[1], &gm.m_CasinoButton->gameObject());

    // Out of tutorial mode (the wheel's opening took it), the map opens as ever.
    wheel.tutorial = false;
    gm.ClosePopup();
    gm.OpenWorldMap();
    EngineFixture::Run(1.0);
    EXPECT_EQ(map.scrolled.size(), 1u);
    EXPECT_EQ(guide.keys.size(), 2u);
}

TEST_F(GuideSteps, TheNewStageStepsPressOfTheMapButtonLeadsOnceToTheMapUnlockButton) {
    GameManager& gm = StartMainScene();
    int mapPresses = 0;
    Button& mapButton = AddButton("WorldMapButton", &mapPresses);
    gm.m_WorldMapButton = &mapButton;
    gm.m_MapUnlockButton = &AddButton("Lock");
    gm.ShowGuideForNewMap();
    ASSERT_EQ(guide.keys, (std::vector<std::string>{"guide10"}));
    EXPECT_TRUE(PrefsExt::GetBool("guide_new_building"));

    ASSERT_TRUE(mapButton.Press());  // what the copy's press does
    EngineFixture::Run(0.7);
    EXPECT_EQ(guide.keys.size(), 1u);
    EngineFixture::Run(0.2);
    ASSERT_EQ(guide.keys.size(), 2u);
    EXPECT_EQ(guide.keys[1], "");
    EXPECT_EQ(guide.targets[1], &gm.m_MapUnlockButton->gameObject());

    ASSERT_TRUE(mapButton.Press());  // the reaction removed itself
    EngineFixture::Run(1.0);
    EXPECT_EQ(guide.keys.size(), 2u);
    EXPECT_EQ(mapPresses, 2) << "the button's own listeners stay";
}

}  // namespace
}  // namespace vs::test
