#pragma once
// What the game manager needs from the production chain of a stage. The shaft,
// elevator and warehouse controllers implement these interfaces; the manager
// numbers the shafts, sums levels and miners for the statistics and takes the
// bottleneck of the chain for the idle cash rate, without knowing their classes.

#include "core/game/UnitRef.h"

namespace vs {

/// A shaft controller as the game manager sees it.
struct IShaftUnit {
    virtual ~IShaftUnit() = default;
    /// Gives the controller its number within the stage (1 upward), right after it is built.
    virtual void SetShaftNumber(int number) = 0;
    /// The number given by SetShaftNumber (0 before).
    [[nodiscard]] virtual int ShaftNumber() const = 0;
    /// The shaft model's level (0 while the controller has no model yet).
    [[nodiscard]] virtual int ShaftLevel() const = 0;
    /// The shaft model's miner count.
    [[nodiscard]] virtual int MinerCount() const = 0;
    /// The shaft model's output per second.
    [[nodiscard]] virtual double ShaftSpeed() const = 0;
};

/// The elevator car controller of the stage.
struct IElevatorUnit {
    virtual ~IElevatorUnit() = default;
    [[nodiscard]] virtual int ElevatorLevel() const = 0;
    /// The elevator model's transport per second.
    [[nodiscard]] virtual double ElevatorSpeed() const = 0;
};

/// The warehouse controller of the stage.
struct IWareHouseUnit {
    virtual ~IWareHouseUnit() = default;
    [[nodiscard]] virtual int WareHouseLevel() const = 0;
    /// Cargadores at the current level.
    [[nodiscard]] virtual int CargadorCount() const = 0;
    /// The warehouse model's transport per second.
    [[nodiscard]] virtual double WareHouseSpeed() const = 0;
};

/// The stage's elevator and warehouse controllers. Each registers itself when it
/// wakes; the handles are weak, and a stage reload forgets them.
struct StageUnits {
    static inline UnitRef<IElevatorUnit> elevator;
    static inline UnitRef<IWareHouseUnit> wareHouse;

    /// Drops both registrations (a reload of the main scene).
    static void Forget() {
        elevator.Reset();
        wareHouse.Reset();
    }
};

}  // namespace vs
