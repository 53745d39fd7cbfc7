#pragma once
// Whether the game's progress is being kept, as the control interface reports it.

#include "app/control/ControlProtocol.h"

namespace vs::control {

/// The store's last save problem as text ("disk full", "not writable", "write
/// failed"), or null while saving works.
[[nodiscard]] Json SaveErrorState();

}  // namespace vs::control
