#pragma once
// The rewards' part of the `state` answer and the lookups the reward commands share.

#include "app/control/ControlProtocol.h"

namespace vs::control {

/// Adds "ads", "wheel", "daily" and "watchAds" to `state` (see docs/control.md).
void AddRewardState(Json& state);

}  // namespace vs::control
