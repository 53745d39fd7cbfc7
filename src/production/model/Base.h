#pragma once
// An upgradeable unit of a stage (a shaft, the elevator, the warehouse): its
// level, the rewards in super cash at a few fixed levels, the arithmetic of
// buying levels, and storing itself in the preference store as a JSON record.
//
// A unit is owned by its controller (ShaftController, ElevatorCarController,
// WareHouseController), which creates it at set-up and destroys it with
// itself. Everything else (buttons, menus, workers) holds a Ref<T> to it, a
// weak handle that reads empty once the unit is gone.

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/json/JsonRecord.h"
#include "production/model/BaseData.h"

namespace vs {

class Base : public Object {
public:
    using BoostAction = Event<>::Handler;

    Base() = default;
    virtual ~Base() = default;
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

    int level = 1;               ///< current level, 1 upward (0: a unit never stored)
    int preLevelForRewards = 1;  ///< the last level at which a boost earned a reward
    Event<> OnBoost;             ///< raised after every boost; never stored

    /// The next level that carries a reward, or TotalLevels() when none lies before
    /// the last level. At the last level itself it is one past the last level.
    [[nodiscard]] int nextLevelForRewards() const;

    /// Raises the level by up to `levels` (never past TotalLevels()) and credits the
    /// super cash of every rewarded level reached, in one payment. Takes no cash.
    virtual void Boost(int levels = 1);
    /// No unit works by itself through its model.
    [[nodiscard]] virtual bool IsAutomatic() const { return false; }
    /// Super cash earned on reaching exactly `level`; 0 for unrewarded levels.
    [[nodiscard]] virtual int GetRewardsNumber(int level) const = 0;
    /// The highest level: the length of the unit's table.
    [[nodiscard]] virtual int TotalLevels() const = 0;
    /// A fresh copy of the table record for `level`.
    [[nodiscard]] virtual std::unique_ptr<BaseData> GetData(int level) const = 0;

    /// The reward of the next rewarded level.
    [[nodiscard]] int GetRewardsNumber() const { return GetRewardsNumber(nextLevelForRewards()); }

    /// The record of `level` as a T, or none when the unit's records are of another type.
    template <typename T>
    [[nodiscard]] std::unique_ptr<T> GetDataAs(int atLevel) const {
        std::unique_ptr<BaseData> data = GetData(atLevel);
        if (dynamic_cast<T*>(data.get()) != nullptr) {
            return std::unique_ptr<T>(static_cast<T*>(data.release()));
        }
        return nullptr;
    }
    /// The record of the current level as a T, or none.
    template <typename T>
    [[nodiscard]] std::unique_ptr<T> GetDataAs() const {
        return GetDataAs<T>(level);
    }

    /// How many levels, from the next one upward, the wallet can pay for now.
    [[nodiscard]] int MaxBoostLevel() const;
    [[nodiscard]] bool IsMaxLevel() const { return level == TotalLevels(); }
    /// Price of the next `n` levels (cut at the last level), times the cost-down rate.
    [[nodiscard]] double CashForBoost(int n = 1) const;
    /// False at the last level; otherwise whether the wallet covers CashForBoost(levels).
    [[nodiscard]] bool CanBoost(int levels = 1) const;
    /// Raises OnBoost. The units call it at the end of their Boost.
    void AfterBoost();

    /// The unit stored under `key`, or none when the entry is missing, empty or
    /// unreadable (an unreadable entry is logged). Known fields are read, unknown
    /// members ignored, missing ones keep the fresh unit's values. A member stored as
    /// null (a number that was not finite) and a record without a level of 1 or more
    /// are logged; Init then starts such a unit at level 1 and keeps its stock.
    template <json::Record T>
    [[nodiscard]] static std::unique_ptr<T> LoadFromPrefs(std::string_view key) {
        const std::string text = ReadStoredText(key);
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
            return nullptr;
        }
        const auto document = json::Parse(text, key);
        if (!document) {
            return nullptr;
        }
        auto unit = std::make_unique<T>();
        if (!json::ReadInto(*document, *unit, key)) {
            return nullptr;
        }
        NoteDamagedRecord(*document, unit->level, key);
        return unit;
    }

protected:
    /// Price of one level; the units answer it without building a record on the heap.
    [[nodiscard]] virtual double LevelCash(int atLevel) const { return GetData(atLevel)->cash; }

    /// `level` and `preLevelForRewards`, the fields every stored unit starts with.
    template <typename Unit>
    static constexpr auto BaseJsonFields() {
        return std::tuple{json::Field<Unit, int>{"level", &Unit::level},
                          json::Field<Unit, int>{"preLevelForRewards", &Unit::preLevelForRewards}};
    }
    /// Brings a stored level that lies outside 1 to TotalLevels() back into range,
    /// with a warning; true when it had to. Level 0 (never stored) is left alone.
    bool ClampStoredLevel(std::string_view unitName);
    /// For a unit read from the store (level not 0): true when its figures must come
    /// from the table: its level was out of range, or its figures are ones no unit
    /// can work with (see HasWorkingFigures); each logged.
    bool StoredFiguresNeedTheTable(std::string_view unitName);
    /// False when a stored figure is one no unit of this kind works with (a count
    /// below 1; a time, speed or amount of 0 or less or not finite).
    [[nodiscard]] virtual bool HasWorkingFigures() const { return true; }
    /// A stored amount (a stock, a load) that is below zero or not finite stands for
    /// nothing produced: 0, with a warning naming the unit and `field`.
    [[nodiscard]] static double StoredAmount(double amount, std::string_view unitName, std::string_view field);

private:
    /// Logs the members of a stored record that were null and a record that gave no
    /// level of 1 or more.
    static void NoteDamagedRecord(const json::Json& document, int level, std::string_view key);
    [[nodiscard]] static std::string ReadStoredText(std::string_view key);
};

}  // namespace vs
