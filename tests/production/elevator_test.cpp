// The elevator car on the built stage: rides, loading, turning, the house and
// the fill pictures.

#include <gtest/gtest.h>

#include <optional>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/engine/Drawing.h"
#include "production_world.h"
#include "support/RecordedSounds.h"

namespace vs::test {
namespace {

using State = ElevatorCarController::State;

class ElevatorTest : public ProductionWorld {
protected:
    // Runs the world until the car is in the given state. The result is false when the time runs
    // out first, so callers assert on it before they look at the car.
    bool RunUntilState(State state, double seconds = 30.0) {
        return RunUntil([&] { return car().CurState() == state; }, seconds);
    }
    // Gives the index of the active fill picture, or -1 when none shows. A second active picture
    // is reported as a failure here, so callers need only compare the index.
    int ShownFill() {
        int shown = -1;
        for (std::size_t i = 0; i < car().m_Batteries.size(); ++i) {
            if (car().m_Batteries[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "at most one fill picture shows";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
};

TEST_F(ElevatorTest, AManualCarWaitsUntilTappedPassesAnEmptyShaftAndTurnsAtTheTop) {
    Start({.shafts = 3});
    Play(1.0);
    EXPECT_EQ(car().CurState(), State::IDLE);
    // Only shaft 2 holds anything, so a single ride covers passing an empty shaft, loading, and
    // turning at an empty top.
    shaft(2).Model()->current = 1.0;
    TapCar();
    EXPECT_EQ(car().CurState(), State::MOVING_UP);

    ASSERT_TRUE(RunUntilState(State::LOADING));
    EXPECT_EQ(car().CurrentShaft(), &shaft(2)) << "the empty shaft 1 was passed";
    // One unit does not fill the car, so it goes on upward after loading instead of turning at
    // shaft 2.
    ASSERT_TRUE(RunUntilState(State::MOVING_UP));
    ASSERT_TRUE(RunUntilState(State::MOVING_DOWN));
    EXPECT_EQ(car().CurrentShaft(), &shaft(3)) << "turned at the empty top shaft";
    EXPECT_DOUBLE_EQ(car().Model()->current, 1.0);

    ASSERT_TRUE(RunUntilState(State::IDLE));
    EXPECT_DOUBLE_EQ(car().Model()->current, 0.0);
    // Arrival moves the load from the car into the house: current falls from 1 to 0 while
    // cashInHouse rises to 1.
    EXPECT_DOUBLE_EQ(car().Model()->cashInHouse, 1.0);
    EXPECT_EQ(ShownFill(), -1);
    EXPECT_TRUE(wareHouse().enabled());
    const float restY = car().transform().position().y;
    EXPECT_NEAR(restY, StageLayout::kCarRestPosition.y, 0.2f) << "stopped in the house doorway";
    // The extra seconds would let a wrongly restarted car leave; a manual one stays until the next
    // tap.
    Play(3.0);
    EXPECT_EQ(car().CurState(), State::IDLE);
}

TEST_F(ElevatorTest, AFullCarLeavesTheRestInTheShaftAndTurnsDown) {
    Start({.shafts = 3});
    const double capacity = car().Model()->capacity;
    // At ten times the capacity per second a full load takes 0.1 seconds, well inside the two
    // seconds allowed below.
    car().Model()->loadingSpeed = capacity * 10.0;
    shaft(1).Model()->current = capacity * 1.5;
    TapCar();
    ASSERT_TRUE(RunUntilState(State::LOADING));
    EXPECT_DOUBLE_EQ(car().Model()->current, capacity) << "the load is in the car from the first moment";
    EXPECT_DOUBLE_EQ(shaft(1).Model()->current, capacity * 0.5);
    ASSERT_TRUE(RunUntilState(State::MOVING_DOWN, 2.0));
    // A car that had gone on to the top would have another shaft as its current one. Shaft 1 here
    // proves that it turned as soon as it was full.
    EXPECT_EQ(car().CurrentShaft(), &shaft(1));
    EXPECT_EQ(ShownFill(), 2);
    ASSERT_TRUE(RunUntilState(State::IDLE));
    EXPECT_DOUBLE_EQ(shaft(1).Model()->current, capacity * 0.5);
}

TEST_F(ElevatorTest, TheCarStandsAmountOverLoadingSpeedSecondsWhateverTheSpeedUp) {
    for (const float speedup : {1.0f, 3.0f}) {
        // Each row opens a run of its own and leaves the stage before that run ends, so the second
        // speed-up does not start on the first one's stage.
        TestRun thisCase;
        SCOPED_TRACE(speedup);
        Start({.shafts = 2});
        skills->speedup = speedup;
        // The capacity is raised well above 50 so that the whole amount fits and the time depends
        // on amount and speed alone: 50 / 20 = 2.5 seconds.
        car().Model()->capacity = 1000.0;
        car().Model()->loadingSpeed = 20.0;
        shaft(1).Model()->current = 50.0;
        TapCar();
        ASSERT_TRUE(RunUntilState(State::LOADING));
        const double began = Time::time();
        EXPECT_DOUBLE_EQ(car().Model()->current, 50.0);
        ASSERT_TRUE(RunUntil([&] { return car().CurState() != State::LOADING; }, 5.0));
        // The state is looked at frame by frame, so a tolerance of one and a half frames at 60 a
        // second is allowed.
        EXPECT_NEAR(Time::time() - began, 2.5, 1.5 / 60.0);
        LeaveStage();
    }
}

TEST_F(ElevatorTest, TheCarJumpsToTheShaftsAnchorOnlyAtASpeedUpOfTwoOrMore) {
    struct Case {
        float speedup;
        bool jumps;
    };
    // The rows stand on both sides of the limit, and 2.0 itself already jumps.
    for (const Case c : {Case{1.5f, false}, Case{2.0f, true}}) {
        TestRun thisCase;
        SCOPED_TRACE(c.speedup);
        Start({.shafts = 2});
        skills->speedup = c.speedup;
        shaft(1).Model()->current = 1.0;
        TapCar();
        ASSERT_TRUE(RunUntilState(State::LOADING));
        // One more frame runs after loading begins, so the position compared is the one the car
        // keeps while it stands.
        Step();
        const float anchorY = shaft(1).m_Anchor->transform.position().y;
        const float carY = car().transform().position().y;
        if (c.jumps) {
            EXPECT_FLOAT_EQ(carY, anchorY);
        } else {
            // The car must be measurably off the anchor, or a jump would pass unnoticed, yet
            // within 0.2 of it.
            EXPECT_GT(std::abs(carY - anchorY), 1e-4f);
            EXPECT_NEAR(carY, anchorY, 0.2f) << "it stopped where it met the area";
        }
        LeaveStage();
    }
}

TEST_F(ElevatorTest, TheFillPictureFollowsTheLoadRatio) {
    struct Case {
        double ratio;
        int picture;
    };
    // A ratio of 0.9 already shows the last picture and 0.11 the middle one, so the switches lie
    // above 0.5 up to 0.9, and from 0.05 up to 0.11.
    for (const Case c : {Case{0.95, 2}, Case{0.9, 2}, Case{0.5, 1}, Case{0.11, 1}, Case{0.05, 0}}) {
        TestRun thisCase;
        SCOPED_TRACE(c.ratio);
        Start({.shafts = 1});
        const double capacity = car().Model()->capacity;
        car().Model()->loadingSpeed = capacity * 10.0;
        shaft(1).Model()->current = capacity * c.ratio;
        TapCar();
        // With a single shaft the car turns there however little it holds, so partial loads reach
        // this state too.
        ASSERT_TRUE(RunUntilState(State::MOVING_DOWN));
        EXPECT_EQ(ShownFill(), c.picture);
        LeaveStage();
    }
}

TEST_F(ElevatorTest, AnEmptyRideShowsNoFillPictureAndAnAutomaticCarGoesUpAgainAtOnce) {
    Start({.shafts = 1});
    // Switching to automatic sends the resting car up without a tap.
    car().SetAutomatic(true);
    EXPECT_EQ(car().CurState(), State::MOVING_UP);
    ASSERT_TRUE(RunUntilState(State::MOVING_DOWN));
    // An empty car shows no picture at all, unlike a small load such as 0.05, which shows picture
    // 0.
    EXPECT_EQ(ShownFill(), -1);
    ASSERT_TRUE(RunUntilState(State::MOVING_UP));
    EXPECT_LT(car().transform().position().y, 0.0f) << "left again from the bottom";
}

TEST_F(ElevatorTest, TheCarDingsOnlyWhenItBringsALoadDown) {
    RecordedSounds sounds;
    Start({.shafts = 1});
    car().m_AudioDing = AudioClipLibrary::Load("ding");
    car().SetAutomatic(true);
    // An automatic car rides all the time: its empty rides stay quiet.
    for (int ride = 0; ride < 3; ++ride) {
        // Down and then up again makes one full empty ride, with the stop at the house in between.
        ASSERT_TRUE(RunUntilState(State::MOVING_DOWN));
        ASSERT_TRUE(RunUntilState(State::MOVING_UP));
    }
    EXPECT_EQ(sounds.Heard("ding"), 0u);

    // The loop ends with the car on its way up, so this cash is there for it to collect at the
    // shaft.
    shaft(1).Model()->current = 5.0;
    ASSERT_TRUE(RunUntilState(State::LOADING));
    ASSERT_TRUE(RunUntilState(State::MOVING_DOWN));
    // Waiting until the car leaves again makes sure that the load has been handed over before the
    // house and the sound are checked.
    ASSERT_TRUE(RunUntilState(State::MOVING_UP));
    EXPECT_DOUBLE_EQ(car().Model()->cashInHouse, 5.0);
    EXPECT_EQ(sounds.Heard("ding"), 1u) << "the ride that brought the load down";
}

TEST_F(ElevatorTest, CargadoresTakeFromTheHouseAndTheHouseLabelCountsWhatIsStillLoading) {
    Start();
    ElevatorCarController& c = car();
    c.Model()->cashInHouse = 30.0;
    // A request is cut to what the house holds: 100 asked, 30 given. The amount leaves the house
    // at once and counts as loading until LoadFinish reports it.
    EXPECT_DOUBLE_EQ(c.LoadCash(100.0), 30.0);
    EXPECT_DOUBLE_EQ(c.Model()->cashInHouse, 0.0);
    EXPECT_DOUBLE_EQ(c.LoadingCash(), 30.0);
    c.UpdateCash();
    EXPECT_EQ(c.m_CashForHouseText->text, "30");
    c.LoadFinish(10.0);
    EXPECT_DOUBLE_EQ(c.LoadingCash(), 20.0);
    // LoadFinish refreshes the label itself; no call to UpdateCash is needed after it.
    EXPECT_EQ(c.m_CashForHouseText->text, "20");
    // Finishing more than is still loading stops at zero, 20 - 50 giving 0, and the label goes
    // blank instead of showing "0".
    c.LoadFinish(50.0);
    EXPECT_DOUBLE_EQ(c.LoadingCash(), 0.0);
    EXPECT_EQ(c.m_CashForHouseText->text, "");

    for (const double house : {0.0, -5.0}) {
        // A house below zero gives nothing and is set back to zero by the request.
        c.Model()->cashInHouse = house;
        EXPECT_DOUBLE_EQ(c.LoadCash(100.0), 0.0);
        EXPECT_EQ(c.Model()->cashInHouse, 0.0);
    }
    c.Model()->cashInHouse = 10.0;
    EXPECT_DOUBLE_EQ(c.LoadCash(-4.0), 0.0) << "a negative request takes nothing";
    EXPECT_DOUBLE_EQ(c.Model()->cashInHouse, 10.0);
}

TEST_F(ElevatorTest, TheRopeGrowsWithTheBuildingAndShortensAsTheCarRises) {
    Start({.shafts = 3});
    auto& rope = *car().GetComponent<ElevatorRopeController>();
    Play(3.0);
    const int atRest = rope.ShownSegments();
    // Three shafts of 3 units in tiles of 0.4, two segments a tile.
    EXPECT_NEAR(atRest, 2 * static_cast<int>(9.0f / StageLayout::kRopeTile), 2);
    // The load sits in the top shaft so that the car rises through the whole building before it
    // stops.
    shaft(3).Model()->current = 1.0;
    TapCar();
    ASSERT_TRUE(RunUntilState(State::LOADING));
    Play(0.5);
    EXPECT_LT(rope.ShownSegments(), atRest);
    // Segments no longer shown are kept in a pool.
    EXPECT_GT(rope.PooledSegments(), 0);
}

// The rope is only drawn: headless it rests, and the first drawn frame after
// shows it as long as the car's place asks, not a tile at a time.
TEST_F(ElevatorTest, TheRopeRestsWhileNothingDrawsAndIsWholeOnTheFirstDrawnFrame) {
    Start({.shafts = 3});
    auto& rope = *car().GetComponent<ElevatorRopeController>();
    Play(3.0);
    const int atRest = rope.ShownSegments();
    // The optional lets the test end the undrawn period in the middle of its body with reset(),
    // instead of at the end of the scope.
    std::optional<Drawing::Undrawn> undrawn(std::in_place);
    shaft(3).Model()->current = 1.0;
    TapCar();
    ASSERT_TRUE(RunUntilState(State::LOADING));
    EXPECT_EQ(rope.ShownSegments(), atRest) << "nothing draws it";
    undrawn.reset();
    Step();
    const int caughtUp = rope.ShownSegments();
    // One tile is two segments, so a drop of more than 2 in a single frame shows that the rope did
    // not shorten tile by tile.
    EXPECT_LT(caughtUp, atRest - 2) << "the car rose several tiles";
    // The car has to stand still here, or the next frame could change the rope for a good reason
    // and the last check would mean nothing.
    ASSERT_EQ(car().CurState(), State::LOADING) << "the car stands still while it loads";
    Step();
    EXPECT_EQ(rope.ShownSegments(), caughtUp) << "nothing was left to catch up";
}

}  // namespace
}  // namespace vs::test
