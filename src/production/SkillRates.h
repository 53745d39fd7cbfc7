#pragma once
// The skill effects production reads, from the skills seam: the neutral answer
// when the stage has no skills manager (a stage under construction, a bare test world).

#include "core/seams/Seams.h"

namespace vs::skill_rates {

/// Speed factor of the car and the cargadores; picks the miners' fast animations.
[[nodiscard]] inline float Speedup() {
    return Seams::Get().skills->SpeedupPromoteRate();
}
/// Factor on each delivery into the wallet.
[[nodiscard]] inline float IncomeUp() {
    return Seams::Get().skills->IncomeUpRate();
}
/// Whether the land works by itself.
[[nodiscard]] inline bool Autowork() {
    return Seams::Get().skills->AutoworkMode();
}

}  // namespace vs::skill_rates
