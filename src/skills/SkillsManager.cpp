#include "skills/SkillsManager.h"

namespace vs {

void SkillsManager::Awake() {
    m_Install = Seams::Get().skills.Install(*this);
}

void SkillsManager::OnDestroy() {
    m_Install.Reset();
}

float SkillsManager::SpeedupPromoteRate() const { return 1.0f; }
float SkillsManager::IncomeUpRate() const { return 1.0f; }
float SkillsManager::CostDownRate() const { return 1.0f; }
float SkillsManager::WatchAdsPromoteRate() const { return 1.0f; }

}  // namespace vs
