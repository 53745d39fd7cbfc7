#include "production/Automaticable.h"

#include "core/game/GameManager.h"
#include "production/SkillRates.h"

namespace vs {

bool Automaticable::IsGuidingMode() {
    return GameManager::Instance && GameManager::Instance->IsGuidingMode();
}

void Automaticable::InitAutomatic() {
    if (!IsGuidingMode() && skill_rates::Autowork()) {
        SetAutomatic(true);
    }
    // One subscription whatever the number of calls: the units ask again every
    // frame until they are automatic.
    if (Event<>* enabled = Seams::Get().skills->AutoWorkEnabled()) {
        m_AutoWorkSubscription = enabled->Subscribe([this] {
            if (!IsDestroying()) SetAutomatic(true);
        });
    }
}

}  // namespace vs
