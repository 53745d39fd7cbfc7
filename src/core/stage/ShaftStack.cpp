/*
 * Keeps the controllers of one stage's built shafts in a vector and derives numbers, scroll
 * positions and totals from it. A shaft's number is its position in that vector plus one. Reset
 * picks the stage and must come before Add, because the limit and the global ids both follow from
 * the stage id.
 */
#include "core/stage/ShaftStack.h"

#include <cassert>

#include "core/stage/StageNumbering.h"

namespace vs {

void ShaftStack::Reset(int stageId) {
    m_StageId = stageId;
    m_Units.clear();
}

int ShaftStack::Limit() const {
    return StageNumbering::GetMaxShaftNumberForStage(m_StageId);
}

// With a limit of 15, 14 built shafts give 15, and 15 built shafts still give 15.
int ShaftStack::NextNumber() const {
    const int limit = Limit();
    return Count() < limit ? Count() + 1 : limit;
}

int ShaftStack::GlobalId(int shaftNumber) const {
    return StageNumbering::GetGlobalShaftID(m_StageId, shaftNumber);
}

int ShaftStack::Add(const Unit& unit) {
    // A shaft past the limit would take the global ids of the next stage.
    assert(!IsFull() && "ShaftStack::Add: the stage already has all its shafts");
    m_Units.push_back(unit);
    // Counted after the push, so the first shaft gets 1; an empty handle still takes up a number.
    const int number = Count();
    if (unit) {
        unit->SetShaftNumber(number);
    }
    return number;
}

float ShaftStack::TotalHeight(float shaftHeight) const {
    return shaftHeight * static_cast<float>(Count() + 1);
}

float ShaftStack::NextShaftY(float firstY, float shaftHeight) const {
    return firstY + shaftHeight * static_cast<float>(Count());
}

// With a limit of 15 this runs from 0.5 with no shafts to 0.9 with all 15.
float ShaftStack::ScrollMax() const {
    const auto limit = static_cast<float>(Limit());
    return static_cast<float>(Count()) * 0.4f / limit + 0.5f;
}

float ShaftStack::ScrollMin() const {
    // The same for every stage: the limit of the largest land.
    return static_cast<float>(Count()) * -0.04f / 25.0f + 0.1f;
}

int ShaftStack::TotalLevels(const IElevatorUnit* elevator, const IWareHouseUnit* wareHouse) const {
    int total = 0;
    for (const Unit& shaft : m_Units) {
        if (shaft) total += shaft->ShaftLevel();
    }
    // Without an elevator the warehouse adds nothing, even when one is passed.
    if (elevator) {
        total += elevator->ElevatorLevel();
        if (wareHouse) {
            total += wareHouse->WareHouseLevel();
        }
    }
    return total;
}

int ShaftStack::TotalMiners(const IWareHouseUnit* wareHouse) const {
    int total = 0;
    for (const Unit& shaft : m_Units) {
        if (shaft) total += shaft->MinerCount();
    }
    return total + (wareHouse ? wareHouse->CargadorCount() : 1);
}

double ShaftStack::TotalSpeed() const {
    double total = 0.0;
    for (const Unit& shaft : m_Units) {
        if (shaft) total += shaft->ShaftSpeed();
    }
    return total;
}

}  // namespace vs
