#pragma once
// The world map's and the statue's parts of the `state` answer.

#include "app/control/ControlProtocol.h"

namespace vs::control {

/// Per stage in id order: name, land, state ("hidden", "locked", "unlocked"), price and
/// the idle cash waiting there (0 for the stage being played and for closed stages).
[[nodiscard]] Json ReadMapState();
/// The statue standing on the current stage (id, name, cashUp), or null.
[[nodiscard]] Json ReadStatueState();
/// Adds "map", "mapOpen" and "statue" to a `state` answer.
void AddWorldMapState(Json& state);

}  // namespace vs::control
