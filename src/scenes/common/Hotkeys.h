#pragma once
// What the game's hotkeys do in the running scene, through the controls a
// player uses: each presses a button, moves the boost switch or opens a menu
// as a click would, and does nothing where the player could not act.

#include "platform/input/HotKey.h"
#include "platform/math/Vector.h"

namespace vs::hotkeys {

/// Runs `key` with the pointer at `pointer` (screen pixels, origin bottom-left).
/// True when it did something.
///   Back: closes the top menu, else slides the world map's open side panel shut, else opens the
///   settings menu.
///   WorldMap: presses the world-map button of the bottom bar (while shown).
///   BoostUnderPointer: presses the level button of the shaft, elevator or warehouse under the pointer.
///   SwitchOne / SwitchTen / SwitchMax: sets the open boost menu's switch to ×1, ×10 or max.
///   JumpTop / JumpBottom: glides the stage to the top or the foot of the building (not while a
///   menu is open or guided mode locks the scrolling).
bool Handle(HotKey key, Vector2 pointer);

}  // namespace vs::hotkeys
