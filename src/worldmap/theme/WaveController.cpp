#include "worldmap/theme/WaveController.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace vs {
namespace {

/// The waves' own chance: scenery must not draw from the game's random sequence,
/// or a seeded run would play differently with more or fewer waves on screen.
float WavePhase() {
    static std::minstd_rand generator(1u);
    // The float distribution may round up to 1 itself; 1 would be the next pass's start.
    return std::min(std::uniform_real_distribution<float>(0.0f, 1.0f)(generator), std::nextafter(1.0f, 0.0f));
}

}  // namespace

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
    animator->Play(animator->GetCurrentStateName(), 0, WavePhase());
}

}  // namespace vs
