#pragma once
// Marks a graphic that keeps touches away from the game world beneath the
// interface while it is shown, such as the dimming backdrop behind an open
// menu: a touch that goes down or comes up over it (whatever lies on top of
// it) is the interface's, not a tap on the stage. Widgets that take presses
// (buttons, toggles, sliders) keep their touches from the world without it.

#include "platform/engine/Component.h"

namespace vs {

/// Put on the object of a raycast-target graphic; counts while enabled.
class TapShield : public Behaviour {};

}  // namespace vs
