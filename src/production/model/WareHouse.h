#pragma once
// The stage's warehouse: its cargadores' figures at the current level.

#include <memory>
#include <string>
#include <tuple>

#include "production/model/Base.h"
#include "production/model/WareHouseDatas.h"
#include "production/model/UnitBackup.h"

namespace vs {

class WareHouse : public Base {
public:
    /// A warehouse that was never stored: level 0 until Init().
    WareHouse();

    int number = 0;             ///< cargadores
    double capacity = 0.0;      ///< most one cargador carries per trip
    float movingSpeed = 0.0f;   ///< walking speed: half the table's speed
    double loadingSpeed = 0.0;  ///< amount per second a cargador takes from the house
    WareHouseDatas datas;       ///< the level table; rebuilt at every Init()

    /// capacity x number x 0.125.
    [[nodiscard]] double speed() const { return capacity * number * 0.125; }

    /// Preference key of the current stage's warehouse: stage + "warehouse".
    [[nodiscard]] static std::string key();
    /// The unit the last Create() made, read-only: empty before the first and
    /// once its owner has destroyed it.
    [[nodiscard]] static Ref<WareHouse> Instance();
    /// The stored warehouse (or a fresh one), initialised, for the caller to own; it
    /// becomes the Instance.
    [[nodiscard]] static std::unique_ptr<WareHouse> Create();

    /// Rebuilds the table; a warehouse never stored (or stored without a readable
    /// level) takes level 1 and its figures; stored figures no warehouse works with
    /// come from the table, with a warning.
    void Init();
    /// Writes the warehouse under the key it was created from (else key()),
    /// so a save while its stage is being left still lands on that stage.
    /// Skipped while the store holds the record as it is (UnitBackup); true when it wrote.
    bool Backup() const;
    /// The key Create() read, which Backup() writes (not stored).
    std::string storedKey;

    [[nodiscard]] int TotalLevels() const override { return datas.Count(); }
    [[nodiscard]] std::unique_ptr<BaseData> GetData(int atLevel) const override;
    /// Raises the level, then copies the new level's figures and raises OnBoost.
    void Boost(int n = 1) override;
    using Base::GetRewardsNumber;
    /// Same schedule as the elevator's.
    [[nodiscard]] int GetRewardsNumber(int atLevel) const override;

    /// Stored form: level, preLevelForRewards, then number, capacity, movingSpeed, loadingSpeed,
    /// datas.
    /// The table is written for completeness; Init() rebuilds it after every read.
    static constexpr auto JsonFields() {
        return std::tuple_cat(BaseJsonFields<WareHouse>(),
                              std::tuple{json::Field<WareHouse, int>{"number", &WareHouse::number},
                                         json::Field<WareHouse, double>{"capacity", &WareHouse::capacity},
                                         json::Field<WareHouse, float>{"movingSpeed", &WareHouse::movingSpeed},
                                         json::Field<WareHouse, double>{"loadingSpeed", &WareHouse::loadingSpeed},
                                         json::Field<WareHouse, WareHouseDatas>{"datas", &WareHouse::datas}});
    }

protected:
    [[nodiscard]] double LevelCash(int atLevel) const override { return datas.Item(atLevel).cash; }
    /// At least one cargador, a positive finite capacity and positive speeds.
    [[nodiscard]] bool HasWorkingFigures() const override;

private:
    void CopyFigures(const WareHouseData& data);
    /// The last write, so that a backup skips a unit the store holds as it is.
    mutable UnitBackup<WareHouse> m_Backup;
};

}  // namespace vs
