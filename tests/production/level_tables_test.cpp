/*
 * Checks the level tables behind shafts, elevator and warehouse, which turn a level number into
 * figures such as price, capacity and speed. A default table works its records out from a formula
 * at each lookup, using a stage scale held in gid (and sid for shafts) and, for the elevator and
 * warehouse, a shaft count taken from the shared context when the table is built. A table can also
 * be read from packaged JSON, and then its answers come from the stored records. Tests that depend
 * on a stage or on a packaged text therefore set the context before building the table.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "ProductionFixture.h"
#include "platform/log/Log.h"
#include "production/model/ElevatorDatas.h"
#include "production/model/ShaftDatas.h"
#include "production/model/WareHouseDatas.h"

namespace vs {
namespace {

using LevelTables = test::ProductionTest;

// On the first stage the global id equals the shaft number, so gid = id gives shaft 2 the scale
// 10^2 and its level 1 row a capability and price of 100.
ShaftDatas StageZeroShaft(int id) {
    ShaftDatas table;
    table.id = id;
    table.sid = 0;
    table.gid = id;
    return table;
}

struct ShaftRow {
    int shaft;
    int level;
    int number;
    float time;
    double capability;
    double cash;
};

TEST_F(LevelTables, ShaftRowsOfTheFirstStage) {
    // The rows sit on both sides of each step: a second miner at 11 and a third at 51, a shorter
    // cycle at 31 and again at 81. Levels 201 and 210 repeat the figures of 200, because this
    // table stops at its last level.
    const ShaftRow rows[] = {
        {1, 1, 1, 3.0f, 10, 10},     {1, 2, 1, 3.0f, 11, 20},     {1, 4, 1, 3.0f, 13, 40},
        {1, 10, 1, 3.0f, 19, 100},   {1, 11, 2, 3.0f, 20, 110},   {1, 30, 2, 3.0f, 39, 300},
        {1, 31, 2, 2.5f, 40, 310},   {1, 50, 2, 2.5f, 59, 500},   {1, 51, 3, 2.5f, 60, 510},
        {1, 80, 3, 2.5f, 89, 800},   {1, 81, 3, 2.0f, 90, 810},   {1, 200, 3, 2.0f, 209, 2000},
        {1, 201, 3, 2.0f, 209, 2000}, {1, 210, 3, 2.0f, 209, 2000}, {2, 1, 1, 3.0f, 100, 100},
    };
    for (const ShaftRow& row : rows) {
        const ShaftData data = StageZeroShaft(row.shaft).Item(row.level);
        SCOPED_TRACE("shaft " + std::to_string(row.shaft) + " level " + std::to_string(row.level));
        EXPECT_EQ(data.number, row.number);
        EXPECT_EQ(data.time, row.time);
        // Formed in double precision: a single-precision tenth would be off by about 1e-7.
        EXPECT_DOUBLE_EQ(data.capability, row.capability);
        EXPECT_EQ(data.cash, row.cash);
    }
}

TEST_F(LevelTables, ShaftPriceCarriesTheStageAndTheGlobalId) {
    ShaftDatas table;
    table.sid = 2;
    table.gid = 33;
    const ShaftData data = table.Item(7);
    // The price is level × (sid + 1) × 10^gid, here 7 × 3 = 21 times 10^33.
    EXPECT_EQ(data.cash, 1e33 * 21);
    // Capability takes the scale but not the stage factor: 10^33 × (1 + 6 × 0.1).
    EXPECT_DOUBLE_EQ(data.capability, 1.6e33);
    EXPECT_EQ(table.Count(), 200);
}

TEST_F(LevelTables, ShaftOutputUsesASinglePrecisionMinerFactor) {
    const ShaftData data(2, 2.5f, 40, 310);
    // 2 x 0.67 is taken in single precision (1.34000003...), the rest in double.
    EXPECT_EQ(data.amounts(), 40 * static_cast<double>(2 * 0.67f) / 2.5);
    // Guards the check above: if float and double products agreed, it could not tell which one the
    // code uses.
    EXPECT_NE(data.amounts(), 40 * (2 * 0.67) / 2.5);
    EXPECT_EQ(data.speed(), 16.0);
}

TEST_F(LevelTables, ElevatorRows) {
    ElevatorDatas table;
    // The figures below hold for 15 shafts and gid 1 only, so a different starting context stops
    // the test here.
    ASSERT_EQ(table.maxShaftNum, 15);
    ASSERT_EQ(table.gid, 1);
    EXPECT_EQ(table.Count(), 2500);

    const ElevatorData first = table.Item(1);
    EXPECT_EQ(first.capacity, 81);
    EXPECT_EQ(first.loadingSpeed, 20.25);
    EXPECT_EQ(first.cash, 27);
    EXPECT_NEAR(first.movingSpeed, 3.012f, 0.0005f);
    // Repeats the float steps in the same grouping, since another order could round differently
    // and fail an exact comparison.
    EXPECT_EQ(first.movingSpeed, 3.0f * (1.0f + 2.0f * (1.0f / 501.0f)));

    // 9^(level^e + 1) with e = log base 2000 of 16, in double precision.
    const long double e = std::log(16.0L) / std::log(2000.0L);
    // At level 1 the power is 1, giving 9^2 = 81; at level 2000 it would be 16, giving 9^17. Level
    // 4000 lies past Count(), yet the formula goes on growing instead of stopping as the shaft
    // table does.
    for (int level : {2, 37, 500, 2500, 4000}) {
        const long double expected = std::pow(9.0L, std::pow(static_cast<long double>(level), e) + 1);
        const ElevatorData data = table.Item(level);
        // Compares the ratio with 1, because capacities differ by many orders of magnitude and an
        // absolute tolerance would suit only some of them.
        EXPECT_NEAR(data.capacity / static_cast<double>(expected), 1.0, 1e-12) << level;
        EXPECT_DOUBLE_EQ(data.cash, data.capacity / 3) << level;
        EXPECT_DOUBLE_EQ(data.loadingSpeed, data.capacity * 0.25) << level;
    }
}

TEST_F(LevelTables, ElevatorSpeedClimbsToItsTopAtLevel501AndStays) {
    ElevatorDatas table;
    // The climb is linear in level / 501: at 501 the fraction is 1 and the speed 3 × (1 + 2) = 9.
    EXPECT_EQ(table.Item(250).movingSpeed, 3.0f * (1.0f + 2.0f * (250.0f / 501.0f)));
    EXPECT_LT(table.Item(500).movingSpeed, 9.0f);
    EXPECT_EQ(table.Item(501).movingSpeed, 9.0f);
    EXPECT_EQ(table.Item(502).movingSpeed, 9.0f);
    EXPECT_EQ(table.Item(3000).movingSpeed, 9.0f);

    // The top speed depends on the shaft count at lookup: 15 shafts give 9, 20 give 12 and 25 give
    // 15.
    table.maxShaftNum = 25;
    EXPECT_EQ(table.Item(501).movingSpeed, 15.0f);
}

TEST_F(LevelTables, ElevatorAndWarehouseFollowTheStage) {
    context.stageId = 7;  // a city stage: 20 shafts, first global id 116
    const ElevatorDatas elevator;
    const WareHouseDatas warehouse;
    EXPECT_EQ(elevator.maxShaftNum, 20);
    EXPECT_EQ(elevator.gid, 116);
    EXPECT_EQ(warehouse.maxShaftNum, 20);
    EXPECT_EQ(warehouse.gid, 116);
    // The elevator scale is 10^(gid − 1), one power below the shaft's, so gid 116 gives 81 ×
    // 10^115.
    EXPECT_DOUBLE_EQ(elevator.Item(1).capacity, 81e115);
    EXPECT_EQ(elevator.Item(501).movingSpeed, 12.0f);
}

TEST_F(LevelTables, ElevatorTransportPerSecondUsesASinglePrecisionDenominator) {
    context.totalShaftHeight = 7.3f;
    const ElevatorData data(81, 20.25, 3.011976f, 27);
    const float denominator = 7.3f / 3.011976f + 8.0f;
    EXPECT_EQ(data.capability(), 81.0 * 2 / denominator);
}

TEST_F(LevelTables, WarehouseRows) {
    WareHouseDatas table;
    EXPECT_EQ(table.Count(), 2500);
    const WareHouseData first = table.Item(1);
    EXPECT_EQ(first.number, 1);
    // A quarter of the elevator's 81. These figures are exact in binary, so plain equality is
    // enough.
    EXPECT_EQ(first.capacity, 20.25);
    EXPECT_EQ(first.cash, 20.25);
    EXPECT_EQ(first.loadingSpeed, 5.0625);
    EXPECT_EQ(first.movingSpeed, 3.0f);
    EXPECT_EQ(first.capability(), 20.25 * 0.125);

    const std::pair<int, int> cargadores[] = {{49, 1}, {50, 2}, {99, 2}, {100, 3}, {199, 3}, {200, 4}, {2600, 4}};
    for (auto [level, number] : cargadores) {
        EXPECT_EQ(table.Item(level).number, number) << level;
    }
    ElevatorDatas elevator;
    EXPECT_DOUBLE_EQ(table.Item(900).capacity, elevator.Item(900).capacity * 0.25);
}

TEST_F(LevelTables, RecordsAreComputedAfreshForEachLookup) {
    ElevatorDatas table;
    const double before = table.Item(10).capacity;
    table.gid = 3;
    // Moving gid from 1 to 3 multiplies by 10^2. A record kept from the first lookup would still
    // give the old capacity.
    EXPECT_DOUBLE_EQ(table.Item(10).capacity, before * 100);
    table.maxShaftNum = 25;
    EXPECT_GT(table.Item(10).capacity, before * 100);
}

TEST_F(LevelTables, PackagedShaftTableAnswersOutsideItsEnds) {
    struct PackagedContext : test::RecordingContext {
        std::optional<std::string> LoadPackagedText(std::string_view name) const override {
            if (name == "Config/shaft_table") {
                return R"({"id":1,"gid":1,"sid":0,"datas":[
                    {"cash":5,"number":1,"time":4.0,"capability":7},
                    {"cash":9,"number":2,"time":3.5,"capability":8}]})";
            }
            if (name == "Config/broken") {
                return "{\"datas\": [";
            }
            return std::nullopt;
        }
    } packaged;
    // Declared after packaged and so destroyed before it; in the other order the context would be
    // gone while the scope still stood.
    ScopedProductionContext scope(packaged);

    const ShaftDatas table = ShaftDatas::Load("Config/shaft_table");
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Item(1).cash, 5);
    EXPECT_EQ(table.Item(2).time, 3.5f);
    EXPECT_EQ(table.Item(3).number, 2);  // past the end: the last record
    EXPECT_EQ(table.Item(0).number, 1);  // below level 1: the first record

    // Must exist before the load, since the warning is written during it.
    log::Capture capture;
    const ShaftDatas fallback = ShaftDatas::Load("Config/broken");
    EXPECT_EQ(fallback.Count(), 200);
    EXPECT_TRUE(capture.Contains("packaged shaft table Config/broken is unreadable"));

    EXPECT_EQ(ShaftDatas::Load("").Count(), 200);
    // A name with no packaged text falls back to the computed table, as the broken text does
    // above.
    EXPECT_EQ(ElevatorDatas::Load("Config/missing").Count(), 2500);
}

TEST_F(LevelTables, PackagedElevatorTableReadsItsFields) {
    ElevatorDatas table;
    ASSERT_TRUE(json::ReadInto(
        json::Json::parse(
            R"({"datas":[{"cash":1,"capacity":2,"loadingSpeed":3,"movingSpeed":4.5}],"maxShaftNum":20,"gid":76,"extra":true})"),
        table));
    ASSERT_EQ(table.Count(), 1);
    EXPECT_EQ(table.maxShaftNum, 20);
    EXPECT_EQ(table.gid, 76);
    EXPECT_EQ(table.Item(1).capacity, 2);
    // With one record, level 5 is answered by that record and not by the formula.
    EXPECT_EQ(table.Item(5).movingSpeed, 4.5f);
    // The unknown member "extra" is accepted on reading but not written back, and whole doubles
    // keep their decimal point.
    EXPECT_EQ(json::WriteRecord(table),
              R"({"datas":[{"cash":1.0,"capacity":2.0,"loadingSpeed":3.0,"movingSpeed":4.5}],"maxShaftNum":20,"gid":76})");
}

}  // namespace
}  // namespace vs
