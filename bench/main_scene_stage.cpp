// The real game's headless path on a full stage: a headless session (the one
// `voltstack --headless` runs) with its store on disk, its start-up scene and
// the real main scene (camera, stage buttons, scroll view, boards, menus),
// stepped at the game's 60 frames a second on the virtual clock. The stage has
// 15 shafts at level 60, the elevator and the warehouse at level 300, and every
// unit works by itself (the run has --autowork, the stand-in for the learned
// skill). Reported: game seconds per wall second for the whole game, the same
// for the Box2D world alone stepping the same bodies at the same fixed step,
// and their ratio. Left out: the window (drawing, sound device, input events).
// Goal: the whole game at least 1/3 of Box2D alone without its clock reads
// (about 10,000 game seconds per wall second on the development machine).

#include <benchmark/benchmark.h>

#include <box2d/b2_world.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameRun.h"
#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/ControlProtocol.h"
#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "production/ElevatorCarController.h"
#include "production/ShaftController.h"
#include "production/WareHouseController.h"

namespace {

using namespace vs;

constexpr double kFrame = 1.0 / 60.0;

/// A data folder of its own, removed at the end.
class DataDir {
public:
    DataDir() {
        char pattern[] = "/tmp/voltstack-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        path = made;
    }
    ~DataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;
    std::filesystem::path path;
};

Options BenchOptions() {
    Options options;
    options.headless = true;
    options.noLog = true;
    options.seed = 1;
    options.autowork = true;  // --autowork: the land works by itself, as its learned skill makes it
    options.startTime = "12/22/2026 09:00:00";
    const char* assets = std::getenv("VOLTSTACK_ASSETS");
    options.assetsDir = assets ? std::filesystem::path(assets)
                               : std::filesystem::path(VOLTSTACK_BENCH_ASSETS);
    return options;
}

/// A headless session on a 15-shaft stage that works by itself.
class FullStage {
public:
    FullStage() : session(BenchOptions(), dir.path) {
        // What the program's entry does before a headless session starts.
        log::SetEnabled(false);
        Resources::SetRoot(session.options().assetsDir);
        Random::InitState(*session.options().seed);
        // The store of a game that has its 15 shafts, as a long game would have them.
        PlayerPrefs::Open(GameRun::StoreFile(dir.path));
        PrefsExt::SetInt(Key::VERSION, GameManager::VERSION);
        PrefsExt::SetBool(Key::INITIALIZED, true);
        PlayerPrefs::SetString("stage_name", "Country1");
        PrefsExt::For("Country1").SetBool(Key::GUIDEDONE, true);
        PrefsExt::For("Country1").SetInt(Key::SHAFTNUM, 15);
        PlayerPrefs::Save();
        PlayerPrefs::Close();
        session.StartRun();
        if (!GameManager::Instance || GameManager::Instance->Shafts().size() != 15 || !ElevatorCarController::Instance ||
            !WareHouseController::Instance) {
            std::fprintf(stderr, "main_scene_stage: the stage did not build\n");
            std::abort();
        }
        for (auto& unit : GameManager::Instance->Shafts()) {
            dynamic_cast<ShaftController&>(*unit.component()).Model()->Boost(59);
        }
        ElevatorCarController::Instance->Model()->Boost(299);
        WareHouseController::Instance->Model()->Boost(299);
        // Let every worker get going before anything is measured.
        session.Advance(30.0);
    }

    void Frame() { session.Advance(kFrame); }

    DataDir dir;
    HeadlessSession session;
};

double Rate(double gameSeconds, double wallSeconds) { return wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0; }

/// Game seconds per wall second of the whole game; then, in the same run and on the
/// bodies as the game left them, of its Box2D world alone for as many game seconds.
void BM_MainSceneStage(benchmark::State& state) {
    FullStage stage;
    const double cashBefore = GameManager::Instance->TotalCash();
    using WallClock = std::chrono::steady_clock;
    const auto gameStart = WallClock::now();
    for (auto _ : state) {
        stage.Frame();
    }
    const double gameWall = std::chrono::duration<double>(WallClock::now() - gameStart).count();
    const double gameSeconds = kFrame * static_cast<double>(state.iterations());
    const double cashPaid = GameManager::Instance->TotalCash() - cashBefore;

    b2World& world = PhysicsSystem::Current().world();
    const float fixedStep = Time::fixedDeltaTime();
    const int steps = static_cast<int>(gameSeconds / fixedStep) + 1;
    const auto box2dStart = WallClock::now();
    for (int i = 0; i < steps; ++i) world.Step(fixedStep, 8, 3);
    const double box2dWall = std::chrono::duration<double>(WallClock::now() - box2dStart).count();
    const double box2d = Rate(steps * static_cast<double>(fixedStep), box2dWall);
    const double game = Rate(gameSeconds, gameWall);

    state.counters["game_s_per_wall_s"] = game;
    state.counters["box2d_alone_s_per_wall_s"] = box2d;
    state.counters["ratio"] = box2d > 0.0 ? game / box2d : 0.0;
    state.counters["bodies"] = static_cast<double>(PhysicsSystem::Current().bodyCount());
    state.counters["cash_paid"] = cashPaid;
    state.SetLabel("goal: ratio >= 0.33 of Box2D alone without its clock reads (~10000 game s per wall s)");
}
BENCHMARK(BM_MainSceneStage)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

/// The same for a fixed minute of game time (3,600 frames): the same work in every
/// run, for instruction counts under callgrind (see docs/performance.md).
void BM_MainSceneStageOneMinute(benchmark::State& state) { BM_MainSceneStage(state); }
BENCHMARK(BM_MainSceneStageOneMinute)->Unit(benchmark::kMicrosecond)->Iterations(3600);

/// The same stage driven through the control interface as bench/bot_play.py drives
/// a game: every 5 game seconds a state request, a tap on every unit, then an advance
/// for the rest of the 5 seconds, each as a JSON request line handled by the
/// session's command table (what `voltstack --headless --control` runs for each line;
/// only the pipe is left out).
void BM_ControlInterfaceDrive(benchmark::State& state) {
    FullStage stage;
    control::CommandTable table;
    bool stop = false;
    control::RegisterSessionCommands(table, stage.session, stop);
    constexpr double kRound = 5.0;
    constexpr double kTapSeconds = 0.05;  // the game time one tap takes
    const int units = static_cast<int>(GameManager::Instance->Shafts().size()) + 2;
    const std::string advance =
        R"({"cmd":"advance","seconds":)" + std::to_string(kRound - kTapSeconds * units) + "}";
    std::size_t answered = 0;
    for (auto _ : state) {
        answered += table.HandleLine(R"({"cmd":"state"})").size();
        for (int i = 1; i <= units - 2; ++i) {
            answered += table.HandleLine(R"({"cmd":"tap","target":"shaft","index":)" + std::to_string(i) + "}").size();
        }
        answered += table.HandleLine(R"({"cmd":"tap","target":"elevator"})").size();
        answered += table.HandleLine(R"({"cmd":"tap","target":"warehouse"})").size();
        answered += table.HandleLine(advance).size();
    }
    benchmark::DoNotOptimize(answered);
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(kRound * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel("goal: at least 5000 game s per wall s");
}
BENCHMARK(BM_ControlInterfaceDrive)->Unit(benchmark::kMillisecond)->MinTime(3.0);

/// The same for a fixed game minute (12 rounds): the same work in every run, for
/// instruction counts of each command under callgrind (see docs/performance.md).
void BM_ControlInterfaceDriveOneMinute(benchmark::State& state) { BM_ControlInterfaceDrive(state); }
BENCHMARK(BM_ControlInterfaceDriveOneMinute)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

BENCHMARK_MAIN();
