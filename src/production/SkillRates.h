#pragma once
// The skill effects production reads, with the neutral answer when the stage
// has no skills manager (a stage under construction, a bare test world).

#include "skills/SkillsManager.h"

namespace vs::skill_rates {

/// Speed factor of the car and the cargadores; picks the miners' fast animations.
[[nodiscard]] inline float Speedup() {
    return SkillsManager::instance ? SkillsManager::instance->SpeedupPromoteRate() : 1.0f;
}
/// Factor on each delivery into the wallet.
[[nodiscard]] inline float IncomeUp() {
    return SkillsManager::instance ? SkillsManager::instance->IncomeUpRate() : 1.0f;
}
/// Whether the land works by itself.
[[nodiscard]] inline bool Autowork() {
    return SkillsManager::instance && SkillsManager::instance->AutoworkMode();
}

}  // namespace vs::skill_rates
