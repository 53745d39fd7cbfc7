#pragma once
// A small world for the production chain: inside a test's run (an in-memory
// store), an engine on a virtual clock with the physics and input systems, a
// main scene holding the game manager, a skills manager with chosen rates, a
// camera, and the stage as the stage builders make it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/game/GameManager.h"
#include "core/game/StageHooks.h"
#include "core/income/CashBoard.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/util/CashUtil.h"
#include "core/worldmap/WorldMap.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "production/BatteryAnimation.h"
#include "production/CargadorController.h"
#include "production/ElevatorCarController.h"
#include "production/ElevatorRopeController.h"
#include "production/MinerController.h"
#include "production/ShaftController.h"
#include "production/WareHouseController.h"
#include "scenes/stage/StageBuilder.h"
#include "scenes/stage/StageLayout.h"
#include "skills/SkillsManager.h"
#include "support/StartedGame.h"
#include "support/TestAssets.h"
#include "support/TestRun.h"

namespace vs::test {

/// A skills manager whose rates and automatic-work mode a test sets.
class TestSkills : public SkillsManager {
public:
    float speedup = 1.0f;
    float incomeUp = 1.0f;
    [[nodiscard]] float SpeedupPromoteRate() const override { return speedup; }
    [[nodiscard]] float IncomeUpRate() const override { return incomeUp; }
    /// Turns automatic work on and tells the listeners, as the skill tick does.
    void EnableAutowork() {
        m_Autowork = true;
        OnAutoWorkEnabled.Invoke();
    }
};

struct WorldOptions {
    /// Shafts built at start (0 keeps the stage guided, as on a first start).
    int shafts = 1;
    /// The stage's guided mode is finished.
    bool guideDone = true;
};

class ProductionWorld : public ::testing::Test, public TestRun, public EngineFixture {
public:
    static constexpr const char* kStage = "Country1";

    ProductionWorld() : physics(engine, {0.0f, 0.0f}), input(engine) {
        Resources::SetRoot(AssetsRoot());
        Random::InitState(7);
        engine.RegisterScene("MainScene", [this](Scene& s) { BuildMainScene(s); });
        engine.RegisterScene("Loading", [](Scene& s) { s.CreateGameObject("LoadingRoot"); });
    }

    static std::filesystem::path AssetsRoot() { return test::PackagedAssets(); }

    /// Stores a returning player of the first stage with `options`, then loads
    /// the main scene and runs until everything has set up. A loop of cases gives
    /// each case a run of its own (`TestRun thisCase;`): a stage torn down saves its units.
    void Start(WorldOptions worldOptions = {}) {
        test::StoreStartedGame(worldOptions.shafts, worldOptions.guideDone, kStage);
        engine.LoadScene("MainScene");
        for (int i = 0; i < 4; ++i) Step();
    }

    void BuildMainScene(Scene& s) {
        GameObject& cameraObject = s.CreateGameObject("Main Camera");
        cameraObject.SetTag(Camera::kMainTag);
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.orthographicSize = StageLayout::kCameraSize;
        // The view shows the foot of the building and the first shafts.
        cameraObject.transform.SetLocalPosition({StageLayout::kWidth / 2.0f, 3.0f, -10.0f});

        GameObject& hub = s.CreateGameObject("Hub");
        hub.AddComponent<RectTransform>();
        skills = &hub.AddComponent<TestSkills>();  // the skills seam by the time the game manager wakes
        auto& manager = hub.AddComponent<GameManager>();
        cashBoard = &hub.AddComponent<CashBoard>();
        manager.m_CashBoard = cashBoard;
        GameObject& midground = hub.CreateChild("Midground");
        GameObject& worldMap = s.CreateGameObject("WorldMap");
        GameObject& scroll = s.CreateGameObject("ScrollView");
        manager.m_Midground = &midground;
        manager.m_WorldMap = &worldMap;
        manager.m_ScrollView = &scroll.AddComponent<ScrollRect>();

        GameObject& stageRoot = s.CreateGameObject("Stage");
        BuildStage(stageRoot, refs);
        manager.m_FirstShaft = refs.firstShaft;
        manager.m_ShaftTemplate = refs.shaftTemplate;
        manager.m_ShaftHeight = refs.shaftHeight;
        manager.m_ExtentPoint = refs.extentPoint;
    }

    /// Runs `seconds` of game time in frames of 1/60 s.
    void Play(double seconds) { EngineFixture::Run(seconds); }

    GameManager& game() { return *GameManager::Instance; }
    ElevatorCarController& car() { return *ElevatorCarController::Instance; }
    WareHouseController& wareHouse() { return *WareHouseController::Instance; }
    /// Shaft `number` (1 upward).
    ShaftController& shaft(int number) {
        auto* unit = game().Shafts().at(static_cast<std::size_t>(number - 1)).component();
        return *dynamic_cast<ShaftController*>(unit);
    }
    MinerController& miner(int shaftNumber, int index) {
        return *dynamic_cast<MinerController*>(shaft(shaftNumber).m_Workers.at(static_cast<std::size_t>(index)).Get());
    }
    CargadorController& cargador(int index) {
        return *dynamic_cast<CargadorController*>(wareHouse().m_Workers.at(static_cast<std::size_t>(index)).Get());
    }

    /// A finger put down and lifted over the scene point `world`.
    void Tap(Vector2 world) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f});
        input.TouchDown(0, screen.xy());
        Step();
        input.TouchUp(0, screen.xy());
        // The lifted finger is looked up on one of the next physics steps.
        for (int i = 0; i < 3; ++i) Step();
    }
    /// Taps the elevator car where it stands.
    void TapCar() {
        const Vector3 at = car().transform().position();
        Tap({at.x, at.y + StageLayout::kCarColliderOffset.y});
    }
    void TapShaft(int number) {
        const Vector3 origin = shaft(number).transform().position();
        Tap({origin.x + StageLayout::kShaftTapCentre.x, origin.y + StageLayout::kShaftTapCentre.y});
    }
    /// Leaves the stage for the loading scene, so that a loop of cases can Start() again.
    void LeaveStage() {
        engine.LoadScene("Loading");
        Step();
        Step();
    }
    /// Runs until `done` holds or `seconds` have passed; whether it held.
    template <typename Predicate>
    bool RunUntil(Predicate done, double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    PhysicsSystem physics;
    InputSystem input;
    StageRefs refs;
    TestSkills* skills = nullptr;
    CashBoard* cashBoard = nullptr;
};

}  // namespace vs::test
