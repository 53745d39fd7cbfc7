// An easier game than the real one, kept for comparison with older figures
// (the real path is bench/main_scene_stage.cpp): a stage built by hand with no
// camera, an empty scroll view, no menus or boards and the store in memory,
// stepped at 50 frames a second. A fully built country stage running by itself: 15 shafts at level 60 (three
// miners each), the elevator and the warehouse at level 300 (four cargadores),
// every unit automatic, stepped headless on the virtual clock at the fixed step
// of 0.02 s with one physics step per frame. Reported: game seconds simulated
// per wall second for the whole game, beside the same figure for the Box2D
// world alone stepping the same bodies.
// Goal: at least 3,000 game seconds per wall second for the whole game.

#include <benchmark/benchmark.h>

#include <box2d/b2_world.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/game/GameManager.h"
#include "core/game/StageHooks.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/worldmap/WorldMap.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/time/Clock.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "production/ElevatorCarController.h"
#include "production/ShaftController.h"
#include "production/WareHouseController.h"
#include "scenes/stage/StageBuilder.h"
#include "skills/SkillsManager.h"

namespace {

using namespace vs;

constexpr double kStep = 0.02;

/// The land has learned automatic work.
class AutoworkSkills : public SkillsManager {
public:
    void Enable() {
        m_Autowork = true;
        OnAutoWorkEnabled.Invoke();
    }
};

/// The stage and everything it runs on.
class StageRun {
public:
    StageRun() : clock(DateTime::FromCivil(2026, 12, 22, 12, 0, 0)) {
        Clock::SetSource(&clock);
        engine = std::make_unique<Engine>();
        physics = std::make_unique<PhysicsSystem>(*engine, Vector2{0.0f, 0.0f});
        input = std::make_unique<InputSystem>(*engine);
        const char* assets = std::getenv("VOLTSTACK_ASSETS");
        Resources::SetRoot(assets ? std::filesystem::path(assets)
                                  : std::filesystem::path(VOLTSTACK_BENCH_ASSETS));
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("version", GameManager::VERSION);
        PlayerPrefs::SetInt("initialized", 1);
        PlayerPrefs::SetString("stage_name", "Country1");
        PrefsExt::For("Country1").SetBool(Key::GUIDEDONE, true);
        PrefsExt::For("Country1").SetInt(Key::SHAFTNUM, 15);
        engine->RegisterScene("MainScene", [this](Scene& s) { Build(s); });
        engine->LoadScene("MainScene");
        for (int i = 0; i < 4; ++i) Frame();
        if (!GameManager::Instance || GameManager::Instance->Shafts().size() != 15 || !ElevatorCarController::Instance ||
            !WareHouseController::Instance) {
            std::fprintf(stderr, "the stage did not build\n");
            std::abort();
        }
        for (auto& unit : GameManager::Instance->Shafts()) {
            dynamic_cast<ShaftController&>(*unit.component()).Model()->Boost(59);
        }
        ElevatorCarController::Instance->Model()->Boost(299);
        WareHouseController::Instance->Model()->Boost(299);
        skills->Enable();
        // Let every worker get going before anything is measured.
        for (int i = 0; i < 1500; ++i) Frame();
    }
    ~StageRun() {
        engine->Quit();
        input.reset();
        physics.reset();
        engine.reset();
        Clock::SetSource(nullptr);
    }

    void Frame() {
        clock.Advance(kStep);
        engine->Frame(kStep);
    }

    VirtualClock clock;
    WorldMap::Session worldMap;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<PhysicsSystem> physics;
    std::unique_ptr<InputSystem> input;
    AutoworkSkills* skills = nullptr;

private:
    void Build(Scene& s) {
        GameObject& hub = s.CreateGameObject("Hub");
        hub.AddComponent<RectTransform>();
        skills = &hub.AddComponent<AutoworkSkills>();  // the skills seam by the time the game manager wakes
        auto& manager = hub.AddComponent<GameManager>();
        manager.m_Midground = &hub.CreateChild("Midground");
        manager.m_ScrollView = &s.CreateGameObject("ScrollView").AddComponent<ScrollRect>();
        StageRefs refs;
        BuildStage(s.CreateGameObject("Stage"), refs);
        manager.m_FirstShaft = refs.firstShaft;
        manager.m_ShaftTemplate = refs.shaftTemplate;
        manager.m_ShaftHeight = refs.shaftHeight;
        manager.m_ExtentPoint = refs.extentPoint;
    }
};

void ReportRate(benchmark::State& state) {
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(kStep * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_WholeStage(benchmark::State& state) {
    log::SetEnabled(false);
    StageRun run;
    const double cashBefore = GameManager::Instance->TotalCash();
    for (auto _ : state) {
        run.Frame();
    }
    ReportRate(state);
    state.counters["cash_paid"] = GameManager::Instance->TotalCash() - cashBefore;
    state.SetLabel("bare stage (no camera; store in memory; 50 fps); goal: at least 3000 game s per wall s");
}
BENCHMARK(BM_WholeStage)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_Box2DWorldAlone(benchmark::State& state) {
    log::SetEnabled(false);
    StageRun run;
    b2World& world = run.physics->world();
    for (auto _ : state) {
        world.Step(static_cast<float>(kStep), 8, 3);
    }
    ReportRate(state);
    state.counters["bodies"] = static_cast<double>(run.physics->bodyCount());
}
BENCHMARK(BM_Box2DWorldAlone)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
