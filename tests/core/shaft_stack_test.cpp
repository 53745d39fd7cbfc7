// The shaft stack on its own, without the main scene: numbering within each
// land's limit, the extent and scroll arithmetic, and the sums over the chain
// that skip shafts without a controller.

#include <gtest/gtest.h>

#include <string>

#include "core/stage/ShaftStack.h"
#include "game_fixture.h"
#include "platform/engine_fixture.h"

namespace vs::test {
namespace {

/// A stack of `built` shafts without controllers on stage `stageId`.
ShaftStack Built(int stageId, int built) {
    // Reset comes before the first Add because it picks the stage, and the stage sets the limit
    // that numbering and scrolling are worked out from.
    ShaftStack stack;
    stack.Reset(stageId);
    // An empty unit still takes a place, so the count grows without a scene or a controller.
    for (int i = 0; i < built; ++i) stack.Add({});
    return stack;
}

TEST(ShaftStackNumbering, LimitNextNumberAndScrollRangeFollowTheStageAndTheCount) {
    struct Case {
        int stageId;
        int built;
        int limit;
        int next;
        bool full;
        int nextGlobalId;
        float scrollMax;
        float scrollMin;
    };
    // The global id adds the limits of the earlier stages to the shaft's number: stage 6 with 3
    // built gives 5 * 15 + 20 + 4 = 99. The upper scroll bound divides by the stage's own limit
    // and reaches 0.9 when full; the lower one divides by 25 on each stage, so only stage 14 gets
    // down to 0.06.
    const Case cases[] = {
        {0, 0, 15, 1, false, 1, 0.5f, 0.1f},
        {0, 14, 15, 15, false, 15, 14 * 0.4f / 15 + 0.5f, 14 * -0.04f / 25 + 0.1f},
        {0, 15, 15, 15, true, 15, 0.9f, 15 * -0.04f / 25 + 0.1f},
        {4, 2, 15, 3, false, 63, 2 * 0.4f / 15 + 0.5f, 2 * -0.04f / 25 + 0.1f},
        {6, 3, 20, 4, false, 99, 3 * 0.4f / 20 + 0.5f, 3 * -0.04f / 25 + 0.1f},
        {9, 20, 20, 20, true, 175, 0.9f, 20 * -0.04f / 25 + 0.1f},
        {14, 25, 25, 25, true, 300, 0.9f, 0.06f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stageId) + " with " + std::to_string(c.built));
        const ShaftStack stack = Built(c.stageId, c.built);
        EXPECT_EQ(stack.Count(), c.built);
        EXPECT_EQ(stack.Limit(), c.limit);
        EXPECT_EQ(stack.NextNumber(), c.next);
        EXPECT_EQ(stack.IsFull(), c.full);
        // On a full stack the next number stays at the limit, so the id is that of the last shaft:
        // 15 on stage 0, not 16, which belongs to stage 1.
        EXPECT_EQ(stack.GlobalId(stack.NextNumber()), c.nextGlobalId);
        EXPECT_NEAR(stack.ScrollMax(), c.scrollMax, 1e-6f);
        EXPECT_NEAR(stack.ScrollMin(), c.scrollMin, 1e-6f);
    }
}

// The height counts one storey more than the shafts, for the roof: three shafts of 50 give 4 * 50
// = 200. The next shaft's position counts only the built ones: 100 + 3 * 50 = 250.
TEST(ShaftStackNumbering, ExtentGrowsByOneShaftHeightPerShaft) {
    ShaftStack stack = Built(0, 0);
    EXPECT_FLOAT_EQ(stack.TotalHeight(50.0f), 50.0f) << "the roof stands on an empty stage too";
    EXPECT_FLOAT_EQ(stack.NextShaftY(100.0f, 50.0f), 100.0f) << "the first shaft stands where the scene put it";
    EXPECT_EQ(stack.Add({}), 1);
    EXPECT_EQ(stack.Add({}), 2);
    EXPECT_EQ(stack.Add({}), 3);
    EXPECT_FLOAT_EQ(stack.TotalHeight(50.0f), 200.0f);
    EXPECT_FLOAT_EQ(stack.NextShaftY(100.0f, 50.0f), 250.0f);
    // Reusing the stack for another stage must drop the old shafts and take the new limit
    // together.
    stack.Reset(10);
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(stack.Limit(), 25);
}

struct Elevator final : IElevatorUnit {
    [[nodiscard]] int ElevatorLevel() const override { return 7; }
    [[nodiscard]] double ElevatorSpeed() const override { return 0; }
};

struct WareHouse final : IWareHouseUnit {
    [[nodiscard]] int WareHouseLevel() const override { return 5; }
    [[nodiscard]] int CargadorCount() const override { return 4; }
    [[nodiscard]] double WareHouseSpeed() const override { return 0; }
};

class ShaftStackUnits : public ::testing::Test, public EngineFixture {
protected:
    FakeShaft& MakeShaft(int level, int miners, double speed) {
        FakeShaft& shaft = scene().CreateGameObject("Shaft").AddComponent<FakeShaft>();
        shaft.level = level;
        shaft.miners = miners;
        shaft.speed = speed;
        return shaft;
    }
};

TEST_F(ShaftStackUnits, AddNumbersTheControllersInBuildingOrder) {
    ShaftStack stack = Built(0, 0);
    FakeShaft& first = MakeShaft(1, 1, 1);
    FakeShaft& second = MakeShaft(1, 1, 1);
    // Add writes the number into the controller; the test never sets it itself.
    stack.Add(ShaftStack::Unit(&first));
    stack.Add({});  // a shaft whose controller was missing keeps its number
    stack.Add(ShaftStack::Unit(&second));
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(second.number, 3);
    ASSERT_EQ(stack.Units().size(), 3u);
    // Units are indexed from 0 and numbers start at 1, so shaft 3 sits at index 2.
    EXPECT_EQ(stack.Units()[2].Get(), &second);
}

TEST_F(ShaftStackUnits, SumsCountTheShaftsAndTheUnitsThatExist) {
    ShaftStack stack = Built(0, 0);
    stack.Add(ShaftStack::Unit(&MakeShaft(10, 2, 1.5)));
    stack.Add({});
    // The values are far larger than the others, so a sum that still counted this shaft would be
    // plainly wrong.
    FakeShaft& gone = MakeShaft(100, 50, 1000);
    stack.Add(ShaftStack::Unit(&gone));
    stack.Add(ShaftStack::Unit(&MakeShaft(3, 1, 0.25)));
    Destroy(gone.gameObject());
    // The sums are read only after this step, and `gone` is not touched again once its object is
    // destroyed.
    Step();

    const Elevator elevator;
    const WareHouse wareHouse;
    struct Case {
        const char* name;
        const IElevatorUnit* elevator;
        const IWareHouseUnit* wareHouse;
        int levels;
        int miners;
    };
    // The warehouse's level counts only together with an elevator, but its cargadores count either
    // way: without the elevator the levels are 13 and the miners 2 + 1 + 4 = 7.
    const Case cases[] = {
        {"the whole chain", &elevator, &wareHouse, 10 + 3 + 7 + 5, 2 + 1 + 4},
        {"no warehouse: one cargador counts", &elevator, nullptr, 10 + 3 + 7, 2 + 1 + 1},
        {"no elevator: the warehouse's level is left out", nullptr, &wareHouse, 10 + 3, 2 + 1 + 4},
        {"shafts only", nullptr, nullptr, 10 + 3, 2 + 1 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stack.TotalLevels(c.elevator, c.wareHouse), c.levels);
        EXPECT_EQ(stack.TotalMiners(c.wareHouse), c.miners);
    }
    EXPECT_DOUBLE_EQ(stack.TotalSpeed(), 1.75) << "a destroyed shaft no longer produces";
    EXPECT_EQ(stack.Count(), 4) << "a destroyed shaft keeps its place in the numbering";
}

}  // namespace
}  // namespace vs::test
