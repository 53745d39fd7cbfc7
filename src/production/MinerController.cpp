/*
 * Runs one miner's work cycle as a chain of delayed calls. BeginCycle enters WORKING and schedules
 * BackToIdle after the shaft's cycle time; BackToIdle adds the output to the stock and, for an
 * automatic miner, schedules OnAwake to start again. State changes go through SetState, which
 * picks the animation and keeps this miner's share of the count in the shaft's shared animator.
 */
#include "production/MinerController.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/ui/Canvas.h"
#include "production/AnimationNames.h"
#include "production/ShaftController.h"

namespace vs {

Shaft* MinerController::Model() const {
    if (m_ShaftController) {
        return m_ShaftController->Model();
    }
    // A clone may be asked before its own set-up has looked up its shaft.
    const ShaftController* shaft = m_Spawner ? m_Spawner->GetComponent<ShaftController>() : nullptr;
    return shaft ? shaft->Model() : nullptr;
}

void MinerController::Start() {
    m_Animator = GetComponent<Animator>();
    if (!m_Animator) {
        m_Animator = gameObject().GetComponentInChildren<Animator>(true);
    }
    SetState(State::IDLE);
    // Starting from 1 lets the first Update notice a speed-up already running and re-enter the
    // state with the fast animation.
    m_Speedup = 1.0f;
    if (m_Spawner) {
        m_ShaftController = m_Spawner->GetComponent<ShaftController>();
    }
    for (const auto& child : gameObject().children()) {
        if (child->GetComponent<Canvas>()) {
            child->transform.SetLocalPosition({});
            break;
        }
    }
}

void MinerController::Update() {
    if (m_Speedup != Speedup()) {
        m_Speedup = Speedup();
        // Forced because the state itself is unchanged. A pending BackToIdle keeps its time, so
        // this changes the animation but not the running cycle.
        SetState(m_State, true);
    }
}

void MinerController::PlayAtRandomTime(const char* stateName) {
    if (m_Animator) {
        m_Animator->Play(stateName, -1, Random::value());
    }
}

void MinerController::CountMoving(bool working) {
    // The flag lets each miner add at most one to the shared count: with two miners working,
    // re-entering WORKING on one of them leaves it at 2.
    if (working == m_CountedMoving || !m_ShaftAnimator) {
        return;
    }
    m_CountedMoving = working;
    const int moving = m_ShaftAnimator->GetInteger(anim::kMoving) + (working ? 1 : -1);
    m_ShaftAnimator->SetInteger(anim::kMoving, moving);
    if (working) {
        m_ShaftAnimator->Play(anim::kMoving, -1, Random::value());
    }
}

void MinerController::SetState(State value, bool forceReset) {
    if (value == m_State && !forceReset) {
        return;
    }
    m_State = value;
    const bool fast = Speedup() > 1.0f;
    switch (value) {
        case State::WORKING:
            if (m_Animator) m_Animator->SetInteger(anim::kSpeed, fast ? 2 : 1);
            PlayAtRandomTime(fast ? anim::kFastRun : anim::kRun);
            CountMoving(true);
            break;
        case State::WAITING:
            if (m_Animator) m_Animator->SetInteger(anim::kSpeed, 0);
            PlayAtRandomTime(anim::kIdle);
            CountMoving(false);
            break;
        case State::IDLE:
            if (m_Animator) m_Animator->SetInteger(anim::kSpeed, 0);
            PlayAtRandomTime(fast ? anim::kFastIdle : anim::kIdle);
            CountMoving(false);
            break;
        case State::BOOSTING:
            break;
    }
}

void MinerController::BeginCycle() {
    // A staggered manual start that arrives after an automatic start has
    // already begun this cycle must not schedule a second ending.
    if (m_State != State::IDLE || !Model()) {
        return;
    }
    SetState(State::WORKING);
    Invoke("BackToIdle", Model()->time, [this] { BackToIdle(); });
}

void MinerController::OnAwake() {
    if (m_State != State::IDLE) {
        return;
    }
    if (Automatic() && Initialized()) {
        BeginCycle();
    } else {
        // BeginCycle may run later from this callback, so it checks the state again itself.
        PrepareToWork([this] { BeginCycle(); });
    }
}

void MinerController::BackToIdle() {
    if (Shaft* shaft = Model()) {
        shaft->current += shaft->capability;
    }
    if (m_ShaftController) {
        m_ShaftController->UpdateCash();
    }
    SetState(State::IDLE);
    if (Automatic() && Model()) {
        // A cycle time of 10 gives a rest between 1 and 9, so automatic miners drift out of step.
        const float rest = Random::Range(0.1f, 0.9f) * Model()->time;
        Invoke("OnAwake", rest, [this] { OnAwake(); });
    }
}

}  // namespace vs
