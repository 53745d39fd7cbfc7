// The game's hotkeys in the main scene as the game builds it: each acts
// through the controls a player uses, and only where a player could act.

#include <gtest/gtest.h>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "production/ShaftController.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "scenes/common/Hotkeys.h"
#include "scenes/stage/StageLayout.h"
#include "support/StartedGame.h"
#include "support/TestAssets.h"
#include "support/UiTestRun.h"
#include "ui/menu/MenuController.h"
#include "ui/settings/ConfigItem.h"
#include "ui/settings/ConfigMenuController.h"
#include "upgrades/BoostMenuController.h"
#include "upgrades/UnitBoostMenus.h"

namespace vs::test {
namespace {

// Loads the real main scene with a started game and sends hotkeys straight to hotkeys::Handle,
// without a keyboard. Handle returns whether the key did anything, so each test checks that answer
// together with the menu or control it should have changed. The open menu is read from
// MenuController's static state, which all menus share. The saved game has to be stored before the
// scene loads.
class Hotkeys : public ::testing::Test, public UiTestRun, public EngineFixture {
protected:
    // Physics and input are built on the engine before the body loads the scene, so both are there
    // from its first frame.
    Hotkeys() : physics(engine, {0.0f, 0.0f}), input(engine) {
        Resources::SetRoot(PackagedAssets());
        Random::InitState(9);
        engine.RegisterScene(kMainSceneName, [](Scene& s) { BuildMainScene(s, SceneOptions{true, true}); });
        StoreStartedGame(2, true);
        // Plenty of cash, so that a lack of money does not decide what the boost menu offers.
        PrefsExt::SetDouble(Key::CASH, 1e12);
        engine.LoadScene(kMainSceneName);
        for (int i = 0; i < 4; ++i) Step();
    }

    /// The screen point over shaft `index`'s tunnel.
    Vector2 OverShaft(int index) {
        // The index counts from zero, so 1 is the second shaft. Casting to a reference throws if
        // the unit is of another class, which fails the test at once instead of going on with a
        // null pointer.
        auto& shaft = *dynamic_cast<ShaftController*>(GameManager::Instance->Shafts().at(index).component());
        // The tap centre is given in the shaft's own space, so it goes through the shaft's
        // transform to world space and then through the camera to the screen.
        const Vector3 world = shaft.gameObject().transform.TransformPoint(
            {StageLayout::kShaftTapCentre.x, StageLayout::kShaftTapCentre.y, 0.0f});
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    static MenuController* Open() { return MenuController::Current.Get(); }

    PhysicsSystem physics;
    InputSystem input;
};

TEST_F(Hotkeys, BackOpensTheSettingsAndThenClosesTheTopMenuFirst) {
    ConfigMenuController& settings = *ConfigMenuController::instance;
    ASSERT_EQ(Open(), nullptr);
    EXPECT_TRUE(hotkeys::Handle(HotKey::Back, {}));
    EXPECT_EQ(Open(), &settings);
    // The language menu opens over the settings; back closes it alone.
    ASSERT_TRUE(settings.RowAt(ConfigMenuController::LANGUAGE)->ButtonAt(0)->Press());
    // The stack holds the menus that are covered, not the one on top: one entry while the language
    // menu lies over the settings, none when the settings are open alone.
    ASSERT_EQ(MenuController::StackStyles().size(), 1u);
    EXPECT_TRUE(hotkeys::Handle(HotKey::Back, {}));
    EXPECT_TRUE(MenuController::StackStyles().empty());
    EXPECT_EQ(Open(), &settings);
    EXPECT_TRUE(hotkeys::Handle(HotKey::Back, {}));
    EXPECT_EQ(Open(), nullptr);
}

TEST_F(Hotkeys, BoostOpensTheMenuOfTheUnitUnderThePointerAndTheDigitsSetItsSwitch) {
    EXPECT_FALSE(hotkeys::Handle(HotKey::SwitchMax, {})) << "no boost menu open";
    EXPECT_FALSE(hotkeys::Handle(HotKey::BoostUnderPointer, {-100.0f, -100.0f})) << "nothing under the pointer";
    ASSERT_TRUE(hotkeys::Handle(HotKey::BoostUnderPointer, OverShaft(1)));
    auto* menu = dynamic_cast<ShaftBoostMenu*>(Open());
    ASSERT_NE(menu, nullptr);
    auto& second = *dynamic_cast<ShaftController*>(GameManager::Instance->Shafts().at(1).component());
    // Both shafts have the same kind of menu, so the type alone would not show that the right one
    // was opened. The model ties it to the second shaft.
    EXPECT_EQ(menu->Model(), second.Model()) << "the menu of the shaft under the pointer";
    // SwitchTen comes last on purpose: the switch stays at 0.5, and the check after the loop
    // expects 10 levels from it.
    const std::pair<HotKey, float> cases[] = {
        {HotKey::SwitchMax, 1.0f}, {HotKey::SwitchOne, 0.0f}, {HotKey::SwitchTen, 0.5f}};
    for (const auto& [key, value] : cases) {
        EXPECT_TRUE(hotkeys::Handle(key, {}));
        EXPECT_EQ(menu->m_Switch->value(), value);
    }
    EXPECT_EQ(menu->m_LevelsToBoost, 10);
    // While a menu is open, B over the building does nothing (the menu is in the way).
    EXPECT_FALSE(hotkeys::Handle(HotKey::BoostUnderPointer, OverShaft(0)));
    EXPECT_EQ(Open(), menu);
}

TEST_F(Hotkeys, TheMapKeyPressesTheMapButtonOnlyWhileTheBarShowsIt) {
    Button* map = GameManager::Instance->m_WorldMapButton.Get();
    ASSERT_NE(map, nullptr);
    // Hides the button itself, so the refusal does not depend on what the started game has
    // unlocked.
    map->gameObject().SetActive(false);
    EXPECT_FALSE(hotkeys::Handle(HotKey::WorldMap, {}));
    int pressed = 0;
    // Added next to the listeners the button already has, so the count shows that the key goes
    // through the button's own click, and does so once.
    map->onClick.AddListener([&pressed] { ++pressed; });
    map->gameObject().SetActive(true);
    EXPECT_TRUE(hotkeys::Handle(HotKey::WorldMap, {}));
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace vs::test
