// The real game's headless path on a full stage: a headless session (the one
// `voltstack --headless` runs) with its store on disk, its start-up scene and
// the real main scene (camera, stage buttons, scroll view, boards, menus),
// stepped at the game's 60 frames a second on the virtual clock. The stage has
// 15 shafts at level 60, the elevator and the warehouse at level 300, and every
// unit works by itself (the run has --autowork, the stand-in for the learned
// skill). Reported: game seconds per wall second for the whole game, the same
// for the Box2D world alone stepping the same bodies at the same fixed step
// through the same motions (each step's velocities, as the game set them in a
// recorded game minute, played again), and their ratio. Also reported, for
// comparison with older figures: Box2D stepping the world as the game left it,
// where the bodies coast on, most of them asleep, and meet nothing.
// Left out: the window (drawing, sound device, input events).
// Goal: the whole game at least 1/3 of Box2D alone without its clock reads.

#include <benchmark/benchmark.h>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

/// The fixed steps the engine took since `fixedTimeBefore` (one or none at 60 frames
/// a second and a 50 Hz step; more while time runs faster).
int StepsSince(double fixedTimeBefore) {
    return static_cast<int>(std::lround((Time::fixedTime() - fixedTimeBefore) / Time::fixedDeltaTime()));
}

/// A world of its own with the same bodies and fixtures as `source` (type, place,
/// motion, sleep, shapes, friction, filters), and no contact listener: Box2D alone,
/// with nothing of the game attached. It is stepped beside the game's world, so
/// the game's world is never disturbed by the reference.
class WorldCopy {
public:
    explicit WorldCopy(const b2World& source) : m_World(source.GetGravity()) {
        m_World.SetAllowSleeping(source.GetAllowSleeping());
        m_World.SetWarmStarting(source.GetWarmStarting());
        m_World.SetContinuousPhysics(source.GetContinuousPhysics());
        m_World.SetSubStepping(source.GetSubStepping());
        for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
            b2BodyDef def;
            def.type = body->GetType();
            def.position = body->GetPosition();
            def.angle = body->GetAngle();
            def.linearVelocity = body->GetLinearVelocity();
            def.angularVelocity = body->GetAngularVelocity();
            def.linearDamping = body->GetLinearDamping();
            def.angularDamping = body->GetAngularDamping();
            def.allowSleep = body->IsSleepingAllowed();
            def.awake = body->IsAwake();
            def.fixedRotation = body->IsFixedRotation();
            def.bullet = body->IsBullet();
            def.enabled = body->IsEnabled();
            def.gravityScale = body->GetGravityScale();
            b2Body* copy = m_World.CreateBody(&def);
            for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
                b2FixtureDef shape;
                shape.shape = fixture->GetShape();
                shape.friction = fixture->GetFriction();
                shape.restitution = fixture->GetRestitution();
                shape.restitutionThreshold = fixture->GetRestitutionThreshold();
                shape.density = fixture->GetDensity();
                shape.isSensor = fixture->IsSensor();
                shape.filter = fixture->GetFilterData();
                copy->CreateFixture(&shape);
            }
            // Keep the source's mass where a body set its own.
            b2MassData mass;
            body->GetMassData(&mass);
            copy->SetMassData(&mass);
            m_Pairs.push_back({body, copy});
        }
    }

    [[nodiscard]] b2World& world() { return m_World; }
    /// The copy of `body` of the source world.
    [[nodiscard]] b2Body* CopyOf(const b2Body* body) const {
        for (const Pair& pair : m_Pairs) {
            if (pair.source == body) return pair.copy;
        }
        std::abort();
    }

private:
    struct Pair {
        const b2Body* source;
        b2Body* copy;
    };
    b2World m_World;
    std::vector<Pair> m_Pairs;
};

/// What the game did to the world's moving bodies during a stretch of play, to be
/// done again to a copy of the world alone: each step's velocities as the game's
/// controllers set them, and where the bodies stood after it (a difference in the
/// replay means the game moved a body by hand: the replay puts it there too).
class BodyMotions {
public:
    /// Notes the moving bodies of `world` and where they stand now, and makes the
    /// copy of the world that the replay steps.
    explicit BodyMotions(b2World& world) : m_Copy(world) {
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
            if (body->GetType() == b2_staticBody) continue;
            m_Start.push_back({body, m_Copy.CopyOf(body), body->GetPosition(), body->GetLinearVelocity(),
                               body->GetAngle(), body->IsAwake()});
        }
    }

    /// Records the state of every moving body of the game's world after a frame of
    /// `steps` steps.
    void Record(int steps) {
        if (steps <= 0) return;
        m_Steps.push_back(steps);
        for (const Start& start : m_Start) {
            m_Velocity.push_back(start.body->GetLinearVelocity());
            m_Position.push_back(start.body->GetPosition());
        }
    }

    /// Steps the copy `steps` times through the recorded motions, going on where the
    /// last call stopped, and from the recorded start again whenever the record runs out.
    void Replay(int steps, float dt) {
        b2World& world = m_Copy.world();
        while (steps > 0) {
            if (m_Frame == m_Steps.size()) {
                Rewind();
                m_Frame = 0;
            }
            const std::size_t row = m_Frame * m_Start.size();
            for (std::size_t i = 0; i < m_Start.size(); ++i) m_Start[i].copy->SetLinearVelocity(m_Velocity[row + i]);
            for (int k = 0; k < m_Steps[m_Frame] && steps > 0; ++k, --steps) world.Step(dt, 8, 3);
            for (std::size_t i = 0; i < m_Start.size(); ++i) {
                b2Body* body = m_Start[i].copy;
                const b2Vec2 at = m_Position[row + i];
                if (body->GetPosition() != at) body->SetTransform(at, body->GetAngle());
            }
            ++m_Frame;
        }
    }

    [[nodiscard]] bool empty() const { return m_Steps.empty(); }

private:
    struct Start {
        b2Body* body;  // in the game's world
        b2Body* copy;  // in the copy
        b2Vec2 position;
        b2Vec2 velocity;
        float angle;
        bool awake;
    };

    void Rewind() {
        for (const Start& start : m_Start) {
            start.copy->SetTransform(start.position, start.angle);
            start.copy->SetLinearVelocity(start.velocity);
            start.copy->SetAwake(start.awake);
        }
    }

    WorldCopy m_Copy;
    std::vector<Start> m_Start;
    std::vector<int> m_Steps;  // steps taken in each recorded frame that stepped
    std::vector<b2Vec2> m_Velocity;  // a row of the moving bodies per entry of m_Steps
    std::vector<b2Vec2> m_Position;
    std::size_t m_Frame = 0;  // the recorded frame the replay goes on from; at the end: start again
};

using WallClock = std::chrono::steady_clock;

double SecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

/// Game seconds per wall second of the whole game; in the same run, of a copy of its
/// Box2D world alone replaying the motions of a game minute recorded before the timed
/// frames, for as many steps as the game took; and of the game's world stepped as the
/// game left it. The replay runs in slices between slices of the game's frames, so
/// that both see the same machine: a load that comes and goes weighs on both alike.
void BM_MainSceneStage(benchmark::State& state) {
    FullStage stage;
    b2World& world = PhysicsSystem::Current().world();
    BodyMotions motions(world);
    constexpr int kRecordedFrames = 3600;  // a game minute: every phase of the units' cycles
    for (int i = 0; i < kRecordedFrames; ++i) {
        const double fixedBefore = Time::fixedTime();
        stage.Frame();
        motions.Record(StepsSince(fixedBefore));
    }

    const float fixedStep = Time::fixedDeltaTime();
    constexpr int kSliceFrames = 600;  // ten game seconds of the game, then as many steps of the copy
    const double cashBefore = GameManager::Instance->TotalCash();
    double gameWall = 0.0;
    double replayWall = 0.0;
    long replayedSteps = 0;
    int sliceFrames = 0;
    double sliceFixedStart = Time::fixedTime();
    auto sliceStart = WallClock::now();
    const auto replaySlice = [&] {
        gameWall += SecondsSince(sliceStart);
        const int steps = StepsSince(sliceFixedStart);
        const auto replayStart = WallClock::now();
        motions.Replay(steps, fixedStep);
        replayWall += SecondsSince(replayStart);
        replayedSteps += steps;
        sliceFrames = 0;
        sliceFixedStart = Time::fixedTime();
        sliceStart = WallClock::now();
    };
    for (auto _ : state) {
        stage.Frame();
        if (++sliceFrames == kSliceFrames) {
            state.PauseTiming();
            replaySlice();
            state.ResumeTiming();
        }
    }
    if (sliceFrames > 0) replaySlice();
    const double gameSeconds = kFrame * static_cast<double>(state.iterations());
    const double cashPaid = GameManager::Instance->TotalCash() - cashBefore;

    // The older reference: the game's own world stepped on as the game left it, its
    // contact recorder (the game's work, not Box2D's) taken off.
    const int steps = static_cast<int>(gameSeconds / fixedStep) + 1;
    world.SetContactListener(nullptr);
    const auto leftStart = WallClock::now();
    for (int i = 0; i < steps; ++i) world.Step(fixedStep, 8, 3);
    const double leftRunning = Rate(steps * static_cast<double>(fixedStep), SecondsSince(leftStart));
    const double replayed = Rate(static_cast<double>(replayedSteps) * fixedStep, replayWall);
    const double game = Rate(gameSeconds, gameWall);

    state.counters["game_s_per_wall_s"] = game;
    state.counters["box2d_alone_s_per_wall_s"] = replayed;
    state.counters["ratio"] = replayed > 0.0 ? game / replayed : 0.0;
    state.counters["box2d_left_running_s_per_wall_s"] = leftRunning;
    state.counters["ratio_to_left_running"] = leftRunning > 0.0 ? game / leftRunning : 0.0;
    state.counters["bodies"] = static_cast<double>(PhysicsSystem::Current().bodyCount());
    state.counters["cash_paid"] = cashPaid;
    state.SetLabel(motions.empty() ? "no step was recorded"
                                   : "goal: ratio >= 0.33 of Box2D alone replaying the game's motions, "
                                     "without its clock reads");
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
    const auto start = WallClock::now();
    for (auto _ : state) {
        answered += table.HandleLine(R"({"cmd":"state"})").size();
        for (int i = 1; i <= units - 2; ++i) {
            answered += table.HandleLine(R"({"cmd":"tap","target":"shaft","index":)" + std::to_string(i) + "}").size();
        }
        answered += table.HandleLine(R"({"cmd":"tap","target":"elevator"})").size();
        answered += table.HandleLine(R"({"cmd":"tap","target":"warehouse"})").size();
        answered += table.HandleLine(advance).size();
    }
    // By the wall clock: the saves' waits for the disk are part of what a script waits for.
    const double wall = SecondsSince(start);
    benchmark::DoNotOptimize(answered);
    state.counters["game_s_per_wall_s"] = Rate(kRound * static_cast<double>(state.iterations()), wall);
    state.SetLabel("goal: at least 5000 game s per wall s");
}
BENCHMARK(BM_ControlInterfaceDrive)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

/// The same for a fixed game minute (12 rounds): the same work in every run, for
/// instruction counts of each command under callgrind (see docs/performance.md).
void BM_ControlInterfaceDriveOneMinute(benchmark::State& state) { BM_ControlInterfaceDrive(state); }
BENCHMARK(BM_ControlInterfaceDriveOneMinute)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

BENCHMARK_MAIN();
