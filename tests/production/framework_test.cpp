// The worker and spawner framework: staggered starts, automatic work switched
// on and off, the tutorial highlight, and the tap detector.

#include <gtest/gtest.h>

#include <vector>

#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "production/CloneableSpawner.h"
#include "production/CloneableWorker.h"
#include "production/TouchEventMonitor.h"
#include "production/TouchProxy.h"

namespace vs::test {
namespace {

/// A worker whose cycle lasts one second; it notes when each cycle starts.
class StubWorker : public CloneableWorker {
public:
    static constexpr auto SceneFields() { return FieldsOf<StubWorker>(CloneableWorker::SceneFields()); }
    // A call during a cycle is ignored. The flag is set before PrepareToWork and not inside its
    // callback, because the start may be delayed: a second call in that gap would otherwise line
    // up a second cycle.
    void OnAwake() override {
        if (busy) return;
        busy = true;  // committed to a cycle from the staggered start on
        PrepareToWork([this] {
            starts.push_back(Time::time());
            Invoke("Done", 1.0f, [this] {
                // The flag is cleared before Stop because an automatic worker is woken again
                // afterwards, and OnAwake would turn it away while busy is still true.
                busy = false;
                Stop();
            });
        });
    }
    bool busy = false;
    std::vector<double> starts;
};

class StubSpawner : public CloneableSpawner {
public:
    static constexpr auto SceneFields() { return FieldsOf<StubSpawner>(CloneableSpawner::SceneFields()); }
    CloneableWorker* GetDefaultWorker() override { return gameObject().GetComponentInChildren<StubWorker>(true); }
    int touches = 0;
    // Counts the touch and then passes it on; the base method is what sets the workers going.
    void OnTouched() override {
        ++touches;
        CloneableSpawner::OnTouched();
    }
};

class FrameworkTest : public ::testing::Test, public EngineFixture {
protected:
    // The base is named because ::testing::Test has a Run of its own, which would make the plain
    // name ambiguous.
    void Play(double seconds) { EngineFixture::Run(seconds); }
    // Builds a unit with the given number of workers. The Worker child is made before the spawner,
    // and a frame runs before m_DefaultWorker is used as the pattern for clones.
    StubSpawner& BuildSpawner(int workers) {
        GameObject& unit = scene().CreateGameObject("Unit");
        unit.CreateChild("Worker").AddComponent<StubWorker>();
        auto& spawner = unit.AddComponent<StubSpawner>();
        Step();
        // Counting starts at 1 because the default worker is the first: three workers are that one
        // and two clones.
        for (int i = 1; i < workers; ++i) spawner.AddWorker(spawner.m_DefaultWorker->Clone());
        return spawner;
    }
    // The cast holds because the workers here are one StubWorker and clones of it. An index out of
    // range throws.
    StubWorker& worker(StubSpawner& spawner, int i) {
        return static_cast<StubWorker&>(*spawner.m_Workers.at(static_cast<std::size_t>(i)));
    }
};

TEST_F(FrameworkTest, WorkersStartOneAfterAnotherWithinTheSpread) {
    StubSpawner& spawner = BuildSpawner(3);
    ASSERT_EQ(spawner.WorkersCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(worker(spawner, i).m_Id, i);
        EXPECT_EQ(worker(spawner, i).m_Spawner.Get(), &spawner.gameObject());
    }
    const double touched = Time::time();
    spawner.OnTouched();
    Play(0.5);
    // Three workers start 0.1 seconds apart in the order of their ids.
    const double expected[] = {0.0, 0.1, 0.2};
    for (int i = 0; i < 3; ++i) {
        // Half a second covers the last delay but is shorter than the one-second cycle, so a
        // second start would be an error.
        ASSERT_EQ(worker(spawner, i).starts.size(), 1u) << "worker " << i;
        // Starts land on the first frame at or after the delay.
        EXPECT_NEAR(worker(spawner, i).starts[0] - touched, expected[i], 1.0 / 60.0 + 1e-6) << "worker " << i;
        EXPECT_GE(worker(spawner, i).starts[0] - touched, expected[i] - 1e-6) << "worker " << i;
    }
}

TEST_F(FrameworkTest, ALoneWorkerStartsWithoutDelay) {
    StubSpawner& spawner = BuildSpawner(1);
    const double touched = Time::time();
    spawner.OnTouched();
    Step();
    ASSERT_EQ(worker(spawner, 0).starts.size(), 1u) << "started in the very next frame";
    // With no other worker there is nothing to spread, so the delay is zero and one frame is
    // enough.
    EXPECT_NEAR(worker(spawner, 0).starts[0], touched, 1.0 / 60.0 + 1e-6);
}

TEST_F(FrameworkTest, AutomaticWorkRepeatsUntilSwitchedOffThenEachWorkerFinishes) {
    StubSpawner& spawner = BuildSpawner(2);
    spawner.SetAutomatic(true);
    EXPECT_EQ(spawner.touches, 1) << "switching on starts the unit at once";
    EXPECT_TRUE(worker(spawner, 0).Automatic());
    EXPECT_TRUE(worker(spawner, 1).Automatic());
    Play(3.5);
    // In 3.5 seconds a one-second cycle could start about four times. Asking for three leaves room
    // for the staggered start and for frame rounding.
    EXPECT_GE(worker(spawner, 0).starts.size(), 3u);
    EXPECT_GE(worker(spawner, 1).starts.size(), 3u);

    spawner.SetAutomatic(false);
    EXPECT_FALSE(worker(spawner, 0).Automatic());
    EXPECT_FALSE(worker(spawner, 1).Automatic());
    EXPECT_TRUE(worker(spawner, 0).busy && worker(spawner, 1).busy) << "cycles are under way";
    const auto before0 = worker(spawner, 0).starts.size();
    const auto before1 = worker(spawner, 1).starts.size();
    Play(1.5);  // each finishes the cycle it had begun
    EXPECT_FALSE(worker(spawner, 0).busy);
    EXPECT_FALSE(worker(spawner, 1).busy);
    // One more start is allowed because a worker can be busy while still waiting out its delay:
    // its cycle is committed, but the start is noted later.
    EXPECT_LE(worker(spawner, 0).starts.size(), before0 + 1);
    EXPECT_LE(worker(spawner, 1).starts.size(), before1 + 1);
    const auto after0 = worker(spawner, 0).starts.size();
    const auto after1 = worker(spawner, 1).starts.size();
    // Three more seconds would hold at least two further cycles if the workers were still
    // repeating.
    Play(3.0);
    EXPECT_EQ(worker(spawner, 0).starts.size(), after0);
    EXPECT_EQ(worker(spawner, 1).starts.size(), after1);
}

TEST_F(FrameworkTest, AWorkerAddedToAnAutomaticSpawnerWorksAtOnce) {
    StubSpawner& spawner = BuildSpawner(1);
    spawner.SetAutomatic(true);
    CloneableWorker& clone = spawner.m_DefaultWorker->Clone();
    spawner.AddWorker(clone);
    EXPECT_TRUE(clone.Automatic());
    // The clone is the second worker, with index 1, so its offset is one gap.
    EXPECT_FLOAT_EQ(clone.m_Offset, spawner.m_GapSize * 1.0f);
    Play(0.5);
    EXPECT_EQ(static_cast<StubWorker&>(clone).starts.size(), 1u);
}

/// A tappable proxy with a tutorial target, to see when a highlight is asked for.
class GuidedProxy : public TouchProxy {
public:
    static constexpr auto SceneFields() { return FieldsOf<GuidedProxy>(TouchProxy::SceneFields()); }
    GameObject* target = nullptr;
    GameObject* GetGuideTarget() override { return target; }
};

TEST_F(FrameworkTest, TheHighlightIsAskedForOnlyWhileGuidedAndWithATarget) {
    // No game manager: the stage is not guided, so no highlight is asked for.
    struct CountingGuide : ITutorial {
        // The comma operator counts the request first and then returns true, as if the highlight
        // had been shown.
        bool Show(const GuideItem&) override { return ++asked, true; }
        int asked = 0;
    } guide;
    // The token is declared after guide, so it is destroyed first, while the object it was
    // installed for still exists.
    SeamToken installed = Seams::Get().tutorial.Install(guide);
    const int& asked = guide.asked;
    GameObject& unit = scene().CreateGameObject("Unit");
    auto& proxy = unit.AddComponent<GuidedProxy>();
    // A target is set, so the zero below cannot come from a missing one; it comes from the stage
    // not being guided.
    proxy.target = &unit;
    proxy.ShowGuide();
    EXPECT_EQ(asked, 0);
}

class TapTest : public FrameworkTest {
protected:
    // Both systems are built on the engine of the base fixture, which is complete before these
    // members are constructed.
    TapTest() : physics(engine, {0.0f, 0.0f}), input(engine) {}

    /// A main camera at the origin and the tap detector.
    void BuildCameraAndDetector() {
        GameObject& cameraObject = scene().CreateGameObject("Camera");
        // Lift finds the camera through Camera::main(), so without this tag there would be nothing
        // to convert the points with.
        cameraObject.SetTag(Camera::kMainTag);
        cameraObject.AddComponent<Camera>().orthographicSize = 5.0f;
        cameraObject.transform.SetLocalPosition({0.0f, 0.0f, -10.0f});
        scene().CreateGameObject("Detector").AddComponent<TouchEventMonitor>();
    }
    // Builds a touchable square reaching one unit to each side of at. The proxy keeps the touches
    // pointer, so the counter must last as long as taps can arrive.
    GuidedProxy& BuildTarget(const char* name, Vector2 at, float z, int* touches) {
        GameObject& object = scene().CreateGameObject(name);
        object.transform.SetLocalPosition({at.x, at.y, z});
        object.AddComponent<BoxCollider2D>().SetSize({2.0f, 2.0f});
        auto& proxy = object.AddComponent<GuidedProxy>();
        proxy.m_OnTouch = [touches] { ++*touches; };
        return proxy;
    }
    // Makes a full tap at a point given in world units. The frame between down and up lets the
    // press be seen before the release.
    void Lift(Vector2 world) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f});
        input.TouchDown(0, screen.xy());
        Step();
        input.TouchUp(0, screen.xy());
        // The lifted finger is looked up on one of the next physics steps.
        for (int i = 0; i < 3; ++i) Step();
    }

    PhysicsSystem physics;
    InputSystem input;
};

TEST_F(TapTest, AFingerLiftedOverTwoTouchablesTouchesOnlyTheFirstHit) {
    BuildCameraAndDetector();
    int near = 0;
    int far = 0;
    // Near covers x from -1 to 1 and Far from -0.5 to 1.5. A tap at 0.2 lies over both, and Near
    // wins because its z of -1 is closer to the camera at -10. A tap at 1.3 lies over Far alone.
    BuildTarget("Near", {0.0f, 0.0f}, -1.0f, &near);
    BuildTarget("Far", {0.5f, 0.0f}, 0.0f, &far);
    Step();

    Lift({0.2f, 0.0f});
    EXPECT_EQ(near, 1);
    EXPECT_EQ(far, 0);
    Lift({1.3f, 0.0f});
    EXPECT_EQ(near, 1);
    EXPECT_EQ(far, 1);
    Lift({4.0f, 4.0f});
    EXPECT_EQ(near + far, 2) << "nothing under the finger";
}

TEST_F(TapTest, AFingerPutDownOnAUnitButLiftedElsewhereTouchesNothingThere) {
    BuildCameraAndDetector();
    int touches = 0;
    BuildTarget("Unit", {0.0f, 0.0f}, 0.0f, &touches);
    Step();
    const Vector3 down = Camera::main()->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    const Vector3 up = Camera::main()->WorldToScreenPoint({4.0f, 4.0f, 0.0f});
    input.TouchDown(0, down.xy());
    Step();
    // The finger slides away before it is lifted, so the place of the lift, not of the press,
    // decides what is touched.
    input.TouchMove(0, up.xy());
    Step();
    input.TouchUp(0, up.xy());
    // Several frames pass before the check, because a lift is handled on a later physics step and
    // an immediate look would always find zero.
    Play(0.1);
    EXPECT_EQ(touches, 0);
}

}  // namespace
}  // namespace vs::test
