// Events with tokens, scheduled calls, messages and routines.

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace vs::test {
namespace {

// Checks that callbacks run when they should and stop once their token or owner goes. They are
// reached in four ways: an event firing, a named call on game time, a message sent by name, and a
// coroutine that the engine resumes. Tests that need a world use EngineFixture, which moves the
// virtual clock and the engine together, 1/60 s a step, so results are repeatable to the frame.
// Destroy silences an object at once, but its memory lasts until the end of the frame, and several
// checks depend on that gap.
TEST(Events, TokenUnsubscribesWhenDestroyed) {
    Event<int> event;
    int sum = 0;
    {
        Subscription s = event.Subscribe([&](int v) { sum += v; });
        event.Invoke(2);
    }
    event.Invoke(5);
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(event.Count(), 0u);
}

// The first firing gives first and second: third is removed before its turn, and late, added
// during the firing, has to wait. The second firing gives second and late, as first has removed
// itself.
TEST(Events, HandlersMayUnsubscribeThemselvesAndOthersWhileFiring) {
    Event<> event;
    std::vector<std::string> calls;
    Subscription first, second, third, late;
    first = event.Subscribe([&] {
        calls.push_back("first");
        // The lambda goes on to use its captures after this call, so the event must keep a running
        // handler alive even when it unsubscribes itself.
        first.Unsubscribe();   // itself
        third.Unsubscribe();   // one that has not run yet in this firing
        late = event.Subscribe([&] { calls.push_back("late"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    third = event.Subscribe([&] { calls.push_back("third"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "late"}));
}

// The token must notice that its event is gone: it reports no connection, and unsubscribing does
// nothing instead of reaching into the destroyed event.
TEST(Events, TokenOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> event;
        s = event.Subscribe([] {});
    }
    EXPECT_FALSE(s.IsConnected());
    s.Unsubscribe();
}

class Worker : public Behaviour {
public:
    int calls = 0;
    std::vector<double> times;
};

TEST(Scheduling, InvokeAndRepeatingFollowGameTimeAndCancel) {
    EngineFixture world;
    auto& w = world.scene().CreateGameObject("W").AddComponent<Worker>();
    // The name is the key by which IsInvoking and CancelInvoke find the call later.
    w.Invoke("Once", 0.5f, [&] { w.times.push_back(Time::time()); });
    w.InvokeRepeating("Tick", 0.0f, 1.0f, [&] { ++w.calls; });
    EXPECT_TRUE(w.IsInvoking("Once"));
    world.Run(3.5);
    ASSERT_EQ(w.times.size(), 1u);
    // A call runs on the first frame at or after its due time, so it may be up to one frame late;
    // 1e-9 allows for rounding.
    EXPECT_NEAR(w.times[0], 0.5, 1.0 / 60 + 1e-9);
    EXPECT_FALSE(w.IsInvoking("Once"));
    EXPECT_EQ(w.calls, 4);  // at 0, 1, 2 and 3 s
    w.CancelInvoke("Tick");
    EXPECT_FALSE(w.IsInvoking("Tick"));
    // Uncancelled, the call would come again at 4 and 5 s within this run.
    world.Run(2.0);
    EXPECT_EQ(w.calls, 4);
}

TEST(Scheduling, ARepeatingCallMayCancelItself) {
    EngineFixture world;
    auto& w = world.scene().CreateGameObject("W").AddComponent<Worker>();
    w.InvokeRepeating("Tick", 0.1f, 0.1f, [&] {
        // Cancels from inside the third call, at about 0.3 s. Without that the 2 s run would hold
        // about twenty calls.
        if (++w.calls == 3) w.CancelInvoke("Tick");
    });
    world.Run(2.0);
    EXPECT_EQ(w.calls, 3);
}

TEST(Scheduling, ObjectDestroyedDuringAnEventGetsNoFurtherCalls) {
    EngineFixture world;
    Event<> event;
    int eventCalls = 0, invokeCalls = 0;
    auto& victim = world.scene().CreateGameObject("Victim");
    // The first handler destroys the victim; the victim's own handler comes later
    // in the same firing and must not run, nor may its scheduled call.
    Subscription killer = event.Subscribe([handle = Ref<GameObject>(&victim)] {
        // The handle is checked because the event fires again after the victim has been freed; Get
        // then gives null and nothing is destroyed twice.
        if (GameObject* v = handle.Get()) Destroy(*v);
    });
    auto& w = victim.AddComponent<Worker>();
    // Listen ties the subscription to the component, so there is no token to keep here. The
    // handler is added after the killer and therefore comes after it in the firing.
    w.Listen(event, [&] { ++eventCalls; });
    w.Invoke("Later", 0.2f, [&] { ++invokeCalls; });
    event.Invoke();
    // Passes both the end of the frame, where the victim is freed, and the 0.2 s at which its
    // scheduled call was due.
    world.Run(1.0);
    event.Invoke();
    EXPECT_EQ(eventCalls, 0);
    EXPECT_EQ(invokeCalls, 0);
}

TEST(Scheduling, DestroyFromInsideAScheduledCallStopsTheRestOfItsWork) {
    EngineFixture world;
    auto& obj = world.scene().CreateGameObject("W");
    auto& w = obj.AddComponent<Worker>();
    int after = 0;
    int ticks = 0;
    w.InvokeRepeating("Tick", 0.1f, 0.1f, [&] {
        ++ticks;
        Destroy(obj);
    });
    w.Invoke("After", 0.5f, [&] { ++after; });
    // The component is freed during the run, so the test asks this handle afterwards and no longer
    // touches w or obj.
    Ref<Worker> handle(&w);
    world.Run(1.0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(after, 0);
}

TEST(Messages, SendReachesTheObjectAndBroadcastReachesActiveDescendants) {
    EngineFixture world;
    class Resettable : public Behaviour {
    public:
        explicit Resettable(int* n) : m_N(n) {}
        void Awake() override { RegisterMessage("Reset", [this] { ++*m_N; }); }

    private:
        int* m_N;
    };
    int resets = 0;
    auto& root = world.scene().CreateGameObject("Root");
    root.AddComponent<Resettable>(&resets);
    root.CreateChild("A").AddComponent<Resettable>(&resets);
    auto& hidden = root.CreateChild("Hidden");
    hidden.AddComponent<Resettable>(&resets);
    // Hidden only after its component was added, so Awake has already registered the handler. Its
    // silence in the broadcast is thus due to being inactive, not to a missing registration.
    hidden.SetActive(false);
    root.SendMessage("Reset");
    EXPECT_EQ(resets, 1);
    root.BroadcastMessage("Reset");
    // The broadcast adds two, for Root and A, to the one from SendMessage.
    EXPECT_EQ(resets, 3);
    root.BroadcastMessage("Unknown");
    EXPECT_EQ(resets, 3);
}

TEST(Messages, HandlersAddedOrDestroyedDuringASendWaitOrStop) {
    EngineFixture world;
    class Chain : public Behaviour {
    public:
        void Awake() override {
            RegisterMessage("Go", [this] {
                calls.push_back("first");
                // The log is cleared between the sends, so its size is 1 here in both and each
                // send registers one more handler. The second send still shows a single "added",
                // because the newest handler waits again.
                if (calls.size() == 1) RegisterMessage("Go", [this] { calls.push_back("added"); });
            });
            // Stands between the two "Go" handlers to show that another name is passed over
            // without ending the send or changing its order.
            RegisterMessage("Other", [this] { calls.push_back("other"); });
            RegisterMessage("Go", [this] { calls.push_back("second"); });
        }
        std::vector<std::string> calls;
    };
    auto& object = world.scene().CreateGameObject("Chain");
    auto& chain = object.AddComponent<Chain>();
    object.SendMessage("Go");  // the handler added meanwhile waits for the next send
    EXPECT_EQ(chain.calls, (std::vector<std::string>{"first", "second"}));
    chain.calls.clear();
    object.SendMessage("Go");
    EXPECT_EQ(chain.calls, (std::vector<std::string>{"first", "second", "added"}));

    class Quitter : public Behaviour {
    public:
        void Awake() override {
            RegisterMessage("Go", [this] { ++calls; Destroy(gameObject()); });
            RegisterMessage("Go", [this] { ++calls; });
        }
        int calls = 0;
    };
    auto& quitter = world.scene().CreateGameObject("Quitter").AddComponent<Quitter>();
    quitter.gameObject().SendMessage("Go");
    // No frame has run since Destroy, so the component's memory is still there to read.
    EXPECT_EQ(quitter.calls, 1);  // destroyed by the first handler: no further calls
}

class Sequencer : public Behaviour {
public:
    std::vector<std::string> steps;
    bool flag = false;

    // Goes through each kind of wait in turn and logs a step after each, so the log shows on which
    // frame, and in which part of it, the routine was resumed.
    Routine Run() {
        steps.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        steps.push_back("next@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(1.0f);
        steps.push_back("second@" + Format(Time::time()));
        co_await WaitUntil([this] { return flag; });
        steps.push_back("flag");
        co_await EndOfFrame();
        steps.push_back("eof@" + std::to_string(Time::frameCount()));
    }
    void LateUpdate() override {
        // Adds "late" only directly after "flag", so its place before "eof" proves the order
        // within the frame. It is added once, since "flag" is then no longer the last step.
        if (!steps.empty() && steps.back() == "flag") steps.push_back("late");
    }
    // Turns seconds into the nearest whole frame number at 60 frames a second: 62/60 s gives 62.
    static std::string Format(double t) { return std::to_string(static_cast<int>(t * 60.0 + 0.5)); }
};

TEST(Routines, WaitForFramesSecondsPredicatesAndEndOfFrame) {
    EngineFixture world;
    auto& s = world.scene().CreateGameObject("S").AddComponent<Sequencer>();
    world.Step();  // frame 1; Start
    s.StartRoutine(s.Run());
    EXPECT_EQ(s.steps, (std::vector<std::string>{"begin@1"})) << "runs at once to its first wait";
    world.Step();  // frame 2
    EXPECT_EQ(s.steps.back(), "next@2");
    // Runs frames 3 to 62. The wait began at 2/60 s and ends at 62/60 s, on the last frame of this
    // run.
    world.Run(1.0);
    ASSERT_EQ(s.steps.size(), 3u);
    EXPECT_EQ(s.steps[2], "second@62") << "the first frame at or after 1 s after the wait began (frame 2)";
    world.Run(0.5);
    EXPECT_EQ(s.steps.size(), 3u) << "waits for the predicate";
    s.flag = true;
    world.Step();
    // One step adds three entries, "flag", "late" and "eof", as the end-of-frame wait finishes in
    // the frame in which it began.
    EXPECT_EQ(s.steps.size(), 6u);
    EXPECT_EQ(s.steps[3], "flag");
    EXPECT_EQ(s.steps[4], "late") << "end of frame comes after LateUpdate";
    EXPECT_EQ(s.steps[5].substr(0, 4), "eof@");
    EXPECT_EQ(world.engine.RoutineCount(), 0u);
}

TEST(Routines, StopOnDeactivateDestroyAndStopAll) {
    EngineFixture world;
    auto& obj = world.scene().CreateGameObject("S");
    auto& s = obj.AddComponent<Sequencer>();
    world.Step();
    s.StartRoutine(s.Run());
    obj.SetActive(false);
    EXPECT_EQ(world.engine.RoutineCount(), 0u);
    world.Run(2.0);
    // Only the "begin" step is there: deactivating ended the routine and did not pause it.
    EXPECT_EQ(s.steps.size(), 1u);
    obj.SetActive(true);
    s.StartRoutine(s.Run());
    // Two runs of the same coroutine live side by side, and the id picks out which one to stop.
    const RoutineId id = s.StartRoutine(s.Run());
    EXPECT_EQ(world.engine.RoutineCount(), 2u);
    s.StopRoutine(id);
    EXPECT_EQ(world.engine.RoutineCount(), 1u);
    s.StopAllRoutines();
    EXPECT_EQ(world.engine.RoutineCount(), 0u);
    s.StartRoutine(s.Run());
    Destroy(obj);
    // The routine is dropped at Destroy itself, before the frame end that frees the object.
    EXPECT_EQ(world.engine.RoutineCount(), 0u);
    world.Run(2.0);
}

class SelfDestroyer : public Behaviour {
public:
    int after = 0;
    Routine Run() {
        co_await NextFrame();
        // Destroy returns normally and the routine runs on to its next wait. It is ended there by
        // never being resumed, so code between the two would still run.
        Destroy(gameObject());
        co_await NextFrame();
        ++after;  // never reached
    }
};

TEST(Routines, ARoutineThatDestroysItsOwnObjectEnds) {
    EngineFixture world;
    auto& s = world.scene().CreateGameObject("S").AddComponent<SelfDestroyer>();
    world.Step();
    s.StartRoutine(s.Run());
    world.Run(0.5);
    EXPECT_EQ(world.engine.RoutineCount(), 0u);
    EXPECT_EQ(world.scene().Find("S"), nullptr);
}

}  // namespace
}  // namespace vs::test
