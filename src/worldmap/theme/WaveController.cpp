#include "worldmap/theme/WaveController.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"

namespace vs {

void WaveController::Start() {
    m_Animator = GetComponent<Animator>();
    RestartAtRandomTime();
}

void WaveController::OnEnable() {
    RestartAtRandomTime();
}

void WaveController::RestartAtRandomTime() {
    Animator* animator = m_Animator.Get();
    if (!animator || animator->GetCurrentStateName().empty()) {
        return;
    }
    // [0, 1): a time of 1 would be the start of the next pass again.
    const float time = Random::value() * 0.999f;
    animator->Play(animator->GetCurrentStateName(), 0, time);
}

}  // namespace vs
