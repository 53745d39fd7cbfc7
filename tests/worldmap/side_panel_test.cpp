// The world map's side panel with a running game: the idle cash of the other
// stages and its doubled collect, the list's height, the buttons' rule, the
// idle-income doubling, the unlock date by the trusted clock, and the slide.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "core/worldmap/WorldMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "support/StartedGame.h"
#include "support/TestAssets.h"
#include "support/TestRun.h"
#include "ui/effects/CollectButton.h"
#include "worldmap/sidepanel/SidePanel.h"
#include "worldmap/sidepanel/SidebarController.h"
#include "worldmap/sidepanel/SidebarItem.h"

namespace vs::test {
namespace {

// Stands in for the ad service and finishes each video at once: the callback runs inside
// ShowRewardedVideo, before it returns. A test can therefore check the reward right after pressing
// a button, without stepping a frame. The count goes up before the callback, so it tells whether a
// press reached a video at all.
struct VideoAds final : IAds {
    [[nodiscard]] bool HasRewardedVideo() const override { return true; }
    bool ShowRewardedVideo(const std::function<void()>& onFinished) override {
        ++played;
        onFinished();
        return true;
    }
    int played = 0;
};

// Loads the main scene on a stored game with two shafts, then leaves each test to call Unlock and
// BuildPanel, in that order, so that the rows find the stages and their idle cash already stored.
// The drawer is built by hand next to the scene, which gives the tests direct pointers to its
// parts.
class SidePanelTest : public ::testing::Test, public TestRun, public EngineFixture {
protected:
    SidePanelTest() : physics(engine, {0.0f, 0.0f}), input(engine) {
        Resources::SetRoot(PackagedAssets());
        Random::InitState(4);
        engine.RegisterScene(kMainSceneName, [](Scene& s) { BuildMainScene(s, SceneOptions{true, true}); });
        // The store has to be written before the scene loads, because the game starts from what it
        // finds there. The three frames after the load let it start up before a test touches it.
        StoreStartedGame(2, true);
        engine.LoadScene(kMainSceneName);
        for (int i = 0; i < 3; ++i) Step();
        adsInstall = Seams::Get().ads.Install(ads);
    }

    /// Unlocks stages 0 .. count-1; each but the first earned `rate` a second for `away` seconds.
    void Unlock(int count, double rate = 0.0, int away = 0) {
        WorldMap& map = *WorldMap::Load();
        for (int id = 0; id < count; ++id) {
            const MapSlice& slice = *map[id];
            slice.unlock();
            // Stage 0 is the one being played, so it gets no idle rate. With a rate of zero the
            // other stages are unlocked but store neither a rate nor a leaving time.
            if (id == 0 || rate <= 0.0) continue;
            const PrefsWrapper stage = PrefsExt::For(slice.name());
            stage.SetDouble(Key::IDLECASH, rate);
            // SetDate takes a full key, so KeyFor first adds the stage to it. Unlock(3, 5.0, 100)
            // leaves stages 1 and 2 with 5 a second since 100 seconds ago, which is 2 * 5 * 100 =
            // 1000 to collect.
            PrefsExt::SetDate(stage.KeyFor(Key::QUITTIME), GameManager::Now().AddSeconds(-away));
        }
    }

    /// The drawer with 12 rows (stages 0 to 11) and its buttons, under a map object.
    void BuildPanel() {
        Scene& s = scene();
        map = &s.CreateGameObject("MapContent");
        map->AddComponent<RectTransform>().SetAnchoredPosition({100, 0});
        GameObject& drawer = s.CreateGameObject("SidePanel");
        // The drawer stays inactive until its components hold all their references, and is
        // switched on only at the end. Activating it earlier could run the panel's code on
        // pointers that are still null.
        drawer.SetActive(false);
        auto& rect = drawer.AddComponent<RectTransform>();
        rect.SetSizeDelta({600, 1400});
        // The slide test relies on these numbers: the drawer is 600 wide and rests at x = 1000,
        // and the map rests at x = 100.
        rect.SetAnchoredPosition({1000, 0});
        auto button = [&drawer](const char* name) -> Button& {
            GameObject& object = drawer.CreateChild(name);
            object.AddComponent<RectTransform>();
            return object.AddComponent<Button>();
        };
        trigger = &button("Trigger");
        mask = &drawer.CreateChild("Mask");
        panel = &drawer.AddComponent<SidePanel>();
        panel->m_TriggerButton = trigger;
        panel->m_Map = map;
        panel->m_Mask = mask;
        Button& collectButton = button("CollectX2");
        collect = &collectButton.gameObject().AddComponent<CollectButton>();
        collect->m_Button = &collectButton;
        boost = &button("Boost");
        GameObject& list = drawer.CreateChild("List");
        list.AddComponent<RectTransform>();
        GameObject& totalObject = list.CreateChild("Total");
        total = &totalObject.AddComponent<SidebarTotalCash>();
        total->m_TotalCash = &totalObject.AddComponent<Text>();
        content = &drawer.AddComponent<SidebarController>();
        content->m_SidePanel = panel;
        content->m_CollectX2 = collect;
        content->m_BoostButton = boost;
        content->m_ScorllView = list.GetComponent<RectTransform>();
        for (int id = 0; id < 12; ++id) {
            GameObject& row = list.CreateChild("Row" + std::to_string(id));
            auto& item = row.AddComponent<SidebarItemController>();
            item.m_StageID = id;
            item.m_Current = &row.CreateChild("Current");
            GameObject& coin = row.CreateChild("Coin");
            coin.CreateChild("Cash").AddComponent<Text>();
            item.m_Coin = &coin;
            item.m_Sum = total;
            // Rows are added in stage order, so the index in m_Items equals the stage id. The
            // tests count on this when they look at row 0 for the played stage.
            content->m_Items.emplace_back(&item);
        }
        // A date one second in the past lets the drawer show. It must be stored before the drawer
        // is activated, as a missing or future date hides it.
        PrefsExt::SetDate(Key::SIDEPANEL_UNLOCK_TIME, GameManager::Now().AddSeconds(-1));
        drawer.SetActive(true);
        Step();
        Step();
    }

    VideoAds ads;
    // Declared after the ads it installs, so it is destroyed before them; members go in reverse
    // order.
    SeamToken adsInstall;
    PhysicsSystem physics;
    InputSystem input;
    GameObject* map = nullptr;
    GameObject* mask = nullptr;
    Button* trigger = nullptr;
    Button* boost = nullptr;
    CollectButton* collect = nullptr;
    SidePanel* panel = nullptr;
    SidebarController* content = nullptr;
    SidebarTotalCash* total = nullptr;
};

TEST_F(SidePanelTest, OtherStagesIdleCashIsListedTotalledAndCollectedDoubled) {
    Unlock(3, 5.0, 100);
    BuildPanel();
    EXPECT_EQ(content->ShownRows(), 3);
    EXPECT_EQ(content->ListHeight(), 330.0f);
    // Two stages at 5 a second for 100 seconds make 1000. The tolerance of 10 is one second of
    // both together.
    EXPECT_NEAR(content->Sum(), 1000.0, 10.0);
    EXPECT_TRUE(content->m_Items[0]->m_Current->activeSelf()) << "the stage being played shows its marker";
    EXPECT_FALSE(content->m_Items[0]->m_Coin->activeSelf());
    EXPECT_NEAR(total->Total(), content->Sum(), 1e-6);
    EXPECT_TRUE(collect->interactable());
    EXPECT_TRUE(boost->interactable());

    GameManager& gm = *GameManager::Instance;
    const double sum = content->Sum();
    const double before = gm.TotalCash();
    content->Collect(2.0);
    // No frame runs between reading the sum and collecting, so no idle cash is added in between
    // and the payment can be compared exactly: about 2000 for a sum of 1000.
    EXPECT_DOUBLE_EQ(gm.TotalCash() - before, 2.0 * sum);
    EXPECT_NEAR(content->Sum(), 0.0, 1e-9) << "collected: the count restarts";
    // The buttons are checked after a frame, once the panel has had a chance to see the empty sum.
    Step();
    EXPECT_FALSE(collect->interactable()) << "nothing left to collect";
    EXPECT_FALSE(boost->interactable());
    content->Collect(2.0);
    EXPECT_DOUBLE_EQ(gm.TotalCash() - before, 2.0 * sum) << "nothing more to pay";
}

TEST_F(SidePanelTest, TheVideoCollectSlidesTheDrawerShutAndPaysWhenTheCoinsLand) {
    Unlock(3, 10.0, 100);
    BuildPanel();
    GameManager& gm = *GameManager::Instance;
    panel->Expand();
    EngineFixture::Run(0.4);
    ASSERT_EQ(panel->state(), SidePanel::State::EXPANDED);
    const double sum = content->Sum();
    const double before = gm.TotalCash();
    ASSERT_TRUE(collect->m_Button->Press());
    EXPECT_EQ(ads.played, 1);
    EXPECT_EQ(panel->state(), SidePanel::State::MOVING) << "the drawer slides shut for the coins";
    EXPECT_DOUBLE_EQ(gm.TotalCash(), before) << "paid when the coins land";
    EngineFixture::Run(1.9);
    // By now the slide and the coins' flight are both over. Two stages at 10 a second add 20 * 1.9
    // = 38 to a sum of about 2000, so the doubled payment is about 4076. The tolerance of 8 allows
    // for 0.2 seconds of that doubled income.
    EXPECT_EQ(panel->state(), SidePanel::State::COLLAPSED);
    // The two other stages, doubled, with what they earned while the coins flew (2 s at 10/s each).
    EXPECT_NEAR(gm.TotalCash() - before, 2.0 * (sum + 2 * 10.0 * 1.9), 2.0 * 2 * 10.0 * 0.2);
    // The count restarts at the payment, so what is left may be up to 2, a tenth of a second of
    // both stages.
    EXPECT_NEAR(content->Sum(), 0.0, 2 * 10.0 * 0.1);
}

TEST_F(SidePanelTest, TheListShowsAtMostEightRows) {
    Unlock(10);
    BuildPanel();
    EXPECT_EQ(content->ShownRows(), 10);
    // Each row takes 110, as three rows give 330. Ten rows would need 1100, but the height stops
    // at 8 * 110 = 880 while all ten rows stay in the list.
    EXPECT_EQ(content->ListHeight(), 880.0f);
    EXPECT_EQ(content->m_ScorllView->sizeDelta().y, 880.0f);
    EXPECT_FALSE(collect->interactable()) << "no idle cash in other stages";
}

TEST_F(SidePanelTest, BoostingWhileADoublingRunsAlertsAndPlaysNoVideo) {
    // The stages need idle cash here, because the boost button is off when there is nothing to
    // collect.
    Unlock(3, 5.0, 100);
    BuildPanel();
    ASSERT_TRUE(boost->Press());
    EXPECT_EQ(ads.played, 1);
    ASSERT_NE(GameManager::Instance->GetIdleCashIncreasement(), nullptr) << "idle income doubled";
    // Press still returns true, so the button itself stays usable during a doubling. The unchanged
    // video count is what shows that the second press was turned away.
    ASSERT_TRUE(boost->Press());
    EXPECT_EQ(ads.played, 1) << "no second video while the doubling runs";
}

TEST_F(SidePanelTest, TheDrawerShowsOnlyOnceItsUnlockDateHasPassed) {
    Unlock(2);
    BuildPanel();
    EXPECT_TRUE(panel->gameObject().activeSelf());
    // CheckActive is called directly from here on, with no frames in between, so each result comes
    // from the stored date and the clock alone. It works in both directions: the same call hides
    // the drawer and later brings it back.
    PlayerPrefs::DeleteKey(std::string(Key::SIDEPANEL_UNLOCK_TIME));
    panel->CheckActive();
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "no date stored";
    PrefsExt::SetDate(Key::SIDEPANEL_UNLOCK_TIME, GameManager::Now().AddSeconds(3600));
    panel->CheckActive();
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "the date has not passed";
    clock.Sleep(3601);
    panel->CheckActive();
    EXPECT_TRUE(panel->gameObject().activeSelf());
}

TEST_F(SidePanelTest, TheDrawerSlidesWithTheMapAtHalfItsWayAndIgnoresTapsMeanwhile) {
    Unlock(2);
    BuildPanel();
    const float width = panel->width();
    ASSERT_EQ(width, 600.0f);
    const Vector2 drawer = panel->gameObject().GetComponent<RectTransform>()->anchoredPosition();
    ASSERT_TRUE(trigger->Press());
    EXPECT_EQ(panel->state(), SidePanel::State::MOVING);
    Step();
    // Press reports true even though the panel ignores the tap. Had the tap counted, the drawer
    // would not end up expanded below.
    ASSERT_TRUE(trigger->Press());  // ignored while it slides
    EngineFixture::Run(0.35);
    EXPECT_EQ(panel->state(), SidePanel::State::EXPANDED);
    // The drawer goes from x = 1000 to 400, its full width, and the map from 100 to 100 - 300 =
    // -200. The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(panel->gameObject().GetComponent<RectTransform>()->anchoredPosition(), (drawer - Vector2{width, 0}));
    EXPECT_EQ(map->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{100 - width * 0.5f, 0}));
    EXPECT_TRUE(mask->activeSelf());
    // Passing false skips the slide: the state, both positions and the mask are checked at once,
    // without a frame, and must match the start exactly.
    panel->Collapse(false);
    EXPECT_EQ(panel->state(), SidePanel::State::COLLAPSED);
    EXPECT_EQ(panel->gameObject().GetComponent<RectTransform>()->anchoredPosition(), drawer);
    EXPECT_EQ(map->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{100, 0}));
    EXPECT_FALSE(mask->activeSelf());
}

}  // namespace
}  // namespace vs::test
