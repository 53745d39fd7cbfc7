// Rewarded videos in the main scene: the combined button's choice of network,
// the delivery of the reward on the game's loop, and a game without settings.

#include <string>

#include <gtest/gtest.h>

#include "core/seams/Seams.h"
#include "platform/ui/Button.h"
#include "rewards/ads/CombineRewardedVideoButton.h"
#include "rewards/ads/RewardedVideoButton.h"
#include "rewards/ads/SDKConfig.h"
#include "rewards_fixture.h"
#include "ui/menu/CollectMenuController.h"

namespace vs::test {
namespace {

// Drives rewarded videos from the request through the advertising seam to the owner's callback on
// the game's loop. The scene fixtures differ in the settings they give RewardsScene and call
// Start() in the constructor body, once that base is built. A test typically starts a video, ends
// it with Finish(), then runs frames so the reward can be delivered. The SDKConfig tests at the
// end need no scene and check the settings themselves.
class Videos : public ::testing::Test, public RewardsScene {
protected:
    Videos() { Start(); }
    /// Plays a rewarded video through the advertising seam; counts the owner's calls.
    bool Play() {
        // The callback writes to this fixture, so the fixture has to outlive a pending reward. The
        // result tells whether a video started, not whether it was paid.
        return Seams::Get().ads->ShowRewardedVideo([this] { ++paid; });
    }
    int paid = 0;
};

struct EndCase {
    const char* name;
    bool watched;
    int paid;
};

TEST_F(Videos, AVideoPaysItsOwnerOnceOnlyWhenWatchedToTheEnd) {
    for (const EndCase& row : {EndCase{"watched", true, 1}, EndCase{"skipped", false, 0}}) {
        SCOPED_TRACE(row.name);
        // Both rows run in one scene, so the count starts afresh here, while the stored counter
        // carries on and is compared with its value before the video.
        paid = 0;
        const int before = PrefsExt::GetInt(Key::COLLECT_X2_TIMES);
        ASSERT_TRUE(Play());
        EXPECT_TRUE(Screen().isPlaying());
        EXPECT_TRUE(RewardedVideoButton::IsPlaying());
        // This press hands over a second callback. A watched row still expects paid to be 1, not
        // 2, so the refused callback must not be kept and paid later.
        EXPECT_FALSE(Play()) << "a second press while one plays is ignored";
        Screen().Finish(row.watched);
        Frames(1.0);
        EXPECT_EQ(paid, row.paid);
        EXPECT_EQ(PrefsExt::GetInt(Key::COLLECT_X2_TIMES), before + row.paid);
        EXPECT_FALSE(RewardedVideoButton::IsPlaying()) << "the screen is free again";
        EXPECT_FALSE(CombineRewardedVideoButton::isShowing);
        Frames(0.5);  // the network loads its next video
    }
}

TEST_F(Videos, TheRewardReportedFromTheNetworksThreadIsPaidOnlyOnTheGamesLoop) {
    ASSERT_TRUE(Play());
    Screen().Finish(true);
    WaitForNetworks();  // the thread has reported the reward and the close
    // No frame has run since Finish(), so the reward is reported but still waiting; the single
    // Step() below delivers it.
    EXPECT_EQ(paid, 0) << "nothing is paid off the loop";
    Step();
    EXPECT_EQ(paid, 1);
}

TEST_F(Videos, AVideoEndedByItsCountdownCanBeClosedForTheReward) {
    ASSERT_TRUE(Play());
    Frames(2.5);  // the two-second video runs out
    ASSERT_TRUE(Screen().m_CloseButton->gameObject().activeSelf());
    EXPECT_FALSE(Screen().m_SkipButton->gameObject().activeSelf());
    // Finish() is not called here: the countdown and this press alone must lead to the reward.
    ASSERT_TRUE(Screen().m_CloseButton->Press());
    Frames(0.2);
    EXPECT_EQ(paid, 1);
}

/// Settings whose AdColony takes five seconds to load a video; the others are instant.
SDKConfig SlowAdColony() {
    SDKConfig config = InstantVideos();
    // The simulation array is indexed by the network's enum value, hence the cast.
    config.simulation[static_cast<std::size_t>(AdNetworkId::AdColony)].load_seconds = 5.0;
    return config;
}

class FallbackOrder : public ::testing::Test, public RewardsScene {
protected:
    FallbackOrder() : RewardsScene(SlowAdColony()) {
        Start();
        // Waiting 5.5 s outlasts the 5 s load. Without it AdColony would still be loading and the
        // first video would come from another network.
        Frames(5.5);  // every network has a video
    }
    bool Play() {
        return Seams::Get().ads->ShowRewardedVideo([this] { ++paid; });
    }
    int paid = 0;
};

TEST_F(FallbackOrder, TheFirstNetworkWithAVideoPlaysWhileAdColonyLoadsItsNext) {
    ASSERT_TRUE(Play());
    GameObject* holder = scene().Find("VideoHub");
    ASSERT_NE(holder, nullptr);
    auto* hub = holder->GetComponent<CombineRewardedVideoButton>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->lastChosen()->network(), AdNetworkId::AdColony);
    Screen().Finish(true);
    Frame();
    // AdColony's next video is still loading: the next network in line plays.
    WaitForNetworks();
    // Barely a frame has passed of the five seconds AdColony needs, so the second video has to
    // come from elsewhere.
    EXPECT_EQ(ads.Network(AdNetworkId::AdColony)->state(), SimulatedAdNetwork::AdState::Loading);
    ASSERT_TRUE(Play());
    EXPECT_EQ(hub->lastChosen()->network(), AdNetworkId::AdMob);
    Screen().Finish(true);
    Frame();
    EXPECT_EQ(paid, 2);
}

class NoFill : public ::testing::Test, public RewardsScene {
protected:
    // Settings exist here, but with 0.0 no network obtains a video; NoSettings covers the case of
    // no settings at all.
    NoFill() : RewardsScene(InstantVideos(0.0)) { Start(); }
};

TEST_F(NoFill, EveryNetworkFailingDisablesTheButtonsAndAPressAlertsVideoNotAvailable) {
    EXPECT_FALSE(Seams::Get().ads->HasRewardedVideo());
    auto* hub = scene().Find("VideoHub")->GetComponent<CombineRewardedVideoButton>();
    hub->ShowRewardedViedo();
    // Comparing the whole list also catches a second alert from the same press.
    EXPECT_EQ(alerts, (std::vector<std::string>{Text("video_not_available")}));
    EXPECT_FALSE(RewardedVideoButton::IsPlaying());
}

class NoSettings : public ::testing::Test, public RewardsScene {
protected:
    NoSettings() : RewardsScene(std::nullopt) { Start(); }
};

TEST_F(NoSettings, AGameWithoutSettingsHasNoVideoAndEveryVideoButtonDisabled) {
    EXPECT_FALSE(Seams::Get().ads->HasRewardedVideo());
    // The callback fails the test if it ever runs, so a refused request must also leave its owner
    // uncalled.
    EXPECT_FALSE(Seams::Get().ads->ShowRewardedVideo([] { FAIL() << "no video can pay"; }));
    for (CombineRewardedVideoButton* button : scene().FindObjectsOfType<CombineRewardedVideoButton>(true)) {
        // A combined button may have no Button to press; the check on its network buttons below
        // still applies.
        if (Button* press = button->button()) {
            EXPECT_FALSE(press->interactable()) << button->gameObject().Path();
        }
        EXPECT_FALSE(button->m_AdColonyRVButton) << "no network buttons without settings";
    }
}

struct SettingsCase {
    const char* name;
    const char* text;
    bool usable;
};

TEST(SDKConfig, ASettingsFileThatIsMalformedOrHasAWrongTypeGivesNoSettings) {
    const SettingsCase rows[] = {
        {"empty object", "{}", true},
        {"malformed", "{\"admob_appid_android\": ", false},
        {"not an object", "[1, 2]", false},
        {"text where a flag belongs", "{\"disable_admob_on_android\": \"yes\"}", false},
        {"number where an id belongs", "{\"vungle_appid_android\": 12}", false},
        {"zone list with a number", "{\"adcolony_zoneid_android\": [\"z1\", 2]}", false},
        {"fill rate above 1", "{\"simulation\": {\"admob\": {\"fill_rate\": 1.5}}}", false},
        {"unknown members", "{\"something_else\": [1], \"email\": \"a@b.invalid\"}", true},
    };
    // One bad value voids the whole settings, even deep inside, as the fill rate of 1.5 does.
    // Absent and unknown members do no harm, so "{}" is usable.
    for (const SettingsCase& row : rows) {
        EXPECT_EQ(SDKConfig::Parse(row.text).has_value(), row.usable) << row.name;
    }
}

TEST(SDKConfig, ThePackagedFilesNameNoRealAccountAndConfigureEveryNetwork) {
    // The root must be set before the read below, which looks the files up by name.
    Resources::SetRoot(PackagedAssets());
    for (int cdebug : {1, 2}) {
        const std::optional<std::string> text = Resources::ReadRawText(SDKConfigManager::FileNameFor(cdebug));
        ASSERT_TRUE(text) << cdebug;
        const std::optional<SDKConfig> config = SDKConfig::Parse(*text);
        ASSERT_TRUE(config) << cdebug;
        EXPECT_FALSE(config->adcolony_zoneid_android.empty());
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test; a match elsewhere gives npos, not 0.
        EXPECT_EQ(config->admob_appid_android.rfind("voltstack-", 0), 0u);
        for (const AdSimulation& network : config->simulation) EXPECT_GT(network.fill_rate, 0.0);
    }
    EXPECT_EQ(SDKConfigManager::FileNameFor(2), "sdk_config_debug.json");
    EXPECT_EQ(SDKConfigManager::FileNameFor(1), "sdk_config_release.json");
}

TEST(SDKConfig, SwitchingAdMobOffLeavesThreeNetworks) {
    SDKConfig config = InstantVideos();
    // The flag is set before the manager is built from these settings.
    config.disable_admob_on_android = true;
    SDKConfigManager manager(config);
    // A network switched off is reported as null, so callers must check the pointer before using
    // it.
    EXPECT_EQ(manager.Network(AdNetworkId::AdMob), nullptr);
    EXPECT_NE(manager.Network(AdNetworkId::AdColony), nullptr);
    EXPECT_NE(manager.Network(AdNetworkId::Chartboost), nullptr);
    EXPECT_NE(manager.Network(AdNetworkId::Vungle), nullptr);
}

}  // namespace
}  // namespace vs::test
