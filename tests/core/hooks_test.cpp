/*
 * Checks what the game manager hands to the services around it: reminders, the idle cash offer,
 * analytics and social events, the rating prompt, boost buttons and sounds, and then the loading
 * screen that leads to the main scene. The fixture's recording doubles (notifications, analytics,
 * social, sounds) collect the results, while texts and menus are replaced by local doubles
 * installed through a seam. Such a double is declared before its token, so the token is destroyed
 * first. State carries over between the steps of a test, so the counts expected later include the
 * earlier calls.
 */
#include <gtest/gtest.h>

#include "core/game/LoadingScreen.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "game_fixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace vs::test {
namespace {

// The next reminder is strictly later than the given time: at 12:00 sharp the answer is 18:00 the
// same day, and at 18:00 sharp it is 12:00 the day after. One minute earlier, at 17:59, 18:00
// still counts.
TEST(Reminder, NextNoonOrSixOnTheDeviceClock) {
    struct Case {
        int hour, minute;
        int day, expectedHour;
    };
    const Case cases[] = {{9, 30, 22, 12}, {12, 0, 22, 18}, {17, 59, 22, 18}, {18, 0, 23, 12}, {0, 0, 22, 12},
                          {23, 59, 23, 12}};
    for (const Case& c : cases) {
        const DateTime now = DateTime::FromCivil(2026, 12, 22, c.hour, c.minute, 0);
        EXPECT_EQ(GameManager::NextReminderTime(now), DateTime::FromCivil(2026, 12, c.day, c.expectedHour, 0, 0))
            << c.hour << ":" << c.minute;
    }
    // After 18:00 on the last day of the year the next noon lies in a new month and a new year, so
    // day, month and year must roll over together.
    EXPECT_EQ(GameManager::NextReminderTime(DateTime::FromCivil(2026, 12, 31, 19, 0, 0)),
              DateTime::FromCivil(2027, 1, 1, 12, 0, 0));
}

class Hooks : public GameFixture {};

TEST_F(Hooks, QuitBackupSchedulesOneReminderUnlessDisabled) {
    // The added mark proves that title and body went through the text table: a key passed on as it
    // is would arrive without it.
    struct Exclaimed : ITexts {
        [[nodiscard]] std::string Localize(std::string_view key) const override { return std::string(key) + "!"; }
    } texts;
    SeamToken installed = Seams::Get().texts.Install(texts);
    GameManager& gm = StartMainScene();  // the clock stands at 12:00
    gm.Backup(true);
    // The second backup must replace the first reminder, not add to it.
    gm.Backup(true);
    ASSERT_EQ(notifications.pending.size(), 1u) << "at most one reminder is pending";
    const LocalNotification& n = notifications.pending[0];
    EXPECT_EQ(n.fireTime, DateTime::FromCivil(2026, 12, 22, 18, 0, 0));
    // Noon itself counts as past, so the reminder goes to 18:00, six hours or 21600 seconds ahead.
    EXPECT_NEAR(n.delaySeconds, 6 * 3600.0, 1.0);
    EXPECT_EQ(n.title, "alert_title!");
    EXPECT_EQ(n.body, "alert_body!");
    EXPECT_EQ(n.smallIconColor, (Color{1.0f, 0.3f, 0.15f, 1.0f}));

    // Switching notifications off also cancels the reminder already pending, and pausing the
    // application afterwards must not schedule a new one. The application is resumed before they
    // are switched on again, so the next reminder comes from the explicit backup alone.
    gm.EnableNotification(false);
    EXPECT_TRUE(notifications.pending.empty());
    engine.SetApplicationPaused(true);
    EXPECT_TRUE(notifications.pending.empty());
    engine.SetApplicationPaused(false);
    gm.EnableNotification(true);
    gm.Backup(true);
    EXPECT_EQ(notifications.pending.size(), 1u);
    gm.ShowCollectMenu();
    EXPECT_TRUE(notifications.pending.empty()) << "considering the idle offer cancels reminders";
}

TEST_F(Hooks, AskingForTheIdleOfferAgainBeforeItShowsOffersItOnce) {
    // The resume asks for the offer, and so does the first tick that finds the stage
    // working by itself: a second offer of the same time away would pay it twice.
    struct CountingMenus : IMenus {
        void OfferIdleCash() override { ++offers; }
        int offers = 0;
    } menus;
    SeamToken installed = Seams::Get().menus.Install(menus);
    StoreReturningPlayer();
    PrefsExt::For("Country1").SetBool(Key::GUIDEDONE, true);
    GameManager& gm = StartMainScene();
    skills->autowork = true;
    gm.RestoreWallet(gm.TotalCash(), gm.TotalSuperCash(), 2.0);
    // Both requests come before a frame has run, so the second finds the first still waiting. The
    // 90 frames then give the offer time to show, and would also reveal a late duplicate.
    gm.ShowCollectMenu();
    gm.ShowCollectMenu();
    for (int i = 0; i < 90; ++i) Step();
    EXPECT_EQ(menus.offers, 1);
    gm.ShowCollectMenu();
    for (int i = 0; i < 90; ++i) Step();
    EXPECT_EQ(menus.offers, 2) << "a later return is offered again";
}

TEST_F(Hooks, EventsReachTheSocialSdkOnlyOnceItIsInitialised) {
    GameManager& gm = StartMainScene();
    gm.LogEvent("PLAY_WHEEL");
    EXPECT_EQ(analytics.Count("PLAY_WHEEL"), 1);
    EXPECT_TRUE(social.events.empty());
    // A purchase made before the social SDK is initialised is dropped, not queued: the count is
    // still 1 after the later purchase below.
    gm.LogPurchase(0.99f, "USD", {{"productId", "gems"}});
    EXPECT_EQ(social.purchases, 0);

    social.initOnRequest = true;
    gm.FacebookResume();
    EXPECT_EQ(social.activations, 1);
    gm.LogEvent("IAP_SUCCESS", {{"productId", "gems"}});
    // Exactly one event shows that PLAY_WHEEL, logged before the initialisation, is not sent
    // afterwards.
    ASSERT_EQ(social.events.size(), 1u);
    EXPECT_EQ(social.events[0].params.at("productId"), "gems");
    gm.LogPurchase(0.99f, "USD", {{"productId", "gems"}});
    EXPECT_EQ(social.purchases, 1);
    EXPECT_EQ(analytics.version, "7");
    for (const auto& e : social.events) EXPECT_NE(e.name, "scene_start") << "scene_start is for analytics only";
}

TEST_F(Hooks, RatingPromptStopsAfterTwoGoodRatings) {
    GameManager& gm = StartMainScene();
    struct StarsMenu : IMenus {
        void ShowStarsMenu() override { ++shown; }
        int shown = 0;
    } menus;
    SeamToken installed = Seams::Get().menus.Install(menus);
    const int& shown = menus.shown;
    // With two good ratings stored, neither the menu nor the did_significant_event flag may
    // appear. With one, the same call brings both.
    PlayerPrefs::SetInt("good_rate_count", 2);
    gm.ShowRateMenu(1.0f);
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(PrefsExt::GetBool("did_significant_event"));
    PlayerPrefs::SetInt("good_rate_count", 1);
    gm.ShowRateMenu(1.0f);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(PrefsExt::GetBool("did_significant_event"));
    // A negative argument shows no menu even though the stored count, still 1, would allow it.
    gm.ShowRateMenu(-1.0f);
    EXPECT_EQ(shown, 1);
}

TEST_F(Hooks, BoostButtonsShowAndTheStageRemembers) {
    GameManager& gm = StartMainScene();
    GameObject& button = engine.ActiveScene().CreateGameObject("Boost");
    button.SetActive(false);
    // The button starts inactive, so its active state below can only come from ShowBoostButtons.
    // The flag is stored under the stage's prefix, here Country1, not globally.
    gm.m_BoostButtons.emplace_back(&button);
    gm.ShowBoostButtons();
    EXPECT_TRUE(button.activeSelf());
    EXPECT_TRUE(PrefsExt::For("Country1").GetBool(".show_boost_buttons"));
}

// Adds a short name for the fixture's recording backend, whose records grow by one for a sound
// that really plays.
class Sounds : public Hooks {
protected:
    RecordingAudioBackend& backend = sounds;
};

TEST_F(Sounds, MuteSettingAndTheWorldMapsMixerRule) {
    GameManager& gm = StartMainScene();
    auto& own = gm.gameObject().AddComponent<AudioSource>();
    // The manager's own source and the shaft's source sit in different mixer groups, because the
    // rule for the open map depends on that difference.
    own.outputAudioMixerGroup = "UI";
    gm.m_Feedback.m_AudioSource = &own;
    auto& shaftSound = engine.ActiveScene().CreateGameObject("ShaftSound").AddComponent<AudioSource>();
    shaftSound.outputAudioMixerGroup = "World";
    // One short clip serves the shaft, the graceful sound and the alert, so a missing clip cannot
    // be the reason when one of them stays silent.
    auto clip = std::make_shared<AudioClip>("ding", std::vector<float>(64, 0.1f), 44100);
    shaftSound.clip = clip;
    gm.m_Feedback.m_AudioClipGraceful = clip;
    gm.m_Feedback.m_AudioAlert = clip;

    gm.PlayAudioSource(&shaftSound);
    gm.PlayGraceful();
    EXPECT_EQ(backend.records().size(), 2u);

    gm.OpenWorldMap();  // plays the graceful sound itself
    EXPECT_TRUE(gm.IsWorldMapOpened());
    EXPECT_EQ(backend.records().size(), 3u);
    gm.PlayAudioSource(&shaftSound);
    EXPECT_EQ(backend.records().size(), 3u) << "another group is silent while the map shows";
    gm.OnMenuShow();  // no clip set: nothing
    gm.PlayUpgradeSuccess();
    EXPECT_EQ(backend.records().size(), 3u);

    gm.Alert("no_enough_cash");
    EXPECT_EQ(backend.records().size(), 3u) << "an alert nobody listens to plays no sound";

    // This comes last because with the audio off the count would stay at 3 in the checks above for
    // the wrong reason.
    GameManager::TurnOnAudio(false);
    EXPECT_FALSE(GameManager::isAudioOn());
    gm.PlayGraceful();
    EXPECT_EQ(backend.records().size(), 3u);
}

TEST_F(Hooks, LoadingScreenShowsTheProgressOfTheMainScene) {
    engine.RegisterScene("Loading", [](Scene& s) {
        GameObject& root = s.CreateGameObject("Loading");
        auto& screen = root.AddComponent<LoadingScreen>();
        screen.m_ProgressSlider = &root.CreateChild("Slider").AddComponent<Slider>();
        screen.m_ProgressText = &root.CreateChild("Text").AddComponent<Text>();
    });
    engine.LoadScene("Loading");
    Step();
    std::vector<std::string> texts;
    // The limit of ten frames makes a load that never finishes fail the scene check below instead
    // of hanging the test.
    for (int i = 0; i < 10 && engine.ActiveScene().name() == "Loading"; ++i) {
        Step();
        // The step may have replaced the loading scene, and Find would then look for a label that
        // no longer exists, so the scene is checked again before the text is read.
        if (engine.ActiveScene().name() == "Loading") {
            texts.push_back(engine.ActiveScene().Find("Loading/Text")->GetComponent<Text>()->text);
        }
    }
    EXPECT_EQ(engine.ActiveScene().name(), "MainScene");
    ASSERT_FALSE(texts.empty());
    // The scene is built on the frame after the one that shows the load under way.
    EXPECT_EQ(texts, std::vector<std::string>{"0 %"});
}

}  // namespace
}  // namespace vs::test
