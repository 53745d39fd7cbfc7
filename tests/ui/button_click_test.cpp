// The sound of buttons: the standard click or a button's own sound through the
// game manager, none for configuration buttons or with sound off; and on the
// title screen, where no game manager runs, a Play click that outlives its screen.

#include <gtest/gtest.h>

#include <string>

#include "core/game/SceneNames.h"
#include "core/game_fixture.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuScreenScene.h"
#include "scenes/StartupScene.h"
#include "support/RecordedSounds.h"
#include "support/UiTestRun.h"
#include "ui/effects/ButtonClick.h"
#include "ui/effects/InterfaceSounds.h"

namespace vs::test {
namespace {

class ButtonSound : public GameFixture {
protected:
    ButtonSound() {
        StoreReturningPlayer();
        GameManager& manager = StartMainScene();
        // The hub's source and clicks, as the main scene gives them.
        manager.m_Feedback.m_AudioSource = &manager.gameObject().AddComponent<AudioSource>();
        manager.m_Feedback.m_AudioClicked = {AudioClipLibrary::Load("click2"), AudioClipLibrary::Load("click")};
    }

    /// A button with its sound, set up before it wakes as a scene builder would.
    Button& MakeButton(bool isConfig, const char* ownClip, bool playOnClick) {
        GameObject& object = scene().CreateGameObject("Button");
        object.SetActive(false);
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        auto& click = object.AddComponent<ButtonClick>();
        click.m_IsConfigButton = isConfig;
        click.m_AudioClip = ownClip ? AudioClipLibrary::Load(ownClip) : nullptr;
        click.m_PlayAudioOnClick = playOnClick;
        object.SetActive(true);
        return button;
    }

    /// The clips heard since the last call, in order, separated by spaces.
    std::string Heard() {
        std::string heard;
        for (const auto& record : sounds.backend.AudibleRecords()) heard += (heard.empty() ? "" : " ") + record.clip;
        sounds.Clear();
        return heard;
    }

    RecordedSounds sounds;
};

TEST_F(ButtonSound, APressPlaysTheStandardClickOrTheButtonsOwnSound) {
    struct Case {
        const char* what;
        bool isConfig;
        const char* ownClip;
        bool playOnClick;
        const char* heard;
    };
    const Case cases[] = {
        {"a game button", false, nullptr, true, "click"},
        {"a configuration button", true, nullptr, true, ""},
        {"a button with its own sound", true, "coin", true, "coin"},
        {"a button whose own code clicks", false, nullptr, false, ""},
    };
    for (const Case& c : cases) {
        Button& button = MakeButton(c.isConfig, c.ownClip, c.playOnClick);
        Heard();
        ASSERT_TRUE(button.Press()) << c.what;
        EXPECT_EQ(Heard(), c.heard) << c.what;
        button.GetComponent<ButtonClick>()->PlayAudio();
        EXPECT_EQ(Heard(), c.isConfig && !c.ownClip ? "" : c.ownClip ? c.ownClip : "click")
            << c.what << ", played by code";
    }
}

TEST_F(ButtonSound, NoClickWhileSoundIsOff) {
    Button& button = MakeButton(false, nullptr, true);
    GameManager::TurnOnAudio(false);
    Heard();
    ASSERT_TRUE(button.Press());
    EXPECT_EQ(Heard(), "");
    GameManager::TurnOnAudio(true);
    ASSERT_TRUE(button.Press());
    EXPECT_EQ(Heard(), "click");
}

// The real start of a run: the start-up scene, the title screen and its Play button.
class TitleScreen : public ::testing::Test, public UiTestRun, public EngineFixture {
protected:
    TitleScreen() {
        Resources::SetRoot(PackagedAssets());
        RegisterGameScenes(engine, vs::SceneOptions{});
    }
    RecordedSounds sounds;
};

TEST_F(TitleScreen, ThePlayPressClicksAndTheClickIsHeardToItsEndOnTheLoadingScreen) {
    engine.LoadScene(kStartupSceneName);
    for (int i = 0; i < 60 && scene().name() != kMenuScreenSceneName; ++i) Step();
    ASSERT_EQ(scene().name(), kMenuScreenSceneName);
    GameObject* play = engine.Find("Canvas/Play");
    ASSERT_NE(play, nullptr);
    sounds.Clear();
    ASSERT_TRUE(play->GetComponent<Button>()->Press());
    const auto heard = sounds.backend.AudibleRecords();
    ASSERT_EQ(heard.size(), 1u) << "the Play press makes one sound";
    EXPECT_EQ(heard[0].clip, "click");
    Step();
    ASSERT_EQ(scene().name(), kLoadingSceneName);
    EXPECT_TRUE(sounds.backend.IsPlaying(heard[0].voice)) << "the switch to the loading screen cut the click";
}

}  // namespace
}  // namespace vs::test
