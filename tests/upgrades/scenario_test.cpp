// A fresh game played headless through the real main scene with the menus: the
// first shaft is built with the new-shaft sign, the chain earns cash, shaft 1
// is raised to level 2 through its boost menu and shaft 2 is bought.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/game/GameManager.h"
#include "core/game/StageHooks.h"
#include "core/worldmap/WorldMap.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "production/ElevatorCarController.h"
#include "production/ShaftController.h"
#include "production/WareHouseController.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "support/TestAssets.h"
#include "support/TestRun.h"
#include "ui/menu/MenuController.h"
#include "upgrades/ButtonBoostLevel.h"
#include "upgrades/ButtonNewShaft.h"
#include "upgrades/UnitBoostMenus.h"

namespace vs::test {
namespace {

class FreshGame : public ::testing::Test, public TestRun, public EngineFixture {
protected:
    FreshGame() : physics(engine, {0.0f, 0.0f}), input(engine) {
        Resources::SetRoot(AssetsRoot());
        Random::InitState(11);
        // The main scene as the game assembles it, menus and unit buttons included.
        engine.RegisterScene(kMainSceneName, [](Scene& s) { BuildMainScene(s, SceneOptions{true, true}); });
        engine.RegisterScene("Loading", [](Scene& s) { s.CreateGameObject("LoadingRoot"); });
    }
    static std::filesystem::path AssetsRoot() { return test::PackagedAssets(); }

    GameManager& game() { return *GameManager::Instance; }
    ShaftController& shaft(int number) {
        return *dynamic_cast<ShaftController*>(game().Shafts().at(static_cast<std::size_t>(number - 1)).component());
    }
    ButtonNewShaft& cashSign() {
        Button* button = game().m_NewShaftButton.Get();
        EXPECT_NE(button, nullptr);
        return *button->GetComponent<ButtonNewShaft>();
    }

    /// Touches the shaft, the car and the warehouse until the wallet holds `cash`.
    bool EarnUntil(double cash, double seconds) {
        for (double t = 0.0; t < seconds; t += 0.5) {
            if (game().TotalCash() >= cash) return true;
            shaft(1).OnTouched();
            if (ElevatorCarController::Instance) ElevatorCarController::Instance->OnTouched();
            if (WareHouseController::Instance) WareHouseController::Instance->OnTouched();
            EngineFixture::Run(0.5);
        }
        return game().TotalCash() >= cash;
    }

    PhysicsSystem physics;
    InputSystem input;
};

TEST_F(FreshGame, BuildsAShaftEarnsBoostsItAndBuysTheSecond) {
    const auto heard = [this](const std::string& clip) {
        for (const auto& record : sounds.AudibleRecords()) {
            if (record.clip == clip) return true;
        }
        return false;
    };
    engine.LoadScene(kMainSceneName);
    for (int i = 0; i < 4; ++i) Step();
    ASSERT_TRUE(GameManager::Instance);
    ASSERT_TRUE(game().IsGuidingMode());
    ASSERT_EQ(game().TotalShaftNumber(), 0);

    // The first shaft costs nothing and the sign points at it.
    ButtonNewShaft& sign = cashSign();
    EXPECT_EQ(sign.m_Text->text, "0");
    EXPECT_TRUE(sign.m_FloatingArrow->activeSelf());
    ASSERT_TRUE(sign.m_Button->Press());
    Step();
    ASSERT_EQ(game().TotalShaftNumber(), 1);
    EXPECT_FALSE(sign.m_FloatingArrow->activeSelf());

    // The chain delivers; the first cash ends guided mode.
    ASSERT_TRUE(EarnUntil(20.0, 120.0)) << "cash " << game().TotalCash();
    EXPECT_FALSE(game().IsGuidingMode());
    // Each step of the chain is heard: the car's stops and the coins of the payment.
    EXPECT_TRUE(heard("ding"));
    EXPECT_TRUE(heard("coin"));

    // Shaft 1's level button opens its boost menu; one level costs 20.
    auto* level = dynamic_cast<ButtonBoostLevel*>(shaft(1).m_ButtonBoostLevel.component());
    ASSERT_NE(level, nullptr);
    Step();
    ASSERT_TRUE(level->gameObject().activeInHierarchy()) << "the first affordable boost shows the level buttons";
    ASSERT_TRUE(level->m_Button->Press());
    ASSERT_TRUE(ShaftBoostMenu::instance);
    ShaftBoostMenu& menu = *ShaftBoostMenu::instance;
    ASSERT_TRUE(menu.isShowing());
    EXPECT_EQ(menu.m_LevelsToBoost, 1);
    const double beforeBoost = game().TotalCash();
    EXPECT_DOUBLE_EQ(shaft(1).Model()->CashForBoost(1), 20.0);
    ASSERT_TRUE(menu.m_BoostButton->Press());
    EXPECT_EQ(shaft(1).Model()->level, 2);
    EXPECT_DOUBLE_EQ(game().TotalCash(), beforeBoost - 20.0);
    menu.Dismiss();

    // Shaft 2 costs 200.
    ASSERT_TRUE(EarnUntil(200.0, 600.0)) << "cash " << game().TotalCash();
    const double beforeShaft = game().TotalCash();
    EXPECT_EQ(sign.m_Text->text, "200");
    ASSERT_TRUE(sign.m_Button->Press());
    Step();
    EXPECT_EQ(game().TotalShaftNumber(), 2);
    EXPECT_DOUBLE_EQ(game().TotalCash(), beforeShaft - 200.0);
}

}  // namespace
}  // namespace vs::test
