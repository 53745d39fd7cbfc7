/*
 * Pins how boosting moves shafts, elevators and warehouses through their level tables: the figures
 * a level brings, its price, its rewards and the end of the table. A test puts a unit on a level,
 * calls Boost or one of the price queries, and compares the outcome with numbers worked out by
 * hand. Cash, cost-down rate and reward payments live in the context that the fixture puts in
 * scope, so a change to context between two calls alters the next answer without touching the
 * unit.
 */
#include <gtest/gtest.h>

#include "ProductionFixture.h"
#include "production/model/Elevator.h"
#include "production/model/Shaft.h"
#include "support/UnitModels.h"
#include "production/model/WareHouse.h"

namespace vs {
namespace {

// Shaft 1 of stage 0 (level n costs 10 n).
using test::ShaftAt;

// The framework builds a new fixture for each test, so superCash and rewardPayments start at zero.
// The expected totals below rely on that.
class Boosting : public test::ProductionTest {};

TEST_F(Boosting, ShaftThresholdsOfMinersAndCycleTime) {
    struct Step {
        int from;
        int number;
        float time;
    };
    // Boosting onto each threshold level copies that level's figures.
    const Step steps[] = {{9, 1, 3.0f}, {10, 2, 3.0f}, {29, 2, 3.0f}, {30, 2, 2.5f},
                          {49, 2, 2.5f}, {50, 3, 2.5f}, {79, 3, 2.5f}, {80, 3, 2.0f}};
    for (const Step& step : steps) {
        auto shaft = ShaftAt(step.from);
        shaft->Boost();
        EXPECT_EQ(shaft->level, step.from + 1);
        EXPECT_EQ(shaft->number, step.number) << "level " << shaft->level;
        EXPECT_EQ(shaft->time, step.time) << "level " << shaft->level;
        // Level n carries n + 9, so the level reached from 9 gives 19.
        EXPECT_DOUBLE_EQ(shaft->capability, 10 + step.from) << "level " << shaft->level;
    }
}

TEST_F(Boosting, EndOfTheShaftTable) {
    // Cash is made plentiful so that the refusals below can only come from the end of the table,
    // not from the price.
    context.totalCash = 1e30;
    auto shaft = ShaftAt(200);
    EXPECT_TRUE(shaft->IsMaxLevel());
    EXPECT_FALSE(shaft->CanBoost());
    EXPECT_EQ(shaft->CashForBoost(5), 0);
    EXPECT_EQ(shaft->MaxBoostLevel(), 0);
    // On the last level the answer is one past the table, a level that is never reached.
    EXPECT_EQ(shaft->nextLevelForRewards(), 201);
    shaft->Boost(3);
    EXPECT_EQ(shaft->level, 200);
    EXPECT_EQ(context.rewardPayments, 0);
}

TEST_F(Boosting, BoostStopsAtTheEndAndEarnsTheLastReward) {
    auto shaft = ShaftAt(195);
    // Ten levels are asked for and five are left, so the boost is cut at 200 instead of being
    // refused. Level 200 pays 30.
    shaft->Boost(10);
    EXPECT_EQ(shaft->level, 200);
    EXPECT_EQ(shaft->preLevelForRewards, 200);
    EXPECT_EQ(context.superCash, 30);
    EXPECT_EQ(context.rewardPayments, 1);
    EXPECT_EQ(shaft->number, 3);
    EXPECT_DOUBLE_EQ(shaft->capability, 209);
}

TEST_F(Boosting, RewardsOfSeveralLevelsArePaidAtOnce) {
    auto shaft = ShaftAt(1);
    shaft->Boost(50);
    EXPECT_EQ(shaft->level, 51);
    EXPECT_EQ(context.superCash, 30);  // levels 10, 20 and 40
    // The three rewards of 10 are summed and paid in a single call. preLevelForRewards then holds
    // 40, the highest rewarded level reached, not the current 51.
    EXPECT_EQ(context.rewardPayments, 1);
    EXPECT_EQ(shaft->preLevelForRewards, 40);

    shaft->Boost(0);
    shaft->Boost(-3);
    EXPECT_EQ(shaft->level, 51);
    EXPECT_EQ(context.rewardPayments, 1);
}

TEST_F(Boosting, NextRewardedLevel) {
    EXPECT_EQ(ShaftAt(1)->nextLevelForRewards(), 10);
    // The search is strictly upward: standing on a rewarded level yields the next one.
    EXPECT_EQ(ShaftAt(10)->nextLevelForRewards(), 20);
    EXPECT_EQ(ShaftAt(40)->nextLevelForRewards(), 80);
    EXPECT_EQ(ShaftAt(160)->nextLevelForRewards(), 200);
    EXPECT_EQ(ShaftAt(199)->nextLevelForRewards(), 200);
    // Without an argument the reward is that of the next rewarded level: 20 for level 80, not the
    // 10 that level 40 paid.
    EXPECT_EQ(ShaftAt(40)->GetRewardsNumber(), 20);

    auto elevator = Elevator::Create();
    elevator->level = 2000;
    EXPECT_EQ(elevator->nextLevelForRewards(), 2500);  // no reward before the last level
    EXPECT_EQ(elevator->GetRewardsNumber(), 0);
    elevator->level = 1;
    EXPECT_EQ(elevator->nextLevelForRewards(), 30);
}

TEST_F(Boosting, RewardSchedules) {
    const Shaft shaft(1);
    // The rows with 0 are levels outside the schedule. Level 30 pays nothing here but 20 in the
    // transport table, and level 10 the reverse, so mixed-up schedules would show.
    const std::pair<int, int> shaftRewards[] = {{10, 10}, {20, 10}, {40, 10}, {80, 20}, {120, 20},
                                                {160, 20}, {200, 30}, {30, 0}, {11, 0}, {100, 0}};
    for (auto [atLevel, reward] : shaftRewards) {
        EXPECT_EQ(shaft.GetRewardsNumber(atLevel), reward) << atLevel;
    }
    const Elevator elevator;
    const WareHouse warehouse;
    const std::pair<int, int> transportRewards[] = {
        {30, 20}, {70, 20}, {150, 20}, {300, 30}, {600, 30}, {900, 30}, {1200, 40},
        {1500, 40}, {2000, 50}, {10, 0}, {2500, 0}, {1000, 0}};
    for (auto [atLevel, reward] : transportRewards) {
        EXPECT_EQ(elevator.GetRewardsNumber(atLevel), reward) << atLevel;
        EXPECT_EQ(warehouse.GetRewardsNumber(atLevel), reward) << atLevel;
    }
}

TEST_F(Boosting, CashForSeveralLevelsTimesTheCostDownRate) {
    auto shaft = ShaftAt(1);
    EXPECT_EQ(shaft->CashForBoost(3), 90);  // 20 + 30 + 40
    EXPECT_EQ(shaft->CashForBoost(), 20);
    context.costDownRate = 0.5f;
    EXPECT_EQ(shaft->CashForBoost(3), 45);
    // Cut at the end of the table.
    context.costDownRate = 1.0f;
    EXPECT_EQ(ShaftAt(198)->CashForBoost(10), 1990 + 2000);
}

TEST_F(Boosting, MaxBoostLevelAtAnExactPrice) {
    auto shaft = ShaftAt(1);
    context.totalCash = 20;
    // Having exactly the price is enough: level 2 costs 20.
    EXPECT_EQ(shaft->MaxBoostLevel(), 1);
    EXPECT_TRUE(shaft->CanBoost(1));
    EXPECT_FALSE(shaft->CanBoost(2));

    context.totalCash = 19.99;
    EXPECT_EQ(shaft->MaxBoostLevel(), 0);
    EXPECT_FALSE(shaft->CanBoost());

    context.totalCash = 90;
    EXPECT_EQ(shaft->MaxBoostLevel(), 3);
    context.costDownRate = 0.5f;
    // The half rate applies to each price, so the same 90 now buys four levels instead of three.
    EXPECT_EQ(shaft->MaxBoostLevel(), 4);  // 10 + 15 + 20 + 25 = 70; the fifth level brings 100

    context.totalCash = 1e30;
    EXPECT_EQ(shaft->MaxBoostLevel(), 199);
}

TEST_F(Boosting, MaxBoostLevelOfTheElevatorWithCashForEverything) {
    context.totalCash = 1e300;
    auto elevator = Elevator::Create();
    EXPECT_EQ(elevator->MaxBoostLevel(), 2499);
    elevator->level = 2500;
    EXPECT_EQ(elevator->MaxBoostLevel(), 0);
    EXPECT_FALSE(elevator->CanBoost());
}

TEST_F(Boosting, UnitsCopyTheNewLevelAndRaiseOnBoost) {
    auto elevator = Elevator::Create();
    auto warehouse = WareHouse::Create();
    int elevatorBoosts = 0;
    int warehouseBoosts = 0;
    // The subscriptions are declared after the counters their lambdas refer to, so they are
    // destroyed first.
    Subscription a = elevator->OnBoost.Subscribe([&] { ++elevatorBoosts; });
    Subscription b = warehouse->OnBoost.Subscribe([&] { ++warehouseBoosts; });

    elevator->Boost(600);
    const ElevatorData record = elevator->datas.Item(601);
    EXPECT_EQ(elevator->level, 601);
    EXPECT_EQ(elevator->capacity, record.capacity);
    EXPECT_EQ(elevator->loadingSpeed, record.loadingSpeed);
    EXPECT_EQ(elevator->movingSpeed, 4.5f);
    // Levels 30, 70, 150, 300 and 600 lie on the way from 1 to 601, which makes 120 in total.
    EXPECT_EQ(context.superCash, 20 + 20 + 20 + 30 + 30);
    // The event is raised once for the call, not once for each of the 600 levels.
    EXPECT_EQ(elevatorBoosts, 1);

    warehouse->Boost(199);
    EXPECT_EQ(warehouse->level, 200);
    EXPECT_EQ(warehouse->number, 4);
    EXPECT_EQ(warehouse->movingSpeed, 1.5f);
    EXPECT_EQ(warehouse->capacity, warehouse->datas.Item(200).capacity);
    EXPECT_EQ(warehouse->loadingSpeed, warehouse->capacity * 0.25);
    EXPECT_EQ(warehouseBoosts, 1);
}

TEST_F(Boosting, RecordsByType) {
    auto shaft = ShaftAt(11);
    auto data = shaft->GetDataAs<ShaftData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->number, 2);
    // Asking for another unit's record type yields null instead of a wrongly cast record.
    EXPECT_EQ(shaft->GetDataAs<ElevatorData>(5), nullptr);
    EXPECT_EQ(shaft->GetData(3)->cash, 30);
    EXPECT_FALSE(shaft->IsAutomatic());
}

}  // namespace
}  // namespace vs
