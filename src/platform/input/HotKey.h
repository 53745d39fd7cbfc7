#pragma once
// The game's keyboard shortcuts, as the window front end reports them (it maps
// the keys; the game decides what each does). Escape stays the back action.

namespace vs {

enum class HotKey {
    Back,               ///< Escape: close the top menu, or open the settings
    WorldMap,           ///< M
    BoostUnderPointer,  ///< B: the boost menu of the unit under the pointer
    SwitchOne,          ///< 1: the boost switch to ×1
    SwitchTen,          ///< 0: the boost switch to ×10
    SwitchMax,          ///< X: the boost switch to max
    JumpTop,            ///< Home: glide to the top of the building
    JumpBottom,         ///< End: glide to the foot of the building
};

}  // namespace vs
