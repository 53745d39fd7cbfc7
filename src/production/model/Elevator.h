#pragma once
// The stage's elevator: the car's figures at the current level, its load, and
// the pile unloaded at its house at the foot of the building.

#include <memory>
#include <string>
#include <tuple>

#include "production/model/Base.h"
#include "production/model/ElevatorDatas.h"
#include "production/model/UnitBackup.h"

namespace vs {

class Elevator : public Base {
public:
    /// An elevator that was never stored: level 0 until Init().
    Elevator();

    double capacity = 0.0;      ///< most the car holds
    double current = 0.0;       ///< the car's present load
    double loadingSpeed = 0.0;  ///< amount per second taken from a shaft
    float movingSpeed = 0.0f;   ///< the car's speed: half the table's speed
    double cashInHouse = 0.0;   ///< unloaded at the house, waiting for the cargadores
    ElevatorDatas datas;        ///< the level table; rebuilt at every Init()

    /// Transport per second: capacity / (total shaft height / movingSpeed + 4),
    /// the denominator in single precision.
    [[nodiscard]] double speed() const;

    /// Preference key of the current stage's elevator: stage + "elevator".
    [[nodiscard]] static std::string key();
    /// The unit the last Create() made, read-only: empty before the first and
    /// once its owner has destroyed it.
    [[nodiscard]] static Ref<Elevator> Instance();
    /// The stored elevator (or a fresh one), initialised, for the caller to own; it
    /// becomes the Instance. A load that was in the car when the game stopped is
    /// moved into the house; a stored load or house below 0 or not finite counts
    /// as 0, with a warning.
    [[nodiscard]] static std::unique_ptr<Elevator> Create();

    /// Rebuilds the table; an elevator never stored (or stored without a readable
    /// level) takes level 1 and its figures; stored figures no car works with come
    /// from the table, with a warning.
    void Init();
    /// Writes the elevator under the key it was created from (else key()),
    /// so a save while its stage is being left still lands on that stage.
    /// Skipped while the store holds the record as it is (UnitBackup); true when it wrote.
    bool Backup() const;
    /// The key Create() read, which Backup() writes (not stored).
    std::string storedKey;

    [[nodiscard]] int TotalLevels() const override { return datas.Count(); }
    [[nodiscard]] std::unique_ptr<BaseData> GetData(int atLevel) const override;
    /// Raises the level, then copies the new level's figures and raises OnBoost.
    void Boost(int levels = 1) override;
    using Base::GetRewardsNumber;
    /// 20 super cash at levels 30, 70, 150; 30 at 300, 600, 900; 40 at 1200, 1500; 50 at 2000.
    [[nodiscard]] int GetRewardsNumber(int atLevel) const override;

    [[nodiscard]] bool IsFull() const { return capacity <= current; }
    /// Room left in the car.
    [[nodiscard]] double Remain() const { return capacity - current; }
    /// Takes the part of `volume` that fits (never less than 0) into the car and returns it.
    double Load(double volume);

    /// Stored form: level, preLevelForRewards, then capacity, current, loadingSpeed, movingSpeed, cashInHouse,
    /// datas.
    /// The table is written for completeness; Init() rebuilds it after every read.
    static constexpr auto JsonFields() {
        return std::tuple_cat(BaseJsonFields<Elevator>(),
                              std::tuple{json::Field<Elevator, double>{"capacity", &Elevator::capacity},
                                         json::Field<Elevator, double>{"current", &Elevator::current},
                                         json::Field<Elevator, double>{"loadingSpeed", &Elevator::loadingSpeed},
                                         json::Field<Elevator, float>{"movingSpeed", &Elevator::movingSpeed},
                                         json::Field<Elevator, double>{"cashInHouse", &Elevator::cashInHouse},
                                         json::Field<Elevator, ElevatorDatas>{"datas", &Elevator::datas}});
    }

protected:
    [[nodiscard]] double LevelCash(int atLevel) const override { return datas.Item(atLevel).cash; }
    /// A positive finite capacity and positive loading and moving speeds.
    [[nodiscard]] bool HasWorkingFigures() const override;

private:
    void CopyFigures(const ElevatorData& data);
    /// The last write, so that a backup skips a unit the store holds as it is.
    mutable UnitBackup<Elevator> m_Backup;
};

}  // namespace vs
