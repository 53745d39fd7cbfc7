#pragma once
// One stage of the world map: its id (0 to 14, its index on the map), its land
// word, and everything derived from them: the stage name, the land, the first
// global shaft id, the shaft limit and the unlock price. Its visibility state
// lives in the preference store under the stage name + ".lock".

#include <string>

#include "platform/json/JsonRecord.h"

namespace vs {

struct MapSlice {
    static constexpr int HIDDEN = 0;    ///< not shown yet
    static constexpr int LOCKED = 1;    ///< shown with its price
    static constexpr int UNLOCKED = 2;  ///< bought: the stage can be played

    int id = 0;            ///< the stage id, equal to its index on the map
    std::string location;  ///< "Country", "City" or "Future"

    /// location followed by (id % 5 + 1): Country1 ... Future5.
    [[nodiscard]] std::string name() const;
    /// The land id: 0 country, 1 city, 2 future.
    [[nodiscard]] int locationId() const { return id / 5; }
    /// The land numbered from 1.
    [[nodiscard]] int landId() const { return id / 5 + 1; }
    /// Global id of the stage's first shaft.
    [[nodiscard]] int gid() const;
    /// Shafts the stage can have: 15, 20 or 25.
    [[nodiscard]] int maxShaftNum() const;
    /// Cash price: 10^(gid - 1) x (5 id + 15) x (maxShaftNum - 1) x (2 (id / 5) + 2).
    [[nodiscard]] double unlockCash() const;
    /// Stages are never sold for super cash.
    [[nodiscard]] int unlockDiamonds() const { return 2147483647; }

    /// The stored state (HIDDEN when never stored).
    [[nodiscard]] int state() const;
    void SetState(int value) const;

    [[nodiscard]] bool isHidden() const { return state() == HIDDEN; }
    [[nodiscard]] bool isLocked() const { return state() == LOCKED; }
    [[nodiscard]] bool isUnlocked() const { return state() == UNLOCKED; }
    /// True while the first stage of this stage's land is hidden (the land is not open).
    [[nodiscard]] bool isLandLocked() const;
    /// True when this is the stage being played.
    [[nodiscard]] bool isActive() const;
    void unlock() const { SetState(UNLOCKED); }
    void show() const { SetState(LOCKED); }

    VS_JSON_FIELDS(MapSlice, id, location)
};

}  // namespace vs
