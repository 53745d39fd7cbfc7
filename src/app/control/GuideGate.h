#pragma once
// The tutorial as the control interface sees it: while a step shows, only the
// step can be pressed (`guide_press`, or a click or tap on the overlay), and
// every other press a command would make is refused, naming the step, as the
// overlay refuses a player's.

#include <optional>
#include <string>
#include <string_view>

#include "app/control/ControlProtocol.h"

namespace vs::control {

/// The step that holds presses back, as a refusal: nothing while no step shows or when
/// `path` (may be empty: a press on the stage or through a semantic command) is on the
/// overlay itself.
[[nodiscard]] std::optional<std::string> RefusalWhileGuided(std::string_view path = {});

/// The `guide` field of `state`: the showing step or null.
[[nodiscard]] Json GuideState();

}  // namespace vs::control
