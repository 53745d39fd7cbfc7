/*
 * Moves a carrier between a start point and an end point to its left, bringing cash from the
 * elevator to the bank. OnAwake sends an idle one off, Update notices each arrival by comparing x,
 * and delayed calls to OnLoadFinish and BackToIdle end the stops. SetState changes the state and
 * the looks that go with it, while Update derives the body's velocity from that state on each
 * frame. The load stays in m_Current from the moment it is taken until AddCashToBank clears it.
 */
#include "production/CargadorController.h"

#include <cmath>
#include <cstdio>

#include "core/game/GameManager.h"
#include "core/util/CashUtil.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "production/AnimationNames.h"
#include "production/ElevatorCarController.h"
#include "production/SkillRates.h"
#include "production/WareHouseController.h"

namespace vs {

namespace {
/// The message the floating label's pinning component answers.
constexpr const char* kPinMessage = "SetActive";
}  // namespace

// Finds the warehouse through the spawner and remembers it. While the spawner is missing or of
// another kind the result is null, and the next call tries again.
WareHouse* CargadorController::Model() {
    if (!m_Model) {
        if (const CloneableSpawner* spawner = Spawner()) {
            if (const auto* house = dynamic_cast<const WareHouseController*>(spawner)) {
                m_Model = house->Model();
            }
        }
    }
    return m_Model.Get();
}

void CargadorController::SetCurrent(double value) {
    m_Current = value;
    SetCash(value);
}

void CargadorController::Start() {
    m_Sprite = GetComponent<SpriteRenderer>();
    m_Animator = GetComponent<Animator>();
    m_Body = GetComponent<Rigidbody2D>();
    if (GameObject* load = gameObject().Find("Batteries")) {
        m_Batteries = load->GetComponent<SpriteRenderer>();
        load->SetActive(false);
    }
    m_AudioSource = GetComponent<AudioSource>();
    SetCash(0.0);
    SetState(State::IDLE, true);
    for (Text* label : gameObject().GetComponentsInChildren<Text>(true)) {
        if (label != m_CashText.Get()) {
            Destroy(label->gameObject());
        }
    }
    // The path is measured once, so points moved later are not followed. With m_Offset 1, a start
    // at 5 and an end at -3 give 6 and -3.2; a missing point counts as 0.
    m_StartX = (m_StartPoint ? m_StartPoint->transform.position().x : 0.0f) + m_Offset;
    m_EndX = (m_EndPoint ? m_EndPoint->transform.position().x : 0.0f) - m_Offset / 5.0f;
}

// Setting the current state again does nothing unless forceReset is true, which Update uses to
// pick new clips when the speed-up changes.
void CargadorController::SetState(State value, bool forceReset) {
    if (value == m_State && !forceReset) {
        return;
    }
    m_State = value;
    const bool fast = Speedup() > 1.0f;
    int speed = 0;
    bool mirrored = false;
    switch (value) {
        case State::IDLE:
            if (m_Batteries) m_Batteries->gameObject().SetActive(false);
            break;
        case State::WALKING_FORWARD:
            speed = fast ? 2 : 1;
            break;
        case State::WALKING_BACK:
            speed = fast ? 2 : 1;
            mirrored = true;
            // SetCash only ever hides the label, so this is where a loaded cargador's label
            // becomes visible.
            if (m_CashText) m_CashText->gameObject().SetActive(m_Current > 0);
            break;
        case State::LOADING:
        case State::WAITING:
            break;
        case State::UNLOADING:
            mirrored = true;
            break;
    }
    if (m_Sprite) m_Sprite->flipX = mirrored;
    if (m_Animator) {
        m_Animator->SetInteger(anim::kSpeed, speed);
        if (speed != 0) m_Animator->speed = Speedup();
        const char* clip = speed != 0 ? (fast ? anim::kFast : anim::kRun) : (fast ? anim::kFastIdle : anim::kStop);
        // The random start point keeps cargadors in the same state from moving in step.
        m_Animator->Play(clip, -1, Random::value());
    }
}

void CargadorController::SetCash(double cash) {
    if (!m_CashText) {
        return;
    }
    m_CashText->text = CashUtil::CashToString(cash);
    if (cash == 0) {
        m_CashText->gameObject().SetActive(false);
    }
}

// Looks up both renderers itself if needed, so it also works before Start. The load goes one below
// the body: a body at 5 moves to 7 and its load to 6. Each further call raises both again.
void CargadorController::FixSortingLayer() {
    if (!m_Sprite) {
        m_Sprite = GetComponent<SpriteRenderer>();
    }
    if (!m_Sprite) {
        return;
    }
    m_Sprite->sortingOrder += 2;
    SpriteRenderer* load = m_Batteries.Get();
    if (!load) {
        if (GameObject* child = gameObject().Find("Batteries")) load = child->GetComponent<SpriteRenderer>();
    }
    if (load) {
        load->sortingOrder = m_Sprite->sortingOrder - 1;
    }
}

// Only an idle, active cargador sets off, so a call in the middle of a trip changes nothing.
void CargadorController::OnAwake() {
    if (m_State != State::IDLE || !gameObject().activeInHierarchy()) {
        return;
    }
    PrepareToWork([this] { SetState(State::WALKING_FORWARD); });
}

void CargadorController::Update() {
    // Refreshes the animation only; a loading or resting delay already running keeps its length.
    if (m_Speedup != Speedup()) {
        m_Speedup = Speedup();
        SetState(m_State, true);
    }
    WareHouse* model = Model();
    // Only a walk ends at a point of the path, so a cargador that stands need
    // not know where it is (its place is a walk up its transform chain).
    const bool back = m_State == State::WALKING_BACK;
    const bool forward = m_State == State::WALKING_FORWARD && model;
    if (back || forward) {
        const float x = transform().position().x;
        if (back && x >= m_StartX) {
            // Leaving WALKING_BACK at once keeps the next frame from scheduling a second rest. At
            // a speed-up of 2 the rest lasts 0.1 to 0.25 seconds.
            SetState(State::UNLOADING);
            const float rest = Random::Range(0.2f, 0.5f) / m_Speedup;
            Invoke("BackToIdle", rest, [this] { BackToIdle(); });
        } else if (forward && x < m_StartX && x <= m_EndX) {
            const double taken =
                ElevatorCarController::Instance ? ElevatorCarController::Instance->LoadCash(model->capacity) : 0.0;
            SetCurrent(taken);
            // Loading time follows the cash actually taken, not the capacity: 100 taken at
            // loadingSpeed 20 with a speed-up of 2 needs 2.5 seconds. With nothing taken or a zero
            // rate, the cargador turns back in the same frame.
            const double rate = model->loadingSpeed * static_cast<double>(Speedup());
            const float seconds = rate > 0.0 ? static_cast<float>(m_Current / rate) : 0.0f;
            if (seconds > 0.0f) {
                SetState(State::LOADING);
                Invoke("OnLoadFinish", seconds, [this] { OnLoadFinish(); });
            } else {
                OnLoadFinish();
            }
        }
    }
    if (m_Body) {
        const auto walkSpeed = [model] { return model ? model->movingSpeed * Speedup() : 0.0f; };
        switch (m_State) {
            case State::WALKING_FORWARD: m_Body->SetVelocity({-walkSpeed(), 0.0f}); break;
            case State::WALKING_BACK: m_Body->SetVelocity({walkSpeed(), 0.0f}); break;
            default: m_Body->SetVelocity({0.0f, 0.0f}); break;
        }
    }
}

void CargadorController::OnLoadFinish() {
    if (m_Current > 0 && m_Batteries) {
        m_Batteries->gameObject().SetActive(true);
    }
    SetCash(m_Current);
    if (ElevatorCarController::Instance) {
        ElevatorCarController::Instance->LoadFinish(m_Current);
    }
    SetState(State::WALKING_BACK);
}

// The state must be IDLE again before the next round, since OnAwake ignores a cargador in any
// other state.
void CargadorController::BackToIdle() {
    SetState(State::IDLE);
    AddCashToBank();
    Stop();
}

// Pays the load times the income skill, so 100 at a factor of 2 adds 200. An empty load ends here
// without sound, label or backup.
void CargadorController::AddCashToBank() {
    if (m_Current <= 0) {
        return;
    }
    GameManager* game = GameManager::Instance.Get();
    if (game && m_AudioSource) {
        game->PlayAudioSource(m_AudioSource.Get(), 5.0f, false);
    }
    const double paid = m_Current * static_cast<double>(skill_rates::IncomeUp());
    if (game) {
        game->AddCash(paid);
    }
    // Must come before SetCurrent(0.0), because the floating label copies its text from
    // m_CashText, which that call resets and hides.
    ShowFloatingLabel();
    SetCurrent(0.0);
    if (game) {
        game->Backup(false, false);
    }
}

void CargadorController::ShowFloatingLabel() {
    if (!m_CashText) {
        return;
    }
    GameObject& copy = Instantiate(m_CashText->gameObject(), m_CashText->gameObject().parent());
    const float cashFactor = GameManager::Instance ? GameManager::Instance->m_CashIncFactor() : 1.0f;
    // The two bonuses add up rather than multiply: an income skill of 2 and a cash factor of 1.5
    // give 2.5, shown in front of the amount. At 1 or less the amount stands alone.
    const float factor = skill_rates::IncomeUp() - 1.0f + cashFactor;
    if (Text* label = copy.GetComponent<Text>(); label && factor > 1.0f) {
        label->text = Format(factor) + " \u00d7 " + label->text;
    }
    copy.SendMessage(kPinMessage);
    if (Animator* animation = copy.GetComponent<Animator>()) {
        animation->SetTrigger(anim::kDismiss);
    }
}

std::string CargadorController::Format(double a) {
    char text[64];
    // The test is exact, so 3 prints as "3" and 2.5 as "2.5", while 2.04 still takes the decimal
    // form and prints "2.0".
    const bool whole = a - std::floor(a) <= 0;
    std::snprintf(text, sizeof text, whole ? "%.0f" : "%.1f", a);
    return text;
}

void CargadorController::OnDestroy() {
    m_Current = 0.0;
    SetCash(0.0);
}

}  // namespace vs
