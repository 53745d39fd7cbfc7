/*
 * Derives a stage's name, numbering and price from its id and land word, and keeps its lock state
 * in the preference store under that name. Changing the id or the location therefore also changes
 * which stored state is read.
 */
#include "core/worldmap/MapSlice.h"

#include <cmath>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/stage/StageNumbering.h"
#include "core/worldmap/WorldMap.h"

namespace vs {

std::string MapSlice::name() const {
    return location + std::to_string(id % 5 + 1);
}

int MapSlice::gid() const {
    return StageNumbering::GetGlobalShaftID(id, 1);
}

int MapSlice::maxShaftNum() const {
    return StageNumbering::GetMaxShaftNumberForStage(id);
}

// Stage 0 has gid 1 and 15 shafts: 1 x 15 x 14 x 2 = 420. The division id / 5 is whole, so the
// last factor is 2, 4 or 6 by land.
double MapSlice::unlockCash() const {
    // Factors in this order, all in double precision.
    double price = std::pow(10.0, gid() - 1);
    price *= 5 * id + 15;
    price *= maxShaftNum() - 1;
    price *= 2 * (id / 5) + 2;
    return price;
}

int MapSlice::state() const {
    return PrefsExt::For(name()).GetInt(Key::LOCK);
}

void MapSlice::SetState(int value) const {
    PrefsExt::For(name()).SetInt(Key::LOCK, value);
}

bool MapSlice::isLandLocked() const {
    WorldMap* map = WorldMap::instance();
    if (!map) {
        return true;
    }
    // The land's first stage sits at land x 5, so stage 7 looks at index 5.
    const MapSlice* first = (*map)[locationId() * 5];
    return !first || first->isHidden();
}

bool MapSlice::isActive() const {
    // A running game manager decides; the stored stage name counts only without one.
    if (GameManager* manager = GameManager::Instance.Get()) {
        return name() == manager->Stage();
    }
    return name() == WorldMap::Current();
}

}  // namespace vs
