// Lifecycle order, Start semantics, activation and deferred destruction.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "engine_fixture.h"
#include "platform/engine/Drawing.h"

namespace vs::test {
namespace {

std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& who) {
    std::vector<std::string> out;
    for (const auto& line : log) {
        if (line.rfind(who + ":", 0) == 0) out.push_back(line.substr(who.size() + 1));
    }
    return out;
}

// A recorder whose per-frame hooks only feed drawing.
class Sway : public Recorder {
public:
    static constexpr bool kOnlyFeedsDrawing = true;
    using Recorder::Recorder;
};

TEST(EngineLifecycle, OneFrameRunsTheHooksInOrder) {
    std::vector<std::string> log;  // outlives the world, whose teardown still reports
    EngineFixture world;
    world.scene().CreateGameObject("A").AddComponent<Recorder>(&log);
    world.Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable", "A:Start", "A:FixedUpdate",
                                             "A:Update", "A:LateUpdate"}));
}

TEST(EngineLifecycle, ObjectCreatedDuringUpdateWakesAtOnceAndStartsNextFrameOnce) {
    std::vector<std::string> log;  // outlives the world, whose teardown still reports
    EngineFixture world;

    class Spawner : public Behaviour {
    public:
        explicit Spawner(std::vector<std::string>* l) : m_Log(l) {}
        void Update() override {
            if (!m_Done) {
                m_Done = true;
                scene().CreateGameObject("B").AddComponent<Recorder>(m_Log);
                m_Log->push_back("A:spawned");
            }
        }
        Scene& scene() const { return gameObject().scene(); }

    private:
        std::vector<std::string>* m_Log;
        bool m_Done = false;
    };

    world.scene().CreateGameObject("A").AddComponent<Spawner>(&log);
    world.Step();
    // B woke inside A's Update, but neither started nor updated in that frame.
    EXPECT_EQ(log, (std::vector<std::string>{"B:Awake", "B:OnEnable", "A:spawned", }));
    world.Step();
    world.Step();
    const auto b = Only(log, "B");
    EXPECT_EQ(std::count(b.begin(), b.end(), "Start"), 1);
    ASSERT_GE(b.size(), 4u);
    EXPECT_EQ(b[2], "Start") << "Start comes before any update hook";
}

TEST(EngineLifecycle, StartWaitsWhileDisabledAndRunsOnlyOnce) {
    std::vector<std::string> log;  // outlives the world, whose teardown still reports
    EngineFixture world;
    auto& r = world.scene().CreateGameObject("A").AddComponent<Recorder>(&log);
    r.SetEnabled(false);
    world.Step();
    EXPECT_EQ(Only(log, "A"), (std::vector<std::string>{"Awake", "OnEnable", "OnDisable"}));
    r.SetEnabled(true);
    world.Step();
    r.SetEnabled(false);
    r.SetEnabled(true);
    world.Step();
    const auto a = Only(log, "A");
    EXPECT_EQ(std::count(a.begin(), a.end(), "Start"), 1);
    EXPECT_EQ(r.updates, 2);
}

TEST(EngineLifecycle, InactiveObjectWakesWhenActivatedAndStopsUpdating) {
    std::vector<std::string> log;  // outlives the world, whose teardown still reports
    EngineFixture world;
    auto& parent = world.scene().CreateGameObject("P");
    parent.SetActive(false);
    auto& child = parent.CreateChild("C");
    auto& r = child.AddComponent<Recorder>(&log);
    world.Step();
    EXPECT_TRUE(log.empty()) << "nothing wakes below an inactive parent";
    parent.SetActive(true);
    EXPECT_EQ(Only(log, "C"), (std::vector<std::string>{"Awake", "OnEnable"}));
    world.Step();
    EXPECT_EQ(r.updates, 1);
    parent.SetActive(false);
    world.Step();
    EXPECT_EQ(r.updates, 1);
    EXPECT_EQ(Only(log, "C").back(), "OnDisable");
}

// Behaviours that wait for their Start are not looked at again until something is
// switched; every way a wait can end must still start them on the next frame.
TEST(EngineLifecycle, WaitingBehavioursStartOnTheFrameAfterAnyWayTheirWaitEnds) {
    std::vector<std::string> log;  // outlives the world, whose teardown still reports
    EngineFixture world;
    auto& hidden = world.scene().CreateGameObject("Hidden");
    hidden.SetActive(false);
    auto& below = hidden.CreateChild("Below").AddComponent<Recorder>(&log);
    auto& off = world.scene().CreateGameObject("Off").AddComponent<Recorder>(&log);
    off.SetEnabled(false);
    auto& doomed = world.scene().CreateGameObject("Doomed").AddComponent<Recorder>(&log);
    doomed.SetEnabled(false);
    auto& moved = hidden.CreateChild("Moved").AddComponent<Recorder>(&log);
    for (int i = 0; i < 5; ++i) world.Step();
    const auto started = [&](const std::string& who) {
        const auto hooks = Only(log, who);
        return std::count(hooks.begin(), hooks.end(), "Start");
    };
    EXPECT_EQ(started("Off") + started("Below") + started("Doomed") + started("Moved"), 0);

    off.SetEnabled(true);
    world.Step();
    EXPECT_EQ(started("Off"), 1) << "switched on";

    // One waiting behaviour goes and a new one comes: the list is as long as before.
    Destroy(doomed.gameObject());
    world.Step();
    world.scene().CreateGameObject("New").AddComponent<Recorder>(&log);
    world.Step();
    EXPECT_EQ(started("New"), 1) << "added while others wait";

    moved.gameObject().SetParent(nullptr);
    world.Step();
    EXPECT_EQ(started("Moved"), 1) << "moved out from under an inactive parent";

    hidden.SetActive(true);
    world.Step();
    EXPECT_EQ(started("Below"), 1) << "its parent activated";
    EXPECT_EQ(below.updates, 1);
}

// Destroys another object when it is destroyed itself.
class TakesAlong : public Behaviour {
public:
    Ref<GameObject> m_Other;
    void OnDestroy() override {
        if (GameObject* other = m_Other.Get()) Destroy(*other);
    }
};

TEST(EngineLifecycle, BehavioursGoneBeforeTheirStartLeaveTheWaitingListFirst) {
    // Waiting behaviours that go are taken out of the waiting list before their
    // memory is freed, also when one's end takes another along (a sanitizer build
    // sees any later touch); the ones still waiting start as before.
    std::vector<std::string> log;
    EngineFixture world;
    auto& first = world.scene().CreateGameObject("First");
    first.AddComponent<Recorder>(&log).SetEnabled(false);
    auto& second = world.scene().CreateGameObject("Second");
    second.AddComponent<Recorder>(&log).SetEnabled(false);
    first.AddComponent<TakesAlong>().m_Other.Reset(&second);
    auto& stays = world.scene().CreateGameObject("Stays").AddComponent<Recorder>(&log);
    stays.SetEnabled(false);
    world.Step();

    Destroy(first);
    auto& brief = world.scene().CreateGameObject("Brief").AddComponent<Recorder>(&log);
    Destroy(brief.gameObject());  // made and gone within one frame
    world.Step();
    world.Step();
    EXPECT_EQ(world.scene().Find("Second"), nullptr) << "taken along";
    stays.SetEnabled(true);
    world.Step();
    const auto hooks = Only(log, "Stays");
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "Start"), 1);
    for (const char* gone : {"First", "Second", "Brief"}) {
        const auto theirs = Only(log, gone);
        EXPECT_EQ(std::count(theirs.begin(), theirs.end(), "Start"), 0) << gone;
    }
}

// The engine keeps the behaviours that will run; whatever an update switches must
// still reach the behaviours after it in the same frame, and not those before it.
TEST(EngineLifecycle, WhatAnUpdateSwitchesHoldsForTheRestOfThatFrame) {
    class Switcher : public Behaviour {
    public:
        void Update() override {
            if (action) std::exchange(action, nullptr)();
        }
        std::function<void()> action;
    };
    struct Case {
        const char* what;
        std::function<void(Recorder& earlier, Recorder& later)> act;
        std::function<void(Recorder& later)> before;  // done a frame ahead, after every one started
        int earlierUpdates;
        int laterUpdates;
    };
    const auto switchOff = [](Recorder& l) { l.SetEnabled(false); };
    const auto hide = [](Recorder& l) { l.gameObject().SetActive(false); };
    const Case cases[] = {
        {"a later one switched off", [](Recorder&, Recorder& l) { l.SetEnabled(false); }, nullptr, 1, 0},
        {"a later one switched on", [](Recorder&, Recorder& l) { l.SetEnabled(true); }, switchOff, 1, 1},
        {"a later object hidden", [](Recorder&, Recorder& l) { l.gameObject().SetActive(false); }, nullptr, 1, 0},
        {"a later object shown", [](Recorder&, Recorder& l) { l.gameObject().SetActive(true); }, hide, 1, 1},
        {"a later one destroyed", [](Recorder&, Recorder& l) { Destroy(l); }, nullptr, 1, 0},
        {"an earlier one switched off", [](Recorder& e, Recorder&) { e.SetEnabled(false); }, nullptr, 1, 1},
        {"another one added", [](Recorder& e, Recorder&) { e.gameObject().AddComponent<Recorder>(); }, nullptr, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;  // outlives the world, whose teardown still reports
        EngineFixture world;
        auto& earlier = world.scene().CreateGameObject("Earlier").AddComponent<Recorder>(&log);
        auto& switcher = world.scene().CreateGameObject("Switcher").AddComponent<Switcher>();
        auto& later = world.scene().CreateGameObject("Later").AddComponent<Recorder>(&log);
        world.Step();  // every one starts
        if (c.before) {
            c.before(later);
            world.Step();
        }
        log.clear();
        switcher.action = [&] { c.act(earlier, later); };
        world.Step();  // a destroyed one is gone after this frame: only the log is read
        const auto updates = [&](const std::string& who) {
            const auto hooks = Only(log, who);
            return std::count(hooks.begin(), hooks.end(), "Update");
        };
        EXPECT_EQ(updates("Earlier"), c.earlierUpdates);
        EXPECT_EQ(updates("Later"), c.laterUpdates);
    }
}

// While nothing draws, behaviours that only feed drawing take no per-frame calls;
// they still wake and start, and run again as soon as drawing is back.
TEST(EngineLifecycle, BehavioursThatOnlyFeedDrawingRestWhileNothingDraws) {
    std::vector<std::string> log;  // outlives the world, whose teardown still reports
    EngineFixture world;
    auto& rule = world.scene().CreateGameObject("Rule").AddComponent<Recorder>(&log);
    std::optional<Drawing::Undrawn> undrawn;
    undrawn.emplace();
    auto& sway = world.scene().CreateGameObject("Sway").AddComponent<Sway>(&log);
    EXPECT_TRUE(sway.onlyFeedsDrawing());
    EXPECT_FALSE(rule.onlyFeedsDrawing());
    world.Step(0.02);
    world.Step(0.02);
    EXPECT_EQ(Only(log, "Sway"), (std::vector<std::string>{"Awake", "OnEnable", "Start"}));
    EXPECT_EQ(rule.updates, 2) << "every other behaviour runs as ever";
    undrawn.reset();
    world.Step(0.02);
    EXPECT_EQ(sway.updates, 1);
    EXPECT_EQ(Only(log, "Sway").back(), "LateUpdate");
}

TEST(EngineLifecycle, DestroyIsDeferredToTheEndOfTheFrameAndEndsHandles) {
    std::vector<std::string> log;  // outlives the world, whose teardown still reports
    EngineFixture world;
    auto& obj = world.scene().CreateGameObject("A");
    auto& child = obj.CreateChild("Child");
    child.AddComponent<Recorder>(&log);
    Ref<GameObject> handle(&child);
    world.Step();
    Destroy(obj);
    EXPECT_TRUE(handle) << "the object is still there until the frame ends";
    EXPECT_EQ(world.scene().Find("A"), nullptr) << "but it cannot be found any more";
    world.Step();
    EXPECT_FALSE(handle);
    const auto c = Only(log, "Child");
    EXPECT_EQ(c.back(), "OnDestroy");
    EXPECT_EQ(std::count(c.begin(), c.end(), "Update"), 1) << "no update after Destroy";
}

TEST(EngineLifecycle, FixedStepsFollowGameTime) {
    EngineFixture world;
    int fixedSteps = 0;
    class Counter : public Behaviour {
    public:
        explicit Counter(int* n) : m_N(n) {}
        void FixedUpdate() override { ++*m_N; }

    private:
        int* m_N;
    };
    world.scene().CreateGameObject("A").AddComponent<Counter>(&fixedSteps);
    world.Step();  // Start frame
    fixedSteps = 0;
    world.Run(1.0);
    EXPECT_NEAR(fixedSteps, 50, 1);
    Time::SetTimeScale(2.0f);
    fixedSteps = 0;
    world.Run(1.0);
    EXPECT_NEAR(fixedSteps, 100, 1);
    Time::SetTimeScale(1.0f);
}

TEST(EngineLifecycle, ApplicationEventsReachAwakeBehavioursAndQuitTearsDown) {
    EngineFixture world;
    struct Calls {
        std::vector<bool> pauses;
        int quits = 0;
        int destroys = 0;
    } calls;
    class Listener : public Behaviour {
    public:
        explicit Listener(Calls* c) : m_Calls(c) {}
        void OnApplicationPause(bool p) override { m_Calls->pauses.push_back(p); }
        void OnApplicationQuit() override { ++m_Calls->quits; }
        void OnDestroy() override { ++m_Calls->destroys; }

    private:
        Calls* m_Calls;
    };
    auto& l = world.scene().CreateGameObject("A").AddComponent<Listener>(&calls);
    auto& kept = world.scene().CreateGameObject("Kept");
    kept.AddComponent<Listener>(&calls);
    world.engine.DontDestroyOnLoad(kept);
    world.Step();
    world.engine.SetApplicationPaused(true);
    world.engine.SetApplicationPaused(false);
    EXPECT_EQ(calls.pauses, (std::vector<bool>{true, true, false, false}));
    Ref<Listener> handle(&l);
    world.engine.Quit();
    EXPECT_FALSE(handle);
    EXPECT_EQ(calls.quits, 2);
    EXPECT_EQ(calls.destroys, 2);
}

}  // namespace
}  // namespace vs::test
