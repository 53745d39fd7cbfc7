#include <gtest/gtest.h>

#include "BuildInfo.h"
#include "core/prefs/PrefsExt.h"
#include "game_fixture.h"
#include "platform/ui/Button.h"

namespace vs::test {
namespace {

// One stored format version, the kind of build that meets it, and whether the player's data must
// be gone afterwards. A stored 0 means that the key is absent.
struct VersionCase {
    int stored;
    bool dev;
    bool wiped;
};

// The fixture already derives from the test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class VersionRule : public GameFixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionRule, WipesOnlyWhatThisBuildCannotRead) {
    const VersionCase c = GetParam();
    // The release rows cannot be tried in a build compiled as a development one, as its rule
    // applies whatever is set at run time.
    if (!c.dev && BuildFlags::IsDevelopmentBuildOption()) {
        GTEST_SKIP() << "a development build always follows the development rule";
    }
    BuildFlags::SetDevelopmentBuild(c.dev);
    StoreReturningPlayer();
    if (c.stored == 0) {
        PlayerPrefs::DeleteKey("version");
    } else {
        PlayerPrefs::SetInt("version", c.stored);
    }
    // The marker for the wipe: it reads back as 1234 if the data survived and as 0 if not.
    PlayerPrefs::SetString(".cash", "1234");
    PlayerPrefs::SetString("locale", "ja");  // stored at start-up, before the main scene
    GameManager& gm = StartMainScene();
    EXPECT_EQ(PlayerPrefs::GetString("locale"), "ja") << "the language of the installation is kept";
    if (c.wiped) {
        EXPECT_EQ(gm.TotalCash(), 0.0);
        EXPECT_EQ(PlayerPrefs::GetInt("version"), GameManager::VERSION);
    } else {
        EXPECT_EQ(gm.TotalCash(), 1234.0);
        EXPECT_EQ(PlayerPrefs::GetInt("version"), c.stored) << "an older format is neither wiped nor rewritten";
    }
}

// The current version is 7. A release build keeps 6 and 7 but wipes a missing version and the
// newer 8; a development build keeps nothing but an exact 7.
INSTANTIATE_TEST_SUITE_P(Versions, VersionRule,
                         ::testing::Values(VersionCase{0, false, true}, VersionCase{6, false, false},
                                           VersionCase{7, false, false}, VersionCase{8, false, true},
                                           VersionCase{0, true, true}, VersionCase{6, true, true},
                                           VersionCase{7, true, false}, VersionCase{8, true, true}));

/// A tutorial overlay that writes down the message of every step it is asked for.
struct RecordingGuide : ITutorial {
    bool Show(const GuideItem& item) override {
        keys.push_back(item.msgKey);
        return true;
    }
    std::vector<std::string> keys;
};

// Covers the start itself and the rules that depend on the number of shafts.
class GameStart : public GameFixture {};

TEST_F(GameStart, FreshInstallBuildsNoShaftAndLocksScrolling) {
    // Installed before the scene loads, so that a step shown during the start would be caught too.
    RecordingGuide guide;
    SeamToken installed = Seams::Get().tutorial.Install(guide);
    const std::vector<std::string>& guides = guide.keys;
    GameManager& gm = StartMainScene();
    EXPECT_EQ(gm.Stage(), "Country1");
    EXPECT_EQ(PlayerPrefs::GetString("stage_name"), "Country1");
    EXPECT_EQ(PlayerPrefs::GetInt("version"), 7);
    EXPECT_TRUE(PrefsExt::GetBool("initialized"));
    EXPECT_EQ(gm.TotalShaftNumber(), 0);
    EXPECT_FALSE(gm.m_FirstShaft->activeSelf());
    EXPECT_TRUE(gm.IsGuidingMode());
    EXPECT_FALSE(gm.m_ScrollView->enabled());
    EXPECT_TRUE(guides.empty()) << "the first step is the new-shaft sign's, which this scene has not";
    EXPECT_FALSE(gm.m_WorldMap->activeSelf());
    EXPECT_EQ(analytics.Count("scene_start"), 1);
    EXPECT_EQ(skills->inits, 1);
}

// A finished guide implies that the first shaft was built, so a missing count is read as one and
// not as an empty building.
TEST_F(GameStart, FinishedGuideWithoutShaftCountBuildsOneShaft) {
    StoreReturningPlayer();
    PrefsExt::For("Country1").SetBool(".finish_guide", true);
    GameManager& gm = StartMainScene();
    EXPECT_EQ(gm.TotalShaftNumber(), 1);
    ASSERT_EQ(gm.Shafts().size(), 1u);
    EXPECT_EQ(gm.Shafts()[0]->ShaftNumber(), 1);
    EXPECT_TRUE(gm.m_FirstShaft->activeSelf());
    EXPECT_TRUE(gm.m_ScrollView->enabled());
}

TEST_F(GameStart, StoredShaftsAreRebuiltAboveTheFirstAndNumbered) {
    StoreReturningPlayer();
    PrefsExt::For("Country1").SetInt(".shaft_num", 3);
    int newShaftEvents = 0;
    GameManager& gm = StartMainScene();
    // Subscribed after the start, so the count holds only the shaft added below and not the
    // rebuilt ones.
    Subscription token = gm.OnNewShaft.Subscribe([&] { ++newShaftEvents; });
    ASSERT_EQ(gm.Shafts().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gm.Shafts()[i]->ShaftNumber(), i + 1);
        auto* object = &gm.Shafts()[i].component()->gameObject();
        EXPECT_TRUE(object->activeSelf());
        EXPECT_FLOAT_EQ(object->transform.localPosition().x, 10.0f);
        // The first shaft stands at 100 and each next one 50 higher, which gives 100, 150 and 200.
        EXPECT_FLOAT_EQ(object->transform.localPosition().y, 100.0f + 50.0f * i);
        if (i > 0) {
            // The template lies at the root of the scene, so a copy has to be moved under the
            // first shaft's parent to share its coordinates.
            EXPECT_EQ(object->parent(), gm.m_FirstShaft->parent());
        }
    }
    EXPECT_FLOAT_EQ(gm.m_ExtentPoint->transform.localPosition().y, 150.0f);
    EXPECT_FLOAT_EQ(gm.TotalShaftHeight(), 200.0f);
    gm.NewShaft();
    EXPECT_EQ(newShaftEvents, 1);
    EXPECT_EQ(PrefsExt::For("Country1").GetInt(".shaft_num"), 4) << "every new shaft is backed up";
}

/// Writes down the shaft count that every backup of the running game manager stores.
struct BackupRecorder : Behaviour {
    void Awake() override {
        if (GameManager* gm = GameManager::Instance.Get()) {
            Listen(gm->OnBackup, [this] { stored.push_back(PrefsExt::For("Country1").GetInt(".shaft_num")); });
        }
    }
    std::vector<int> stored;
};

TEST_F(GameStart, RebuildingStoredShaftsStoresTheirCountOnce) {
    BackupRecorder* recorder = nullptr;
    // Registers the scene again under the same name, so that the recorder listens before the
    // manager starts to rebuild.
    engine.RegisterScene("MainScene", [&](Scene& s) {
        BuildMainScene(s);
        recorder = &s.CreateGameObject("Recorder").AddComponent<BackupRecorder>();
    });
    StoreReturningPlayer();
    PrefsExt::For("Country1").SetInt(".shaft_num", 12);
    GameManager& gm = StartMainScene();
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(gm.TotalShaftNumber(), 12);
    // A kill between two saves of the start must never find fewer shafts stored.
    EXPECT_EQ(recorder->stored, std::vector<int>{12});
}

TEST_F(GameStart, AStoredStageOffTheMapFallsBackToTheFirst) {
    StoreReturningPlayer("Nowhere9");
    GameManager& gm = StartMainScene();
    EXPECT_EQ(gm.Stage(), "Country1");
    EXPECT_EQ(PlayerPrefs::GetString("stage_name"), "Country1");
}

TEST_F(GameStart, ScrollLimitsFollowTheShaftCount) {
    GameManager& gm = StartMainScene();
    EXPECT_FLOAT_EQ(gm.ScrollMax(), 0.5f);
    EXPECT_FLOAT_EQ(gm.ScrollMin(), 0.1f);
    // Set while the scene is running, so the start has still built no shaft and the loop begins
    // from zero.
    PrefsExt::For("Country1").SetBool(".finish_guide", true);
    for (int i = 0; i < 15; ++i) gm.NewShaft();
    EXPECT_NEAR(gm.ScrollMax(), 0.9f, 1e-6f);
    // With 15 of 15 built the next number stays at the limit and does not become 16.
    EXPECT_EQ(gm.NextShaftNumber(), 15);
    gm.NewShaft();
    EXPECT_EQ(gm.TotalShaftNumber(), 15) << "no shaft past the stage's limit";
    // 25 shafts stand only on a stage of the last land.
    StoreReturningPlayer("Future1");
    PrefsExt::For("Future1").SetBool(".finish_guide", true);
    PrefsExt::For("Future1").SetInt(".shaft_num", 25);
    GameManager& future = StartMainScene();
    ASSERT_EQ(future.TotalShaftNumber(), 25);
    EXPECT_NEAR(future.ScrollMin(), 0.06f, 1e-6f);
}

TEST_F(GameStart, StageIdsAndLandsComeFromTheMap) {
    StoreReturningPlayer("City2");
    GameManager& gm = StartMainScene();
    // Each land has five stages and ids count from 0: Country takes 0 to 4, City begins at 5, so
    // City2 is 6 and Future5 is 14.
    EXPECT_EQ(gm.GetStageID(), 6);
    EXPECT_EQ(gm.GetLandID(), 1);
    EXPECT_EQ(gm.GetLandName(), "City");
    EXPECT_EQ(gm.MaxShaftNumber(), 20);
    // 96 is what five stages of 15 shafts, one of 20 and the first shaft of this stage add up to.
    EXPECT_EQ(gm.GetGlobalShaftID(), 96);
    EXPECT_EQ(GameManager::GetStageID("Future5"), 14);
    EXPECT_TRUE(WorldMap::instance()->operator[](6)->isUnlocked()) << "the current stage is always open";
}

TEST_F(GameStart, MaxShaftIdPricesTheNextShaftForTheDiamondRate) {
    struct Prices : IProduction {
        [[nodiscard]] std::optional<NewShaftPrice> PriceOfNewShaft(int n) const override {
            // The list is mutable because the price query is const, yet the test has to see which
            // numbers were asked for.
            priced.push_back(n);
            // Cash and diamonds both grow with n, so the rate is 100 cash per diamond for any
            // shaft. The rate cannot show which shaft was priced; only the recorded list can.
            return NewShaftPrice{1000.0 * n, 10 * n};
        }
        mutable std::vector<int> priced;
    } prices;
    SeamToken installed = Seams::Get().production.Install(prices);
    const std::vector<int>& priced = prices.priced;
    GameManager& gm = StartMainScene();
    EXPECT_EQ(gm.ConvertDiamondsToCash(10), 0.0) << "no rate before any shaft was bought";
    PrefsExt::For("Country1").SetBool(".finish_guide", true);
    // These 14 are built without a purchase and ask for no price, so the list below holds a single
    // entry.
    for (int i = 0; i < 14; ++i) gm.NewShaft();
    gm.NewShaft(true);
    EXPECT_EQ(PlayerPrefs::GetInt("max_global_shaftId"), 15);
    EXPECT_EQ(priced, std::vector<int>{15}) << "with 15 of 15 built the limit itself is priced";
    // Shaft 15 costs 15000 cash or 150 diamonds, which makes 100 cash per diamond and 1000 for
    // ten.
    EXPECT_DOUBLE_EQ(gm.ConvertDiamondsToCash(10), 1000.0);

    gm.UpdateMaxShaftID(3);
    EXPECT_EQ(priced.size(), 1u) << "a lower id than the furthest changes nothing";
}

TEST_F(GameStart, BoughtShaftsLogTeachAndAskForRatingsByStage) {
    RecordingGuide guide;
    SeamToken installed = Seams::Get().tutorial.Install(guide);
    const std::vector<std::string>& guides = guide.keys;
    GameManager& gm = StartMainScene();
    // The controls the daily rewards and the watch-ads boost put in the scene.
    GameObject& controls = scene().CreateGameObject("Controls");
    // The buttons are set after the start but before the first purchase, so they are in place when
    // the guide steps come up.
    gm.m_DailyRewardsButton = &controls.CreateChild("DailyRewards").AddComponent<Button>();
    gm.m_WatchAdsButton = &controls.CreateChild("WatchAds").AddComponent<Button>();
    PrefsExt::For("Country1").SetBool(".finish_guide", true);
    gm.NewShaft(true);
    gm.NewShaft(true);
    // Two purchases have shown one step in all.
    EXPECT_EQ(guides, (std::vector<std::string>{"guide07"}));
    EXPECT_TRUE(PrefsExt::GetBool("guide_daily_rewards"));
    EXPECT_FALSE(PrefsExt::GetBool("did_significant_event")) << "the first stage asks no rating at its 2nd shaft";
    gm.NewShaft(true);
    EXPECT_EQ(guides.back(), "guide09");
    ASSERT_EQ(analytics.Count("UNLOCK_FLOOR"), 3);
    EXPECT_EQ(analytics.events.back().params.at("stage"), "Country1");
    EXPECT_EQ(analytics.events.back().params.at("number"), "3");
    gm.NewShaft(true);
    // Purchases four and five must still leave the rating unasked; the sixth brings it on the
    // first stage.
    gm.NewShaft(true);
    EXPECT_FALSE(PrefsExt::GetBool("did_significant_event"));
    gm.NewShaft(true);
    EXPECT_TRUE(PrefsExt::GetBool("did_significant_event"));
}

TEST_F(GameStart, OtherStagesAskForARatingFromTheSecondShaft) {
    StoreReturningPlayer("Country2");
    PrefsExt::For("Country2").SetBool(".finish_guide", true);
    GameManager& gm = StartMainScene();
    // The finished guide supplies the first shaft, so the purchase below is already the second.
    EXPECT_EQ(gm.TotalShaftNumber(), 1);
    gm.NewShaft(true);
    EXPECT_TRUE(PrefsExt::GetBool("did_significant_event"));
    EXPECT_FALSE(PrefsExt::GetBool("guide_daily_rewards"));
}

TEST_F(GameStart, FullBuildingIsReported) {
    StoreReturningPlayer();
    PrefsExt::For("Country1").SetBool(".finish_guide", true);
    // One below Country1's limit of 15, so a single purchase fills the building. The count of 1
    // also shows that rebuilding the 14 reports nothing.
    PrefsExt::For("Country1").SetInt(".shaft_num", 14);
    GameManager& gm = StartMainScene();
    gm.NewShaft(true);
    EXPECT_EQ(analytics.Count("BUILDING_FINISH"), 1);
}

}  // namespace
}  // namespace vs::test
