#pragma once
// The `state` answer of the control interface.

#include "app/control/ControlProtocol.h"

namespace vs {
class HeadlessSession;
}

namespace vs::control {

/// Reads the game as a player would see it (see docs/control.md for the fields).
[[nodiscard]] Json ReadGameState(HeadlessSession& session);

/// Follows the game manager's alerts so that `state` can name the last one.
void WatchAlerts();

}  // namespace vs::control
