#pragma once
// The parameters and states of the stage's animations that the production
// controllers drive. The stage builders make the animations with these names
// and the controllers set and play them, so both spell them from here.

namespace vs::anim {

// Parameters.
inline constexpr const char* kSpeed = "Speed";      ///< miner and cargador: 0 still, 1 working, 2 sped up
inline constexpr const char* kMoving = "Moving";    ///< shaft machinery: miners on their way
inline constexpr const char* kCharge = "Charge";    ///< battery: charging while true
inline constexpr const char* kDismiss = "Dismiss";  ///< floating label: rise and go

// States the controllers play directly.
inline constexpr const char* kRun = "Run";
inline constexpr const char* kFastRun = "Fast Run";  ///< miner
inline constexpr const char* kIdle = "Idle";         ///< miner
inline constexpr const char* kFastIdle = "FastIdle";
inline constexpr const char* kStop = "Stop";  ///< cargador
inline constexpr const char* kFast = "Fast";  ///< cargador

}  // namespace vs::anim
