// Every button of the main scene, as the game assembles it, makes its sound
// when pressed: the standard click, except the new-shaft sign, whose presses
// sound as its purchase goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/game/StageHooks.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/worldmap/WorldMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "rewards/ads/CombineRewardedVideoButton.h"
#include "rewards/ads/InterstitialOverlay.h"
#include "rewards/wheel/LuckyWheelController.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "support/StartedGame.h"
#include "support/RecordedSounds.h"
#include "support/TestAssets.h"
#include "support/TestRun.h"
#include "ui/menu/MenuController.h"
#include "upgrades/ButtonNewShaft.h"

namespace vs::test {
namespace {

class MainSceneButtons : public ::testing::Test, public TestRun, public EngineFixture {
protected:
    MainSceneButtons() : physics(engine, {0.0f, 0.0f}), input(engine) {
        Resources::SetRoot(PackagedAssets());
        Random::InitState(11);
        engine.RegisterScene(kMainSceneName, [](Scene& s) { BuildMainScene(s, vs::SceneOptions{true, true}); });
        engine.RegisterScene(kLoadingSceneName, [](Scene& s) { s.CreateGameObject("LoadingRoot"); });
        // A returning player with two shafts, the guide done and plenty to spend.
        test::StoreStartedGame(2, true).SetBool(Key::SHOW_BOOSTBTNS, true);
        // The lucky wheel's guide done: the bottom bar shows its world map button.
        PrefsExt::SetBool(Key::GUIDE_LUCKY_WHEEL, true);
        PrefsExt::SetDouble(Key::CASH, 1e9);
        PrefsExt::SetInt(Key::SUPERCASH, 10000);
        engine.LoadScene(kMainSceneName);
        for (int i = 0; i < 4; ++i) Step();
    }
    /// The clips heard since the last call.
    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        for (const auto& record : sounds.backend.AudibleRecords()) heard.push_back(record.clip);
        sounds.Clear();
        return heard;
    }
    static bool Has(const std::vector<std::string>& heard, const char* clip) {
        return std::find(heard.begin(), heard.end(), clip) != heard.end();
    }

    RecordedSounds sounds;
    PhysicsSystem physics;
    InputSystem input;
};

TEST_F(MainSceneButtons, EveryButtonClicksWhenPressed) {
    ASSERT_TRUE(GameManager::Instance);
    std::vector<Button*> buttons = scene().FindObjectsOfType<Button>(true);
    ASSERT_GE(buttons.size(), 10u) << "the stage's unit buttons and the menus' buttons";
    int pressed = 0;
    for (Button* button : buttons) {
        if (button->GetComponent<ButtonNewShaft>()) continue;  // below
        const std::string path = button->gameObject().Path();
        // Open what the button sits on; a button that is still not shown (the
        // shaft template's) is no button a player meets.
        if (auto* menu = button->gameObject().GetComponentInParent<MenuController>()) menu->Show();
        if (auto* overlay = button->gameObject().GetComponentInParent<InterstitialOverlay>()) overlay->Open({});
        if (!button->gameObject().activeInHierarchy()) continue;
        // A product the store does not sell (no store runs here) takes no press.
        if (!button->interactable()) continue;
        // The wheel's spin holds the map's close button until the prize is paid; the
        // wheel's own tests press it.
        if (button->gameObject().GetComponentInParent<LuckyWheelController>()) continue;
        Heard();
        ASSERT_TRUE(button->Press()) << path << " could not be pressed";
        // The switch that turns sound off is the one button heard no more.
        EXPECT_EQ(Has(Heard(), "click"), GameManager::isAudioOn()) << path << " made no click";
        ++pressed;
        MenuController::DismissCurrent();
        Step();
    }
    // Two shafts', the elevator's and the warehouse's level buttons, two automation
    // buttons, the two income boards (they open the increase menu), the diamond board
    // (it opens the shop), the share button, the two shops' links to each other, the
    // world map button and the current stage's picture (which closes the map again),
    // the skill button, the skills menu's close, five rows and laboratory button, the
    // statistics menu's close button, the statue menu's close button and each model's
    // build button, then its put-up button (the build buys the model with the test's
    // diamonds), and the buttons of the menus and the advertisement (the collect and
    // increase menus open only with something to show; the shop's products take no
    // press without a store, the cash goods none before a shaft has set the diamonds' worth);
    // the settings button with the settings menu's close and its twelve rows (with the off
    // side of the three switches once pressed on), and the language menu's close and the
    // select buttons of the two languages not shown; and of the rewards: the wheel's HUD
    // button (it opens the map under the wheel, so the map's stage and land locks, its
    // casino, its statistics button and its close button are met as well), the watch-ads menu's close,
    // and the wheel offer's close and take (the daily page's button shows only with a
    // reward due; a video button takes presses only while a video is ready, and this game
    // has no settings).
    EXPECT_EQ(pressed, 84);
}

TEST_F(MainSceneButtons, TheNewShaftSignSoundsAsItsPurchaseGoes) {
    Button* cash = GameManager::Instance->m_NewShaftButton.Get();
    ASSERT_NE(cash, nullptr);
    Heard();
    ASSERT_TRUE(cash->Press());
    EXPECT_EQ(Heard(), std::vector<std::string>{"upgrade"}) << "a shaft bought with cash chimes";
    Step();
    Button* diamonds = nullptr;
    for (ButtonNewShaft* sign : scene().FindObjectsOfType<ButtonNewShaft>(true)) {
        if (!sign->m_UseCash) diamonds = sign->m_Button.Get();
    }
    ASSERT_NE(diamonds, nullptr);
    ASSERT_TRUE(diamonds->Press());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"click", "upgrade"})) << "one click, then the chime";
}

}  // namespace
}  // namespace vs::test
