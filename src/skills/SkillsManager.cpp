#include "skills/SkillsManager.h"

namespace vs {

void SkillsManager::Init() {
    if (instance) {
        return;
    }
    instance = this;
}

float SkillsManager::SpeedupPromoteRate() const { return 1.0f; }
float SkillsManager::IncomeUpRate() const { return 1.0f; }
float SkillsManager::CostDownRate() const { return 1.0f; }
float SkillsManager::WatchAdsPromoteRate() const { return 1.0f; }

void SkillsManager::OnDestroy() {
    if (instance.Get() == this) {
        instance.Reset();
    }
}

}  // namespace vs
