/*
 * Checks the saved state of the production units: shaft, elevator and warehouse. Create reads a
 * unit's entry from the preferences store under a key made from the current stage name, repairs
 * values it cannot use, and attaches a level table built afresh from the context; Backup writes
 * the unit back as JSON. The order therefore matters: a test sets the context and any stored text
 * first, then creates the unit, and starts a log capture before the Create whose messages it
 * reads. Elevator and warehouse also have an Instance that refers to the latest one created
 * without owning it.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "ProductionFixture.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "production/model/Elevator.h"
#include "production/model/Shaft.h"
#include "production/model/ShaftData.h"
#include "production/model/WareHouse.h"

namespace vs {
namespace {

using UnitModels = test::ProductionTest;

TEST_F(UnitModels, KeysCarryTheStageName) {
    // These strings are the names under which progress is stored, so changing one would leave
    // existing entries unread. Shaft keys put underscores around the word, while the other two
    // join it straight to the stage name.
    EXPECT_EQ(Shaft::key(3), "Country1_shaft_3");
    EXPECT_EQ(Elevator::key(), "Country1elevator");
    EXPECT_EQ(WareHouse::key(), "Country1warehouse");
    // The static key follows the context at the moment of the call, unlike a unit already created,
    // which keeps its stage.
    context.stageName = "City2";
    EXPECT_EQ(Shaft::key(12), "City2_shaft_12");
}

TEST_F(UnitModels, AUnitSavesUnderTheStageItWasLoadedFromWhateverTheContextSaysLater) {
    // A stage being left: its units save while the stage context already answers for
    // another stage (or the default first stage).
    context.stageName = "Country2";
    auto shaft = Shaft::Create(1);
    auto elevator = Elevator::Create();
    auto warehouse = WareHouse::Create();
    shaft->Boost(4);
    // The switch has to come between Create and Backup. A Backup that asked the context for its
    // key would now write one stage's progress over another's.
    context.stageName = "Country1";
    shaft->Backup();
    elevator->Backup();
    warehouse->Backup();
    EXPECT_TRUE(PrefsExt::HasKey("Country2_shaft_1"));
    EXPECT_TRUE(PrefsExt::HasKey("Country2elevator"));
    EXPECT_TRUE(PrefsExt::HasKey("Country2warehouse"));
    EXPECT_FALSE(PrefsExt::HasKey("Country1_shaft_1")) << "the other stage's shaft is left alone";
    EXPECT_FALSE(PrefsExt::HasKey("Country1elevator"));
    EXPECT_FALSE(PrefsExt::HasKey("Country1warehouse"));
}

TEST_F(UnitModels, ANewGameStartsEveryUnitAtLevelOne) {
    const auto shaft = Shaft::Create(1);
    EXPECT_EQ(shaft->id, 1);
    EXPECT_EQ(shaft->level, 1);
    // With no level gained yet, the reward mark starts at the level itself.
    EXPECT_EQ(shaft->preLevelForRewards, 1);
    // Number, time and capability are the level 1 row of the table for shaft 1.
    EXPECT_EQ(shaft->number, 1);
    EXPECT_EQ(shaft->time, 3.0f);
    EXPECT_EQ(shaft->capability, 10);
    EXPECT_EQ(shaft->current, 0);
    EXPECT_TRUE(shaft->IsEmpty());
    EXPECT_EQ(shaft->TotalLevels(), 200);
    EXPECT_EQ(shaft->datas.id, 1);
    EXPECT_EQ(shaft->datas.gid, 1);
    EXPECT_EQ(shaft->datas.sid, 0);

    const auto elevator = Elevator::Create();
    EXPECT_EQ(Elevator::Instance(), elevator);
    EXPECT_EQ(elevator->level, 1);
    EXPECT_EQ(elevator->current, 0);
    EXPECT_EQ(elevator->cashInHouse, 0);
    EXPECT_EQ(elevator->capacity, 81);
    EXPECT_EQ(elevator->loadingSpeed, 20.25);
    // The unit runs at half the table's speed, here about 1.506 instead of 3.012. The warehouse
    // does the same below: 3.0 becomes 1.5.
    EXPECT_EQ(elevator->movingSpeed, elevator->datas.Item(1).movingSpeed * 0.5f);
    EXPECT_EQ(elevator->TotalLevels(), 2500);

    const auto warehouse = WareHouse::Create();
    EXPECT_EQ(WareHouse::Instance(), warehouse);
    EXPECT_EQ(warehouse->level, 1);
    EXPECT_EQ(warehouse->number, 1);
    EXPECT_EQ(warehouse->capacity, 20.25);
    EXPECT_EQ(warehouse->loadingSpeed, 5.0625);
    EXPECT_EQ(warehouse->movingSpeed, 1.5f);
    EXPECT_EQ(warehouse->speed(), 20.25 * 0.125);
}

TEST_F(UnitModels, ShaftFiguresFollowTheStage) {
    context.stageId = 1;
    context.stageName = "Country2";
    const auto shaft = Shaft::Create(3);
    EXPECT_EQ(shaft->datas.sid, 1);
    // Global ids run on across stages: the first stage's 15 shafts use 1 to 15, so the second
    // stage starts at 16 and its third shaft is 18.
    EXPECT_EQ(shaft->datas.gid, 18);
    EXPECT_EQ(shaft->capability, 1e18);
    // Level 1 × (sid + 1) × 10^18, with sid 1 doubling the price.
    EXPECT_EQ(shaft->GetData(1)->cash, 2e18);
}

TEST_F(UnitModels, SpeedsUseSinglePrecisionWhereTheFiguresAreFloats) {
    const auto shaft = Shaft::Create(1);
    // 0.67 is rounded to float first and then widened. Writing it as a double would change the
    // last digits and break the exact comparison.
    EXPECT_EQ(shaft->speed(), 10 * static_cast<double>(0.67f) / 3.0);

    context.totalShaftHeight = 12.5f;
    const auto elevator = Elevator::Create();
    // With the halved speed of about 1.506 this is 8.3 + 4 = 12.3, so the elevator moves about
    // 6.59 per second.
    const float denominator = 12.5f / elevator->movingSpeed + 4.0f;
    EXPECT_EQ(elevator->speed(), 81.0 / denominator);
}

struct NewShaftPrice {
    int stage;
    int shaft;
    double cash;
    int superCash;
};

TEST_F(UnitModels, NewShaftPrices) {
    // On stage 0 the cash price fits 2 × (shaft − 1) × 10^shaft: shaft 3 costs 2 × 2 × 1000 =
    // 4000, and shaft 1 is free. The last row, about 2.16e302, shows that the largest price listed
    // still fits a double, whose limit is near 1.8e308.
    const NewShaftPrice prices[] = {
        {0, 1, 0, 0},          {0, 2, 200, 40},     {0, 3, 4000, 80},       {0, 5, 800000, 320},
        {0, 15, 2.8e16, 2240}, {1, 2, 2.5e17, 1280}, {14, 25, 1e299 * 90 * 24, 6 * 15 * 11960},
    };
    for (const NewShaftPrice& price : prices) {
        // The price functions are static and take the stage from the context, so it has to be set
        // before each pair of calls.
        context.stageId = price.stage;
        SCOPED_TRACE("stage " + std::to_string(price.stage) + " shaft " + std::to_string(price.shaft));
        EXPECT_EQ(Shaft::CashForNewShaft(price.shaft), price.cash);
        EXPECT_EQ(Shaft::SupercashForNewShaft(price.shaft), price.superCash);
    }
}

TEST_F(UnitModels, TheCarsLoadComesBackInTheHouse) {
    {
        // Saved from a separate object that is gone before Create runs, so the values below can
        // only have come through the store.
        Elevator stored;
        stored.level = 3;
        stored.current = 50;
        stored.cashInHouse = 20;
        stored.Backup();
    }
    const auto elevator = Elevator::Create();
    EXPECT_EQ(elevator->level, 3);
    EXPECT_EQ(elevator->current, 0);
    // 50 on the car plus 20 in the house. The reloaded car starts empty, and without this transfer
    // the load it carried when saved would be lost.
    EXPECT_EQ(elevator->cashInHouse, 70);
}

TEST_F(UnitModels, LoadTakesOnlyWhatFits) {
    const auto elevator = Elevator::Create();
    // A negative amount is refused outright; adding it would drain the car.
    EXPECT_EQ(elevator->Load(-5), 0);
    EXPECT_EQ(elevator->current, 0);
    EXPECT_EQ(elevator->Load(60), 60);
    EXPECT_EQ(elevator->Remain(), 21);
    EXPECT_FALSE(elevator->IsFull());
    // Only 81 − 60 = 21 fits. The return value is what was taken, so a caller must remove that
    // much from its source and not the 100 it offered.
    EXPECT_EQ(elevator->Load(100), 21);
    EXPECT_EQ(elevator->current, 81);
    EXPECT_TRUE(elevator->IsFull());
    EXPECT_EQ(elevator->Load(1), 0);

    // A car holding more than its capacity (from damaged data) has no room; it must
    // not lose load through a negative room.
    elevator->current = 100;
    EXPECT_EQ(elevator->Load(10), 0);
    EXPECT_EQ(elevator->current, 100);
    elevator->current = 0;
    // Comparisons with NaN are false, so a plain size check could let it through, and one NaN
    // added to the load would spoil every later sum.
    EXPECT_EQ(elevator->Load(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(elevator->current, 0);
}

TEST_F(UnitModels, AnyStockIsNotEmpty) {
    Shaft shaft(1);
    // The smallest positive double. Emptiness is an exact test against zero, with no tolerance
    // that would hide tiny amounts.
    shaft.current = std::numeric_limits<double>::denorm_min();
    EXPECT_FALSE(shaft.IsEmpty());
    shaft.current = 0;
    EXPECT_TRUE(shaft.IsEmpty());
}

TEST_F(UnitModels, StoredShaftReadsBackFieldForField) {
    auto shaft = Shaft::Create(2);
    shaft->Boost(44);
    // Not exact in binary, so reading back the identical value shows that the stored text keeps
    // enough digits.
    shaft->current = 1234.5678;
    shaft->Backup();

    const auto again = Shaft::Create(2);
    EXPECT_EQ(again->id, 2);
    EXPECT_EQ(again->level, 45);
    // The reward mark stays at or below the level: level 45 keeps 40, and in the next test 322
    // keeps 300 and 151 keeps 150.
    EXPECT_EQ(again->preLevelForRewards, 40);
    EXPECT_EQ(again->number, shaft->number);
    EXPECT_EQ(again->capability, shaft->capability);
    EXPECT_EQ(again->time, shaft->time);
    EXPECT_EQ(again->current, 1234.5678);
    // The table belongs to the shaft number asked for, so its global id is 2 again after loading.
    EXPECT_EQ(again->datas.gid, 2);
}

TEST_F(UnitModels, StoredElevatorAndWarehouseReadBackFieldForField) {
    auto elevator = Elevator::Create();
    elevator->Boost(321);
    elevator->current = 0.1;
    elevator->cashInHouse = 7.25;
    elevator->Backup();
    auto warehouse = WareHouse::Create();
    warehouse->Boost(150);
    warehouse->Backup();

    const auto elevatorAgain = Elevator::Create();
    EXPECT_EQ(elevatorAgain->level, 322);
    EXPECT_EQ(elevatorAgain->preLevelForRewards, 300);
    EXPECT_EQ(elevatorAgain->capacity, elevator->capacity);
    EXPECT_EQ(elevatorAgain->loadingSpeed, elevator->loadingSpeed);
    EXPECT_EQ(elevatorAgain->movingSpeed, elevator->movingSpeed);
    // As on any load, the car's 0.1 has moved into the house, which is why these two fields differ
    // from what was saved.
    EXPECT_EQ(elevatorAgain->current, 0);
    EXPECT_EQ(elevatorAgain->cashInHouse, 7.25 + 0.1);

    const auto warehouseAgain = WareHouse::Create();
    EXPECT_EQ(warehouseAgain->level, 151);
    EXPECT_EQ(warehouseAgain->preLevelForRewards, 150);
    // Level 151 lies between the steps at 100 and 200, which gives three workers.
    EXPECT_EQ(warehouseAgain->number, 3);
    EXPECT_EQ(warehouseAgain->capacity, warehouse->capacity);
    EXPECT_EQ(warehouseAgain->movingSpeed, warehouse->movingSpeed);
    EXPECT_EQ(warehouseAgain->loadingSpeed, warehouse->loadingSpeed);
}

/// Backs `unit` up through the cases that decide whether a backup writes: a first
/// backup, nothing changed, a field changed, the store cleared, the entry written by
/// someone else. `change` alters a field that is stored.
template <typename Unit, typename Change>
void ExpectBackupsWriteOnlyWhatTheStoreLacks(Unit& unit, const std::string& key, Change change) {
    // Backup returns whether it wrote. After each write the entry is compared with a fresh
    // serialisation of the unit, so a true result with stale text would fail as well.
    EXPECT_TRUE(unit.Backup()) << key << ": the first backup writes";
    EXPECT_EQ(PrefsExt::GetString(key), json::WriteRecord(unit));
    EXPECT_FALSE(unit.Backup()) << key << ": unchanged and still stored";
    change(unit);
    EXPECT_TRUE(unit.Backup()) << key << ": a stored field changed";
    EXPECT_EQ(PrefsExt::GetString(key), json::WriteRecord(unit));
    EXPECT_FALSE(unit.Backup()) << key;
    // The unit itself has not changed since its last write, so remembering the last text written
    // is not enough: Backup has to look at what the store holds now.
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(unit.Backup()) << key << ": the store was cleared";
    EXPECT_EQ(PrefsExt::GetString(key), json::WriteRecord(unit));
    // Here the key exists but its content is foreign, so checking only for the key's presence
    // would wrongly skip the write.
    PrefsExt::SetString(key, "{}");
    EXPECT_TRUE(unit.Backup()) << key << ": someone else wrote the entry";
    EXPECT_EQ(PrefsExt::GetString(key), json::WriteRecord(unit));
}

TEST_F(UnitModels, BackupsWriteAUnitOnlyWhenTheStoreDoesNotHoldItAsItIs) {
    auto shaft = Shaft::Create(3);
    ExpectBackupsWriteOnlyWhatTheStoreLacks(*shaft, "Country1_shaft_3", [](Shaft& s) { s.current += 0.5; });
    auto elevator = Elevator::Create();
    // A new elevator has nothing in the house, so assigning 7.25 is a real change; a change that
    // left the field equal would make the expected second write fail.
    ExpectBackupsWriteOnlyWhatTheStoreLacks(*elevator, "Country1elevator", [](Elevator& e) { e.cashInHouse = 7.25; });
    auto warehouse = WareHouse::Create();
    ExpectBackupsWriteOnlyWhatTheStoreLacks(*warehouse, "Country1warehouse", [](WareHouse& w) { w.Boost(3); });
}

TEST_F(UnitModels, StoredFormWritesBaseFieldsFirstAndTheTable) {
    auto shaft = Shaft::Create(1);
    shaft->current = 2.5;
    shaft->Backup();
    // Pins the exact text, including member order and the decimal point on whole doubles. The
    // inner "datas" list is empty because a computed table has no records to store.
    EXPECT_EQ(PrefsExt::GetString("Country1_shaft_1"),
              R"({"level":1,"preLevelForRewards":1,"id":1,"number":1,"capability":10.0,"time":3.0,)"
              R"("current":2.5,"datas":{"id":1,"gid":1,"sid":0,"datas":[]}})");

    Elevator::Create()->Backup();
    // Parsed again so that only the member order is compared and not the long figures. This works
    // because the Json type keeps members in the order read; a sorted object would begin with
    // "capacity".
    const auto elevator = json::Json::parse(PrefsExt::GetString("Country1elevator"));
    std::string order;
    for (const auto& [name, value] : elevator.items()) {
        order += name + " ";
    }
    EXPECT_EQ(order, "level preLevelForRewards capacity current loadingSpeed movingSpeed cashInHouse datas ");
    EXPECT_EQ(elevator["datas"].dump(), R"({"datas":[],"maxShaftNum":15,"gid":1})");

    WareHouse::Create()->Backup();
    const auto warehouse = json::Json::parse(PrefsExt::GetString("Country1warehouse"));
    order.clear();
    for (const auto& [name, value] : warehouse.items()) {
        order += name + " ";
    }
    EXPECT_EQ(order, "level preLevelForRewards number capacity movingSpeed loadingSpeed datas ");
}

TEST_F(UnitModels, StoredTableIsIgnoredOnReading) {
    // The stored table claims gid 9 and a single record. If it were used, the shaft would have one
    // level and figures on the wrong scale.
    PrefsExt::SetString("Country1_shaft_1",
                        R"({"level":12,"preLevelForRewards":10,"id":1,"number":2,"capability":21,"time":3,)"
                        R"("current":4,"datas":{"id":9,"gid":9,"sid":9,"datas":[{"cash":1,"number":7,"time":1,"capability":1}]},)"
                        R"("unknown":[1,2,3]})");
    const auto shaft = Shaft::Create(1);
    EXPECT_EQ(shaft->level, 12);
    EXPECT_EQ(shaft->current, 4);
    EXPECT_EQ(shaft->datas.gid, 1);
    EXPECT_EQ(shaft->TotalLevels(), 200);
    // Level 13 × 10, the computed price for gid 1, and not the stored record's price of 1.
    EXPECT_EQ(shaft->GetData(13)->cash, 130);
}

TEST_F(UnitModels, UnreadableStoredRecordGivesAFreshUnit) {
    // The first and third texts do not parse. The other two are valid JSON but not objects, so a
    // parse check alone would not catch them.
    for (const char* text : {"{\"level\": 5,", "[1, 2]", "not json", "42"}) {
        PrefsExt::SetString("Country1_shaft_1", text);
        PrefsExt::SetString("Country1elevator", text);
        // A new capture for each text, so that a message logged for an earlier one cannot satisfy
        // the checks.
        log::Capture capture;
        const auto shaft = Shaft::Create(1);
        const auto elevator = Elevator::Create();
        EXPECT_EQ(shaft->level, 1) << text;
        EXPECT_EQ(shaft->capability, 10) << text;
        EXPECT_EQ(elevator->level, 1) << text;
        EXPECT_EQ(elevator->capacity, 81) << text;
        EXPECT_TRUE(capture.Contains("Country1_shaft_1 is not")) << text;
        EXPECT_TRUE(capture.Contains("Country1elevator is not")) << text;
    }
    // A missing or empty entry is no failure and is not logged.
    PrefsExt::SetString("Country1_shaft_1", "");
    log::Capture capture;
    EXPECT_EQ(Shaft::Create(1)->level, 1);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(UnitModels, StoredLevelOutsideTheTableIsBroughtBack) {
    PrefsExt::SetString("Country1_shaft_1", R"({"level":500,"preLevelForRewards":450,"number":9})");
    PrefsExt::SetString("Country1warehouse", R"({"level":-4,"number":1})");
    log::Capture capture;
    const auto shaft = Shaft::Create(1);
    // 500 comes down to the last level of the table, and the reward mark of 450 comes down with
    // it, since it may not exceed the level.
    EXPECT_EQ(shaft->level, 200);
    EXPECT_EQ(shaft->preLevelForRewards, 200);
    // A corrected level also takes its figures from the table: three miners in place of the stored
    // 9, and 10 × (1 + 199 × 0.1) = 209.
    EXPECT_EQ(shaft->number, 3);
    EXPECT_DOUBLE_EQ(shaft->capability, 209);
    const auto warehouse = WareHouse::Create();
    // A level below the table is raised to the first one.
    EXPECT_EQ(warehouse->level, 1);
    EXPECT_EQ(warehouse->capacity, 20.25);
    EXPECT_TRUE(capture.Contains("stored shaft level 500"));
    EXPECT_TRUE(capture.Contains("stored warehouse level -4"));
}

TEST_F(UnitModels, DamagedStoredShaftsKeepWhatCanBeReadWithALogLine) {
    struct Case {
        const char* name;
        const char* stored;
        int level;
        // The amount expected after loading: the stored one if it is usable, otherwise zero.
        double stock;
        bool tableFigures;  // the figures are the table's for `level`
        const char* logged;
    };
    // Damage to one part must not cost the player the rest. An unusable level falls back to 1 and
    // takes the table's figures but keeps a good stock; an unusable stock becomes zero and leaves
    // level and figures alone; one unusable figure has number, capability and time all replaced
    // from the table.
    const Case cases[] = {
        {"a level of the wrong type",
         R"({"level":"23","preLevelForRewards":20,"id":1,"number":2,)"
         R"("capability":320.0,"time":3.0,"current":192000.0})",
         1, 192000.0, true, "Country1_shaft_1 holds no level of 1 or more"},
        {"a level that was no number", R"({"level":null,"id":1,"current":5.0})", 1, 5.0, true,
         "\"level\" was stored as no number"},
        {"a negative level and stock", R"({"level":-3,"id":1,"number":1,"capability":10,"time":3,"current":-50})", 1,
         0.0, true, "stored shaft current of -50 is not an amount"},
        {"a stock that was no number", R"({"level":12,"id":1,"number":2,"capability":120,"time":3,"current":null})", 12,
         0.0, false, "\"current\" was stored as no number"},
        {"a stock of the wrong type", R"({"level":12,"id":1,"number":2,"capability":120,"time":3,"current":"NaN"})", 12,
         0.0, false, "member \"current\" has the wrong type"},
        {"no miners", R"({"level":12,"id":1,"number":-2,"capability":120,"time":3,"current":7})", 12, 7.0, true,
         "stored shaft at level 12 has figures it cannot work with"},
        {"a cycle of no time", R"({"level":12,"id":1,"number":2,"capability":120,"time":0,"current":7})", 12, 7.0, true,
         "stored shaft at level 12 has figures it cannot work with"},
        {"a capability of the wrong type", R"({"level":12,"id":1,"number":2,"capability":"x","time":3,"current":7})",
         12, 7.0, true, "stored shaft at level 12 has figures it cannot work with"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsExt::SetString("Country1_shaft_1", c.stored);
        log::Capture capture;
        const auto shaft = Shaft::Create(1);
        EXPECT_EQ(shaft->level, c.level);
        // The first case stores a reward mark of 20 while its level falls back to 1, so the mark
        // has to come down too.
        EXPECT_LE(shaft->preLevelForRewards, shaft->level);
        EXPECT_EQ(shaft->current, c.stock);
        if (c.tableFigures) {
            const auto table = shaft->GetDataAs<ShaftData>(c.level);
            EXPECT_EQ(shaft->number, table->number);
            EXPECT_EQ(shaft->capability, table->capability);
            EXPECT_EQ(shaft->time, table->time);
        } else {
            // The table gives 21 at level 12, so a value of 120 can only be the stored one.
            EXPECT_EQ(shaft->capability, 120) << "working figures are kept as stored";
        }
        EXPECT_TRUE(capture.Contains(c.logged));
    }
}

TEST_F(UnitModels, DamagedStoredElevatorAndWarehouseKeepWhatCanBeReadWithALogLine) {
    // Two faults at once: a negative load and a loading speed of zero. Adding the load to the
    // house unchecked would give 290 instead of 300.
    PrefsExt::SetString("Country1elevator", R"({"level":5,"current":-10,"cashInHouse":300,"capacity":100,)"
                                            R"("loadingSpeed":0,"movingSpeed":1.5})");
    PrefsExt::SetString("Country1warehouse", R"({"level":"seven","number":2,"capacity":40,"movingSpeed":1.5,)"
                                             R"("loadingSpeed":10})");
    log::Capture capture;
    const auto elevator = Elevator::Create();
    EXPECT_EQ(elevator->level, 5);
    EXPECT_EQ(elevator->current, 0);
    EXPECT_EQ(elevator->cashInHouse, 300) << "a negative load takes nothing from the house";
    EXPECT_EQ(elevator->loadingSpeed, elevator->datas.Item(5).loadingSpeed) << "a car that cannot load takes the table";
    const auto warehouse = WareHouse::Create();
    EXPECT_EQ(warehouse->level, 1);
    // The stored 2 is dropped because the level could not be read, and the figures have to match
    // the level 1 now in use.
    EXPECT_EQ(warehouse->number, 1);
    EXPECT_TRUE(capture.Contains("stored elevator current of -10 is not an amount"));
    EXPECT_TRUE(capture.Contains("stored elevator at level 5 has figures it cannot work with"));
    EXPECT_TRUE(capture.Contains("Country1warehouse holds no level of 1 or more"));
}

TEST_F(UnitModels, EachCreateReplacesTheInstance) {
    const auto first = Elevator::Create();
    const auto second = Elevator::Create();
    // Both pointers are still held here, so the two units cannot share an address and the
    // comparison is meaningful.
    EXPECT_NE(first, second);
    EXPECT_EQ(Elevator::Instance(), second);
}

TEST_F(UnitModels, TheInstanceOnlyLooksAtTheUnitItsOwnerHolds) {
    auto elevator = Elevator::Create();
    auto warehouse = WareHouse::Create();
    // Without this, an Instance that was never set would pass the checks after the reset.
    ASSERT_TRUE(Elevator::Instance());
    ASSERT_TRUE(WareHouse::Instance());
    // Drops the only owning pointer. Code that needs the unit for longer has to hold what Create
    // returned, and users of Instance have to expect an empty result.
    elevator.reset();
    warehouse.reset();
    EXPECT_FALSE(Elevator::Instance()) << "the unit goes with its owner; the instance keeps nothing alive";
    EXPECT_FALSE(WareHouse::Instance());
}

}  // namespace
}  // namespace vs
