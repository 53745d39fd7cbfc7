#pragma once
// The shafts built on the stage being played, without the scene: their
// numbering within the stage's limit, the handles of their controllers in
// building order, the arithmetic of the building's extent and scroll range, and
// the sums over the chain that the statistics and the idle cash rate use. The
// game manager owns one; it creates the shaft objects in the scene and hands
// their controllers to Add.

#include <vector>

#include "core/game/StageHooks.h"
#include "core/game/UnitRef.h"

namespace vs {

class ShaftStack {
public:
    using Unit = UnitRef<IShaftUnit>;

    /// Empties the stack and takes the numbering of stage `stageId` (0 to 14).
    void Reset(int stageId);

    /// The stage whose numbering applies.
    [[nodiscard]] int StageId() const { return m_StageId; }
    /// The most shafts the stage allows (15, 20 or 25).
    [[nodiscard]] int Limit() const;
    /// Shafts built so far; the newest has this number.
    [[nodiscard]] int Count() const { return static_cast<int>(m_Units.size()); }
    /// True once the stage has all its shafts; Add must not be called then.
    [[nodiscard]] bool IsFull() const { return Count() >= Limit(); }
    /// The number the next shaft would get, never above the limit.
    [[nodiscard]] int NextNumber() const;
    /// Global id (1 to 300, across every stage) of shaft `shaftNumber` of this stage.
    [[nodiscard]] int GlobalId(int shaftNumber) const;
    /// The controllers of the built shafts in building order; an entry reads empty
    /// when its shaft had no controller or is gone.
    [[nodiscard]] const std::vector<Unit>& Units() const { return m_Units; }

    /// Appends the next shaft's controller (which may be empty) and gives it its
    /// number; returns that number. The stack must not be full.
    int Add(const Unit& unit);

    /// `shaftHeight` x (built shafts + 1): the height of the building with its roof.
    [[nodiscard]] float TotalHeight(float shaftHeight) const;
    /// Local height of the next shaft when the first one stands at `firstY`.
    [[nodiscard]] float NextShaftY(float firstY, float shaftHeight) const;
    /// Normalized scroll position that shows the top of the building.
    [[nodiscard]] float ScrollMax() const;
    /// Normalized scroll position that shows the foot of the building.
    [[nodiscard]] float ScrollMin() const;

    /// Levels of every built shaft, plus the elevator's and, with it, the warehouse's
    /// when an elevator exists.
    [[nodiscard]] int TotalLevels(const IElevatorUnit* elevator, const IWareHouseUnit* wareHouse) const;
    /// Miners of every built shaft, plus the cargadores (1 when there is no warehouse).
    [[nodiscard]] int TotalMiners(const IWareHouseUnit* wareHouse) const;
    /// Output per second of every built shaft together.
    [[nodiscard]] double TotalSpeed() const;

private:
    int m_StageId = 0;
    std::vector<Unit> m_Units;
};

}  // namespace vs
