// Touch phases frame by frame as the input system applies injected events.

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace vs::test {
namespace {

// Injects touch events into an InputSystem and reads them back through the static Input calls
// after each step of the world. Events wait until the next step, which turns them into phases,
// positions and deltas for that one frame. The system is built on the engine of the base class,
// which is constructed before it.
struct InputWorld : EngineFixture {
    InputSystem input{engine};
};

TEST(Input, TouchPhasesFollowTheFingerFrameByFrame) {
    InputWorld world;
    world.input.TouchDown(0, {100, 200});
    EXPECT_EQ(Input::touchCount(), 0) << "nothing changes before the next frame";
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    world.input.TouchMove(0, {110, 190});
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the new position less the previous one: 110 - 100 = 10 and 190 - 200 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, -10}));
    EXPECT_EQ(Input::mousePosition(), (Vector2{110, 190})) << "the mouse is touch 0";
    world.input.TouchUp(0, {120, 180});
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1) << "an ended touch is seen for one frame";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{120, 180}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    world.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, TapBetweenTwoFramesIsSeenBeganThenEnded) {
    InputWorld world;
    world.input.TouchDown(3, {5, 5});
    // Both events arrive before any step, yet the release must not swallow the press. They are
    // spread over two frames, and the third step of the loop shows that no touch is left over.
    world.input.TouchUp(3, {6, 6});
    std::vector<TouchPhase> seen;
    for (int i = 0; i < 3; ++i) {
        world.Step();
        for (int t = 0; t < Input::touchCount(); ++t) seen.push_back(Input::GetTouch(t).phase);
    }
    EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST(Input, SecondFingerKeepsItsOwnIdAndCancelLiftsAll) {
    InputWorld world;
    world.input.TouchDown(0, {1, 1});
    world.Step();
    world.input.TouchDown(1, {2, 2});
    world.input.TouchMove(7, {9, 9});  // an unknown finger's move is dropped
    world.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    world.input.CancelAll();
    world.Step();
    // Cancelled touches stay listed for one frame, like ended ones, so that code following them
    // can see the phase before they go.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    world.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, -1) << "an index out of range gives no touch";
}

}  // namespace
}  // namespace vs::test
