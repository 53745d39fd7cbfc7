// Animator states, transitions, frame selection and controllers read from JSON.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine_fixture.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace vs::test {
namespace {

using Mode = AnimatorConditionMode;

// Builds a clip from numbered sprites, stem0 up to stem(count - 1), lasting count / rate seconds:
// 4 frames at 4 per second make one second. Keys and events stay empty for the caller to fill in.
AnimationClip Frames(const std::string& stem, int count, float rate, bool loop = true) {
    AnimationClip clip;
    for (int i = 0; i < count; ++i) clip.frames.push_back(stem + std::to_string(i));
    clip.frameRate = rate;
    clip.loop = loop;
    return clip;
}

// A miner-like controller: Idle <-> Run on "Speed", any state -> Gone on "Dismiss".
std::shared_ptr<const AnimatorController> Miner() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Speed", AnimatorParameterType::Int);
    c->AddParameter("Dismiss", AnimatorParameterType::Trigger);
    // Idle has to be added first, as this controller names no default state and the tests start
    // from Idle.
    c->AddState("Idle", Frames("characters/miner_idle_", 2, 2));
    c->AddState("Run", Frames("characters/miner_run_", 4, 4));
    c->AddState("Gone", Frames("characters/miner_work_", 4, 4, false));
    // A state with no frames or keys. It gives Gone somewhere to go, so that the end of its pass
    // can be seen in the state's name.
    c->AddState("After", AnimationClip{});
    // Parameters and states are added before the transitions that name them; the result is checked
    // so that a misspelt name fails here and not as a puzzling state later.
    EXPECT_TRUE(c->AddTransition("Idle", "Run", {{"Speed", Mode::Greater, 0}}));
    EXPECT_TRUE(c->AddTransition("Run", "Idle", {{"Speed", Mode::Equals, 0}}));
    // "*" stands for any state as the source, so Dismiss works from Idle and Run alike without a
    // transition for each.
    EXPECT_TRUE(c->AddTransition("*", "Gone", {{"Dismiss", Mode::If}}));
    // No condition, just an exit time of 1.0, which is one whole pass: 4 frames at 4 per second,
    // so one second after Gone is entered.
    EXPECT_TRUE(c->AddTransition("Gone", "After", {}, true, 1.0f));
    return c;
}

// A behaviour that only feeds drawing (a glint on a wall).
class Glint : public Behaviour {
public:
    // This flag lets the Sparkle child in the pose test leave its parent's pose waiting. Without
    // it the behaviour would count as a reader of the transform.
    static constexpr bool kOnlyFeedsDrawing = true;
};

// An object with a renderer and an animator, as most tests here need it. It keeps a reference and
// pointers into the scene, so the world must outlive it.
struct AnimatedObject {
    explicit AnimatedObject(EngineFixture& world) : object(world.scene().CreateGameObject("Miner")) {
        renderer = &object.AddComponent<SpriteRenderer>();
        animator = &object.AddComponent<Animator>();
        // The controller is set last, with the renderer in place, so that the first frame of the
        // default state can be shown without waiting for a step.
        animator->SetController(Miner());
    }
    // Asks the renderer and not the animator. That matters while sprites are undrawn: this call
    // does not make the animator catch up, so it shows what the renderer was last given, or "" for
    // nothing.
    std::string SpriteName() const { return renderer->sprite ? renderer->sprite->path() : ""; }
    GameObject& object;
    SpriteRenderer* renderer;
    Animator* animator;
};

TEST(Animation, ParametersAndTriggersDriveTransitions) {
    EngineFixture world;
    AnimatedObject miner(world);
    EXPECT_EQ(miner.animator->GetCurrentStateName(), "Idle") << "the first state is the default";
    EXPECT_EQ(miner.SpriteName(), "characters/miner_idle_0");

    // Setting a parameter changes no state by itself; the transitions are tried in the next step.
    miner.animator->SetInteger("Speed", 2);
    world.Step();
    EXPECT_EQ(miner.animator->GetCurrentStateName(), "Run");
    EXPECT_EQ(miner.SpriteName(), "characters/miner_run_0");
    // The hash of a name reaches the same parameter as the name itself.
    miner.animator->SetInteger(Animator::StringToHash("Speed"), 0);
    world.Step();
    EXPECT_EQ(miner.animator->GetCurrentStateName(), "Idle");

    miner.animator->SetTrigger("Dismiss");
    world.Step();
    EXPECT_EQ(miner.animator->GetCurrentStateName(), "Gone");
    world.Step();
    EXPECT_EQ(miner.animator->GetCurrentStateName(), "Gone") << "the trigger was used up";

    // The pass takes one second. After 0.9 s it has not ended, and the frame is floor(0.9 x 4) =
    // 3; the 0.2 s that follow carry it past the end.
    world.Run(0.9);
    EXPECT_EQ(miner.animator->GetCurrentStateName(), "Gone") << "waits for its exit time";
    EXPECT_EQ(miner.SpriteName(), "characters/miner_work_3") << "a clip that does not loop holds its last frame";
    world.Run(0.2);
    EXPECT_EQ(miner.animator->GetCurrentStateName(), "After");

    // After has no transition of its own, so only the one from any state could move it, and that
    // needs the trigger. Reset before a step, the trigger is not seen.
    miner.animator->SetTrigger("Dismiss");
    miner.animator->ResetTrigger("Dismiss");
    world.Step();
    EXPECT_EQ(miner.animator->GetCurrentStateName(), "After");
}

TEST(Animation, FramesFollowTimeSpeedAndPlayAtANormalizedTime) {
    EngineFixture world;
    AnimatedObject miner(world);
    Animator& a = *miner.animator;
    a.SetInteger("Speed", 1);  // keeps it running
    a.Play("Run", -1, 0.5f);  // four frames at 4 per second: halfway is frame 2
    EXPECT_EQ(a.currentFrame(), 2);
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.5f);
    // Traced: 1.1 s at speed 1 gives floor(4.4) = 4, which wraps to frame 0; 0.26 s at speed 2
    // gives floor(2.08) = 2; speed 0 stays at frame 0 however long it runs.
    struct Case {
        float speed;
        float seconds;
        int frame;
    };
    // From the start of "Run": frame = floor(seconds x speed x 4) mod 4.
    const Case cases[] = {{1, 0.0f, 0}, {1, 0.26f, 1}, {1, 0.99f, 3}, {1, 1.1f, 0}, {2, 0.26f, 2}, {0, 5.0f, 0}, {0.5f, 1.0f, 2}};
    for (const auto& c : cases) {
        // Play puts the time back to the start, so no case inherits the time of the one before.
        // Advance is called directly to give exact seconds, not whole steps of the world.
        a.Play("Run");
        a.speed = c.speed;
        a.Advance(c.seconds);
        EXPECT_EQ(a.currentFrame(), c.frame) << "speed " << c.speed << " after " << c.seconds << " s";
    }
    // The last case left the speed at 0.5.
    a.speed = 1;
    a.Play("Run");
    a.Play("Run");  // playing the current state again restarts it
    EXPECT_EQ(a.currentFrame(), 0);

    // The capture must exist before the call that logs. An unknown state name leaves the current
    // state alone and is reported by name.
    log::Capture capture;
    a.Play("NoSuchState");
    EXPECT_EQ(a.GetCurrentStateName(), "Run");
    EXPECT_TRUE(capture.Contains("NoSuchState"));
}

TEST(Animation, ClipsMoveTheObjectAndSendTheirEvents) {
    EngineFixture world;
    class Listener : public Behaviour {
    public:
        // The name registered here must be the one in the clip's event below; that name is their
        // sole link.
        void Awake() override { RegisterMessage("Done", [this] { ++done; }); }
        int done = 0;
    };
    auto c = std::make_shared<AnimatorController>();
    AnimationClip rise;
    rise.loop = false;
    rise.position = {{0.0f, {0, 0, 0}}, {1.0f, {0, 2, 0}}};
    // The event sits at the very end of a clip that does not loop, so it has to fire although the
    // time goes no further within the clip.
    rise.events = {{1.0f, "Done"}};
    c->AddState("Rise", rise);
    GameObject& label = world.scene().CreateGameObject("Label");
    auto& listener = label.AddComponent<Listener>();
    label.AddComponent<Animator>().SetController(c);
    world.Run(0.5);
    // Halfway between keys at 0 and 2 is 1. The motion makes 2 units a second, so the tolerance
    // allows for 25 ms of difference from whole steps.
    EXPECT_NEAR(label.transform.localPosition().y, 1.0f, 0.05f);
    world.Run(1.0);
    // 1.5 s have run by now; past the last key the position stays on it, hence the exact value.
    EXPECT_FLOAT_EQ(label.transform.localPosition().y, 2.0f);
    EXPECT_EQ(listener.done, 1) << "an event fires once when its time is passed";
}

// A headless run draws nothing: the renderer's sprite waits for a reader, while
// states, transitions, events and keyed transforms run as they do when drawn.
TEST(Animation, WhileSpritesAreUndrawnOnlyTheFramesWaitForAReader) {
    EngineFixture world;
    // Held in an optional because its lifetime is the switch: reset() brings drawing back in the
    // middle of the test.
    std::optional<Animator::SpritesUndrawn> undrawn;
    undrawn.emplace();
    // Created after the switch is on, so that even the first sprite of the default state waits.
    AnimatedObject miner(world);
    Animator& a = *miner.animator;
    EXPECT_EQ(miner.SpriteName(), "") << "nothing shown before it is asked for";

    a.SetInteger("Speed", 2);
    world.Step();
    EXPECT_EQ(a.GetCurrentStateName(), "Run") << "transitions run undrawn";
    a.Play("Run");
    a.Advance(0.3f);  // four frames a second: frame 1
    EXPECT_EQ(miner.SpriteName(), "");
    // Reading the frame has a side effect: it hands the sprite to the renderer. The check for an
    // empty name therefore has to come before it.
    EXPECT_EQ(a.currentFrame(), 1) << "the frame is worked out when read";
    EXPECT_EQ(miner.SpriteName(), "characters/miner_run_1") << "and shown with it";
    // 0.3 + 0.5 = 0.8 s, so the frame due is floor(0.8 x 4) = 3, while the renderer keeps frame 1
    // until asked again.
    a.Advance(0.5f);
    EXPECT_EQ(miner.SpriteName(), "characters/miner_run_1") << "left as it was";
    a.ShowCurrentSprite();
    EXPECT_EQ(miner.SpriteName(), "characters/miner_run_3");

    // The first short advance takes the trigger and enters Gone; the second, of 1.1 s, runs past
    // its exit time of one second.
    a.SetTrigger("Dismiss");
    a.Advance(0.01f);
    a.Advance(1.1f);
    EXPECT_EQ(a.GetCurrentStateName(), "After") << "exit times run undrawn";

    // Keyed transforms move an object that something besides drawing reads (any
    // behaviour that does not say it only feeds drawing); its frames still wait.
    auto c = std::make_shared<AnimatorController>();
    // One clip with both frames and position keys, to show that the two are treated apart: the
    // keys are applied while the frames wait.
    AnimationClip rise = Frames("characters/miner_work_", 4, 4);
    rise.position = {{0.0f, {0, 0, 0}}, {1.0f, {0, 2, 0}}};
    c->AddState("Rise", rise);
    GameObject& label = world.scene().CreateGameObject("Label");
    // The recorder is the reader that keeps this object's transform up to date.
    label.AddComponent<Recorder>();
    auto& labelRenderer = label.AddComponent<SpriteRenderer>();
    Animator& rising = label.AddComponent<Animator>();
    rising.SetController(c);
    rising.Advance(0.5f);
    EXPECT_FLOAT_EQ(label.transform.localPosition().y, 1.0f);
    EXPECT_EQ(labelRenderer.sprite, nullptr);

    undrawn.reset();
    a.Play("Run", -1, 0.5f);
    EXPECT_EQ(miner.SpriteName(), "characters/miner_run_2") << "drawn again: shown at once";
    // 0.5 + 0.3 = 0.8 s: the time counted while undrawn is kept, so the sprite is that of frame 3
    // and not of a fresh start.
    rising.Advance(0.3f);
    ASSERT_NE(labelRenderer.sprite, nullptr);
    EXPECT_EQ(labelRenderer.sprite->path(), "characters/miner_work_3");
}

// A keyed pose that nothing but drawing can see (the object and everything below
// it hold only sprite renderers, animators and behaviours that only feed drawing)
// waits while nothing draws, and is caught up to the very pose a seen twin shows
// wherever it can matter: when asked, on leaving its state, when disabled, when a
// reader joins the subtree, when drawing is back.
TEST(Animation, KeyedPosesThatOnlyDrawingSeesWaitUntilTheyCanBeSeen) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Moving", AnimatorParameterType::Int);
    AnimationClip pulse;
    pulse.scale = {{0.0f, {1, 1, 1}}, {0.3f, {1.5f, 1.25f, 1}}, {0.6f, {1, 1, 1}}};
    // The scale goes up and down again, so it is the same at 0.15 s and 0.45 s; the height tells
    // them apart, 0.75 against 2.25. A pose caught up to the wrong time therefore shows.
    pulse.position = {{0.0f, {0, 0, 0}}, {0.6f, {0, 3, 0}}};
    c->AddState("Pulse", pulse);
    c->AddState("Still", AnimationClip{});
    // The two conditions share no value, 0 leads to Still and 1 to Pulse, so a setting leaves the
    // animator in one state and does not bounce it between both.
    ASSERT_TRUE(c->AddTransition("Pulse", "Still", {{"Moving", Mode::Less, 1}}));
    ASSERT_TRUE(c->AddTransition("Still", "Pulse", {{"Moving", Mode::Greater, 0}}));
    // Needed because Pulse was added first and would be the default; the test wants to start at
    // rest.
    c->SetDefaultState("Still");

    EngineFixture world;
    std::optional<Animator::SpritesUndrawn> undrawn;
    undrawn.emplace();
    // The twin has a reader on it, so it poses as ever: the reference.
    GameObject& seen = world.scene().CreateGameObject("Seen");
    seen.AddComponent<SpriteRenderer>();
    seen.AddComponent<Recorder>();
    Animator& seenAnimator = seen.AddComponent<Animator>();
    seenAnimator.SetController(c);
    GameObject& wall = world.scene().CreateGameObject("Wall");
    wall.AddComponent<SpriteRenderer>();
    GameObject& sparkle = wall.CreateChild("Sparkle");
    sparkle.AddComponent<SpriteRenderer>();
    // A child with drawing parts alone: what lies below the wall decides too whether its pose may
    // wait.
    sparkle.AddComponent<Glint>();
    Animator& animator = wall.AddComponent<Animator>();
    animator.SetController(c);

    // Compared without a tolerance: the late pose must be worked out from the very same time as
    // the twin's, not a close one.
    const auto expectSamePose = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(wall.transform.localScale(), seen.transform.localScale());
        EXPECT_EQ(wall.transform.localPosition(), seen.transform.localPosition());
    };
    // Both get the value before the same step, which keeps their times equal; the comparisons rest
    // on that.
    const auto move = [&](int moving) {
        seenAnimator.SetInteger("Moving", moving);
        animator.SetInteger("Moving", moving);
    };
    const Vector3 rest = wall.transform.localScale();
    move(1);
    world.Run(0.25);
    // Guards the next check: if the twin had not moved either, an unmoved wall would prove
    // nothing.
    ASSERT_NE(seen.transform.localScale(), rest);
    EXPECT_EQ(wall.transform.localScale(), rest) << "nothing sees it: the pose waits";
    animator.ShowCurrentPose();
    expectSamePose("asked");

    // About 0.65 s into a pass of 0.6 s, so the pose to be caught up lies in the second pass and
    // the wrapping is tried too.
    world.Run(0.4);
    // Still has no keys and writes no pose. If the wall were not caught up on leaving Pulse,
    // nothing later would put it right.
    move(0);
    world.Step();
    EXPECT_EQ(animator.GetCurrentStateName(), "Still");
    expectSamePose("the state it left keeps its last pose");

    move(1);
    world.Run(0.2);
    // Both are stopped at the same moment. A disabled animator no longer runs, so the waiting pose
    // has to be applied as it goes.
    seenAnimator.SetEnabled(false);
    animator.SetEnabled(false);
    expectSamePose("disabled");
    seenAnimator.SetEnabled(true);
    animator.SetEnabled(true);

    world.Run(0.3);
    // The reader joins the child and not the wall itself: a moving parent moves the child, so a
    // reader below is enough. The step lets the change be noticed.
    sparkle.AddComponent<Recorder>();  // something now reads the subtree's transforms
    world.Step();
    expectSamePose("a reader joined");
    // With the reader gone the wall falls behind again, which leaves the last check something to
    // catch up.
    Destroy(*sparkle.GetComponent<Recorder>());
    world.Run(0.2);

    undrawn.reset();
    world.Step();
    expectSamePose("drawn again");
}

// An animator that only counts time rests: its frames take one test and one
// addition. It must keep the very time of one that works every frame (here its
// clips carry an event nobody hears, so it never rests), fall behind again after
// a reader caught it up, and wake for a parameter and for a transition added to
// its controller while it rested.
TEST(Animation, ARestingAnimatorKeepsTheTimeOfOneThatWorksEveryFrame) {
    // The two controllers differ in the event alone, so a difference in time can come only from
    // resting. The pointer is not const because transitions are added later.
    const auto controller = [](bool withEvents) {
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("Speed", AnimatorParameterType::Int);
        AnimationClip idle = Frames("characters/miner_idle_", 2, 2);
        AnimationClip run = Frames("characters/miner_run_", 4, 4);
        if (withEvents) idle.events = run.events = {{0.1f, "Unheard"}};
        c->AddState("Idle", idle);
        c->AddState("Run", run);
        // EXPECT and not ASSERT: an assertion returns without a value, which a function that
        // returns one cannot do.
        EXPECT_TRUE(c->AddTransition("Idle", "Run", {{"Speed", Mode::Greater, 0}}));
        return c;
    };
    EngineFixture world;
    std::optional<Animator::SpritesUndrawn> undrawn;
    undrawn.emplace();
    // One controller for each animator, as the event that keeps one of them working must not reach
    // the other.
    const auto resting = controller(false);
    const auto working = controller(true);
    AnimatedObject rests(world);
    AnimatedObject works(world);
    // Replaces the miner controller that AnimatedObject set.
    rests.animator->SetController(resting);
    works.animator->SetController(working);
    const auto expectSame = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(rests.animator->GetCurrentStateName(), works.animator->GetCurrentStateName());
        // The time and frame are read before the sprite names: while undrawn, the reading brings
        // the sprites up to date. These calls are also the reader that catches the resting
        // animator up.
        EXPECT_EQ(rests.animator->normalizedTime(), works.animator->normalizedTime()) << "to the last bit";
        EXPECT_EQ(rests.animator->currentFrame(), works.animator->currentFrame());
        EXPECT_EQ(rests.SpriteName(), works.SpriteName());
    };

    world.Run(0.7);
    expectSame("resting");
    // 1.3 s in all against an idle pass of 2 frames at 2 per second, one second, so the sums now
    // cross the end of a pass.
    world.Run(0.6);
    expectSame("resting again after a reader caught it up");

    rests.animator->SetInteger("Speed", 1);
    works.animator->SetInteger("Speed", 1);
    world.Step();
    EXPECT_EQ(rests.animator->GetCurrentStateName(), "Run") << "a parameter wakes it";
    world.Run(0.4);
    expectSame("running");

    // Speed is 1 already and is not set again, so no parameter change can wake the animator; the
    // added transition has to.
    EXPECT_TRUE(resting->AddTransition("Run", "Idle", {{"Speed", Mode::Equals, 1}}));
    EXPECT_TRUE(working->AddTransition("Run", "Idle", {{"Speed", Mode::Equals, 1}}));
    // Exactly one step: with Speed at 1 the transition from Idle to Run holds as well, and a
    // further step could lead away from Idle again.
    world.Step();
    EXPECT_EQ(rests.animator->GetCurrentStateName(), "Idle") << "a transition added while it rested is tried";
    expectSame("back to idle");
}

TEST(Animation, ControllersReadFromJson) {
    // The default state is the second in the list, so a reader that just took the first would
    // start in Full. Empty leaves out its frame rate to show that it is optional.
    const char* good = R"({
        "parameters": [{"name": "Charge", "type": "bool", "default": false}],
        "defaultState": "Empty",
        "states": [{"name": "Full", "frames": ["country/shaft_battery_4"], "frameRate": 1},
                   {"name": "Empty", "frames": ["country/shaft_battery_0"]}],
        "transitions": [{"from": "Empty", "to": "Full", "conditions": [{"parameter": "Charge", "mode": "if"}]}]
    })";
    auto controller = AnimatorController::FromJson(good, "battery");
    ASSERT_FALSE(controller->empty());
    EngineFixture world;
    GameObject& battery = world.scene().CreateGameObject("Battery");
    auto& renderer = battery.AddComponent<SpriteRenderer>();
    auto& animator = battery.AddComponent<Animator>();
    animator.SetController(controller);
    EXPECT_EQ(animator.GetCurrentStateName(), "Empty");
    animator.SetBool("Charge", true);
    world.Step();
    EXPECT_EQ(animator.GetCurrentStateName(), "Full");
    // The pointer is checked before the path is read through it.
    ASSERT_TRUE(renderer.sprite);
    EXPECT_EQ(renderer.sprite->path(), "country/shaft_battery_4");

    // Each text breaks one rule: no valid JSON, no states, a frame rate of zero, a state name used
    // twice, a transition to an unknown state, "if" on an int parameter, an unknown parameter
    // type, keys out of time order, a name that is not a string.
    const char* broken[] = {
        "{not json",
        R"({"states": []})",
        R"({"states": [{"name": "A", "frameRate": 0}]})",
        R"({"states": [{"name": "A"}, {"name": "A"}]})",
        R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})",
        R"({"parameters": [{"name": "P", "type": "int"}], "states": [{"name": "A"}],
            "transitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "if"}]}]})",
        R"({"parameters": [{"name": "P", "type": "colour"}], "states": [{"name": "A"}]})",
        R"({"states": [{"name": "A", "position": [[1, [0, 0]], [0, [1, 1]]]}]})",
        R"({"states": [{"name": 5}]})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // A new capture for each text, so that a message about an earlier one cannot satisfy the
        // check.
        log::Capture capture;
        auto bad = AnimatorController::FromJson(text, "broken");
        // A failed read gives an empty controller and not null, so callers need not test the
        // pointer; the log names the source passed as second argument.
        ASSERT_TRUE(bad);
        EXPECT_TRUE(bad->empty());
        EXPECT_TRUE(capture.Contains("broken"));
    }
}

}  // namespace
}  // namespace vs::test
