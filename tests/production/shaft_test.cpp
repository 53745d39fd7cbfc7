// Shafts and miners on the built stage: taps, work cycles, miners added with
// the level, the crane body, and the elevator woken by stock.

#include <gtest/gtest.h>

#include "production_world.h"

namespace vs::test {
namespace {

using ShaftTest = ProductionWorld;

TEST_F(ShaftTest, AManualMinerAddsExactlyOneCapabilityPerTapAndThenRests) {
    Start();
    ShaftController& first = shaft(1);
    ASSERT_NE(first.Model(), nullptr);
    EXPECT_EQ(first.ShaftNumber(), 1);
    EXPECT_EQ(first.WorkersCount(), 1);
    const double capability = first.Model()->capability;
    const float cycle = first.Model()->time;
    // With a capability of zero the stock comparisons below would hold even if the miner delivered
    // nothing.
    ASSERT_GT(capability, 0.0);

    TapShaft(1);
    EXPECT_EQ(miner(1, 0).state(), MinerController::State::WORKING);
    TapShaft(1);  // a tap while the miner works changes nothing
    // The extra half second carries the run past the end of the cycle. Had the second tap been
    // queued or started a new cycle, the miner would not be idle with one capability in stock.
    Play(cycle + 0.5);
    EXPECT_DOUBLE_EQ(first.Model()->current, capability);
    EXPECT_EQ(miner(1, 0).state(), MinerController::State::IDLE);
    // Three cycles are long enough for a miner that restarted by itself to deliver again.
    Play(3.0 * cycle);
    EXPECT_DOUBLE_EQ(first.Model()->current, capability) << "a manual miner waits for the next tap";

    TapShaft(1);
    Play(cycle + 0.5);
    EXPECT_DOUBLE_EQ(first.Model()->current, 2.0 * capability);
    EXPECT_EQ(first.m_CashText->text, CashUtil::CashToString(2.0 * capability));
}

TEST_F(ShaftTest, MinersJoinAtLevelsElevenAndFiftyOneRightThenLeftAndNeverMoreThanThree) {
    Start();
    ShaftController& first = shaft(1);
    const Vector3 origin = miner(1, 0).transform().localPosition();
    // Boost adds levels to the current one: 1 + 9 = 10, the last level with a single miner.
    first.Model()->Boost(9);
    EXPECT_EQ(first.Model()->level, 10);
    EXPECT_EQ(first.WorkersCount(), 1);

    first.Model()->Boost(1);
    ASSERT_EQ(first.WorkersCount(), 2);
    EXPECT_FLOAT_EQ(miner(1, 1).transform().localPosition().x, origin.x + first.m_Distance);
    EXPECT_FLOAT_EQ(miner(1, 1).transform().localPosition().y, origin.y);

    first.Model()->Boost(40);
    EXPECT_EQ(first.Model()->level, 51);
    ASSERT_EQ(first.WorkersCount(), 3);
    // The third miner is placed from the first miner's position, not from the second's, so the two
    // newcomers stand on either side of it.
    EXPECT_FLOAT_EQ(miner(1, 2).transform().localPosition().x, origin.x - first.m_Distance);

    // Asks for far more than the table's 200 levels, to show that the worker count stays at its
    // limit.
    first.Model()->Boost(300);
    EXPECT_EQ(first.WorkersCount(), ShaftController::MAX_WORKER_COUNT);
    Step();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(miner(1, i).m_Id, i);
        EXPECT_EQ(miner(1, i).m_ShaftController.Get(), &first) << "miner " << i;
    }
}

TEST_F(ShaftTest, ATapOnAShaftWithThreeMinersStaggersTheirStartsAndAddsThreeCapabilities) {
    Start();
    ShaftController& first = shaft(1);
    // 1 + 50 = 51, the first level with three miners.
    first.Model()->Boost(50);
    Step();
    ASSERT_EQ(first.WorkersCount(), 3);
    TapShaft(1);
    EXPECT_EQ(miner(1, 0).state(), MinerController::State::WORKING);
    // The tap itself runs only a few frames, so just the first miner is sure to be working by
    // then. This wait lets the delayed starts happen while staying well inside the 2.5 s cycle, so
    // none has finished yet.
    Play(0.3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(miner(1, i).state(), MinerController::State::WORKING) << i;
    Play(first.Model()->time + 0.5);
    // At level 51 the capability is 60, so one round of three miners leaves 180.
    EXPECT_DOUBLE_EQ(first.Model()->current, 3.0 * first.Model()->capability);
}

TEST_F(ShaftTest, AutomaticMinersKeepWorkingAndTheSpeedUpOnlyPicksTheFastAnimation) {
    Start();
    ShaftController& first = shaft(1);
    const float cycle = first.Model()->time;
    // Set before automatic work begins, so that the first cycle already starts under the speed-up.
    skills->speedup = 2.0f;
    first.SetAutomatic(true);
    Step();
    EXPECT_EQ(miner(1, 0).state(), MinerController::State::WORKING);
    Step();
    EXPECT_TRUE(miner(1, 0).GetComponent<Animator>()->IsInState("Fast Run"));
    // Each cycle lasts `time` whatever the speed-up; the rest is 0.1 to 0.9 of it.
    Play(cycle - 0.1);
    // Had the speed-up of 2 halved the cycle, a delivery would already have come at about 1.5 s of
    // the 3 s.
    EXPECT_DOUBLE_EQ(first.Model()->current, 0.0);
    Play(0.2);
    EXPECT_DOUBLE_EQ(first.Model()->current, first.Model()->capability);
    // A cycle with its rest takes 1.1 to 1.9 times the cycle time. Ten more cycle times therefore
    // bring the total to between 6 and 10 deliveries, and the bounds leave one to spare on each
    // side.
    Play(10.0 * cycle);
    const double cycles = first.Model()->current / first.Model()->capability;
    EXPECT_GE(cycles, 5.0);
    EXPECT_LE(cycles, 11.0);
}

TEST_F(ShaftTest, TheMachineryCountsWorkingMinersAndNeverDriftsBelowZero) {
    Start();
    ShaftController& first = shaft(1);
    // Level 11 brings the second miner. Both report to the same machinery animator, whose "Moving"
    // value is the number at work.
    first.Model()->Boost(10);
    Step();
    Animator& machinery = *miner(1, 0).m_ShaftAnimator;
    EXPECT_EQ(machinery.GetInteger("Moving"), 0);
    // A speed-up change re-enters the idle state of both miners.
    skills->speedup = 2.0f;
    Step();
    // Entering idle without having worked must not take one off the count; otherwise it would
    // stand at -2 here and the machinery would stay still during the next work.
    EXPECT_EQ(machinery.GetInteger("Moving"), 0);
    TapShaft(1);
    Play(0.3);
    EXPECT_EQ(machinery.GetInteger("Moving"), 2);
    Play(first.Model()->time + 0.5);
    EXPECT_EQ(machinery.GetInteger("Moving"), 0);
}

TEST_F(ShaftTest, StockWakesASwitchedOffElevatorCar) {
    Start();
    car().SetEnabled(false);
    shaft(1).Model()->current = 5.0;
    // Setting the stock field alone wakes nothing; the car is switched on by this call.
    shaft(1).UpdateCash();
    EXPECT_TRUE(car().enabled());
}

TEST_F(ShaftTest, EveryShaftHidesItsCraneBodyOnceTheStageHasAllItsShafts) {
    // One short of the 15 shafts of the first stage, so the next shaft completes it.
    Start({.shafts = 14});
    EXPECT_TRUE(shaft(1).m_CraneBody->activeSelf());
    game().NewShaft(false);
    Step();
    ASSERT_EQ(game().TotalShaftNumber(), 15);
    // Runs over the older shafts too, since the last one built has to change those already
    // standing.
    for (int i = 1; i <= 15; ++i) {
        EXPECT_FALSE(shaft(i).m_CraneBody->activeSelf()) << "shaft " << i;
    }
}

/// Whether `object` is `root` or lies below it.
bool Within(const GameObject* object, const GameObject& root) {
    // Climbs the parent chain until it meets root or runs out. A null object gives false, and root
    // counts as lying within itself.
    for (; object; object = object->parent()) {
        if (object == &root) return true;
    }
    return false;
}

TEST_F(ShaftTest, AShaftClonedFromTheTemplateRefersOnlyToItsOwnPartsAndOwnsItsOwnModel) {
    Start({.shafts = 2});
    ShaftController& second = shaft(2);
    const GameObject& root = second.gameObject();
    // If the second shaft were the template itself, the checks below would pass without any copy
    // having been made.
    ASSERT_NE(&root, refs.shaftTemplate);
    const std::pair<const char*, const Component*> parts[] = {
        {"m_ShaftNumberText", second.m_ShaftNumberText.Get()},
        {"m_CashText", second.m_CashText.Get()},
        {"m_Battery", second.m_Battery.Get()},
        {"m_DefaultWorker", second.m_DefaultWorker.Get()},
        {"miner's m_ShaftAnimator", miner(2, 0).m_ShaftAnimator.Get()},
    };
    for (const auto& [field, part] : parts) {
        ASSERT_NE(part, nullptr) << field;
        EXPECT_TRUE(Within(&part->gameObject(), root)) << field << " points outside the copy";
    }
    EXPECT_TRUE(Within(second.m_Anchor.Get(), root));
    EXPECT_TRUE(Within(second.m_CraneBody.Get(), root));
    EXPECT_EQ(miner(2, 0).m_Spawner.Get(), &root);
    EXPECT_EQ(miner(2, 0).m_ShaftController.Get(), &second);

    ASSERT_NE(second.Model(), nullptr);
    // With a shared model, a level or stock change in one shaft would show up in the other.
    EXPECT_NE(second.Model(), shaft(1).Model());
    EXPECT_EQ(second.Model()->id, 2);
    EXPECT_EQ(second.m_ShaftNumberText->text, "2");
    EXPECT_EQ(shaft(1).m_ShaftNumberText->text, "1") << "the first shaft keeps its own label";
}

TEST_F(ShaftTest, ABatteryWithoutTheThemesFramesChargesThroughItsAnimation) {
    Start();
    BatteryAnimation& battery = *shaft(1).m_Battery;
    // The test depends on this: the animator flag checked below belongs to a battery that has no
    // frames of its own.
    EXPECT_FALSE(battery.UsesFrames());
    battery.Play();
    Step();
    EXPECT_TRUE(battery.GetComponent<Animator>()->GetBool("Charge"));
    battery.Stop();
    // Read without a frame in between, so Stop has to clear the flag at once.
    EXPECT_FALSE(battery.GetComponent<Animator>()->GetBool("Charge"));
}

}  // namespace
}  // namespace vs::test
