#pragma once
// One floor of a stage: its miners' figures at the current level and the stock
// they produced that the elevator has not yet taken.

#include <memory>
#include <string>
#include <tuple>

#include "production/model/Base.h"
#include "production/model/ShaftDatas.h"
#include "production/model/UnitBackup.h"

namespace vs {

class Shaft : public Base {
public:
    /// A shaft that was never stored: level 0 until Init() gives it its level-1 figures.
    explicit Shaft(int shaftId = 0);

    int id = 0;               ///< the shaft's number within its stage, 1 upward
    int number = 0;           ///< miners at the current level
    double capability = 0.0;  ///< amount one miner adds per work cycle
    float time = 0.0f;        ///< seconds of one work cycle
    double current = 0.0;     ///< stock waiting for the elevator
    ShaftDatas datas;         ///< the level table; rebuilt at every Init()

    /// Output per second: capability x (number x 0.67, in single precision) / time.
    [[nodiscard]] double speed() const;

    /// Preference key of shaft `shaftId` of the current stage: stage + "_shaft_" + id.
    [[nodiscard]] static std::string key(int shaftId);
    /// The stored shaft `shaftId`, or a fresh one when none is stored; initialised.
    [[nodiscard]] static std::unique_ptr<Shaft> Create(int shaftId);

    /// Rebuilds the table for this shaft and stage; a shaft never stored (or stored
    /// without a readable level) takes level 1 and its figures. A stored stock below 0
    /// or not finite becomes 0, stored figures no shaft works with come from the table;
    /// each logged.
    void Init();
    /// Writes the shaft under the key it was created from (else key(id)),
    /// so a save while its stage is being left still lands on that stage.
    /// Skipped while the store holds the record as it is (UnitBackup); true when it wrote.
    bool Backup() const;
    /// The key Create() read, which Backup() writes (not stored).
    std::string storedKey;

    [[nodiscard]] int TotalLevels() const override { return datas.Count(); }
    [[nodiscard]] std::unique_ptr<BaseData> GetData(int atLevel) const override;
    /// Raises the level, then copies the new level's figures and raises OnBoost.
    void Boost(int levels = 1) override;
    /// True only when the stock is exactly zero.
    [[nodiscard]] bool IsEmpty() const { return current == 0; }
    using Base::GetRewardsNumber;
    /// 10 super cash at levels 10, 20, 40; 20 at 80, 120, 160; 30 at 200.
    [[nodiscard]] int GetRewardsNumber(int atLevel) const override;

    /// Cash price of building shaft `shaftNumber` of the current stage (shaft 1 is free).
    [[nodiscard]] static double CashForNewShaft(int shaftNumber);
    /// Super-cash price of building shaft `shaftNumber` of the current stage.
    [[nodiscard]] static int SupercashForNewShaft(int shaftNumber);

    /// Stored form: level, preLevelForRewards, then id, number, capability, time, current,
    /// datas.
    /// The table is written for completeness; Init() rebuilds it after every read.
    static constexpr auto JsonFields() {
        return std::tuple_cat(BaseJsonFields<Shaft>(),
                              std::tuple{json::Field<Shaft, int>{"id", &Shaft::id},
                                         json::Field<Shaft, int>{"number", &Shaft::number},
                                         json::Field<Shaft, double>{"capability", &Shaft::capability},
                                         json::Field<Shaft, float>{"time", &Shaft::time},
                                         json::Field<Shaft, double>{"current", &Shaft::current},
                                         json::Field<Shaft, ShaftDatas>{"datas", &Shaft::datas}});
    }

protected:
    [[nodiscard]] double LevelCash(int atLevel) const override { return datas.Item(atLevel).cash; }
    /// At least one miner, a positive finite capability and a positive cycle time.
    [[nodiscard]] bool HasWorkingFigures() const override;

private:
    void CopyFigures(const ShaftData& data);
    /// The last write, so that a backup skips a unit the store holds as it is.
    mutable UnitBackup<Shaft> m_Backup;
};

}  // namespace vs
