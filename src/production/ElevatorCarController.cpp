/*
 * Drives the elevator car as a state machine. Trigger areas and the end of loading change the
 * state, and FixedUpdate turns the state into a velocity. Cash moves from a shaft's stock into the
 * car, then into the house, where cargadores take it with LoadCash and report back with
 * LoadFinish. The model is created in Start, so methods that can run earlier check for it first.
 */
#include "production/ElevatorCarController.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/util/CashUtil.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "production/BatteryAnimation.h"
#include "production/ShaftController.h"
#include "production/SkillRates.h"
#include "production/WareHouseController.h"

namespace vs {

void ElevatorCarController::Awake() {
    if (Instance && Instance.Get() != this) {
        m_Duplicate = true;
        for (SpriteRenderer* picture : gameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
            // The search also returns a picture on the car's own object; only those on child
            // objects are switched off here.
            if (&picture->gameObject() != &gameObject()) {
                picture->SetEnabled(false);
            }
        }
        SetEnabled(false);
        return;
    }
    StageUnits::elevator.Reset(this);
}

void ElevatorCarController::Start() {
    if (m_Duplicate) {
        return;
    }
    Touchable::Start();
    if (Automatic()) {
        // The car may already be MOVING_UP here, before the model exists; FixedUpdate and the
        // trigger handler do nothing until it does.
        OnTouched();
    } else {
        m_State = State::IDLE;
    }
    m_Body = GetComponent<Rigidbody2D>();
    m_AudioSource = GetComponent<AudioSource>();
    m_Model = Elevator::Create();
    if (ILevelButton* button = m_ButtonBoostLevel.Get()) {
        button->SetUnitModel(m_Model.get());
    }
    if (GameManager::Instance) {
        Listen(GameManager::Instance->OnBackup, [this] { m_Model->Backup(); });
    }
    UpdateCash();
    if (IsGuidingMode()) {
        SetUnitButtonActive(m_ButtonBoostLevel, false);
        if (m_FloatingArrow) m_FloatingArrow->SetActive(false);
        SetEnabled(false);
    }
    InitAutomatic();
}

void ElevatorCarController::OnEnable() {
    if (m_Duplicate) {
        return;
    }
    // Without a model, as when enabled before Start, only the pictures are hidden. A later
    // enabling, such as after guiding mode switched the car off, brings back the button and the
    // guide.
    if (m_Model) {
        SetUnitButtonActive(m_ButtonBoostLevel, true);
        ShowGuide();
    }
    HideAllBatteries();
}

void ElevatorCarController::LateUpdate() {
    // Checked every frame so that autowork starting in mid-stage is noticed; once the car is
    // automatic the check fails at its first term.
    if (!Automatic() && !IsGuidingMode() && skill_rates::Autowork()) {
        InitAutomatic();
    }
}

void ElevatorCarController::FixedUpdate() {
    if (!m_Body || !m_Model) {
        return;
    }
    const float speed = m_Model->movingSpeed * Speedup();
    switch (m_State) {
        case State::MOVING_UP: m_Body->SetVelocity({0.0f, speed}); break;
        case State::MOVING_DOWN: m_Body->SetVelocity({0.0f, -speed}); break;
        // A body keeps its last velocity, so a car that is idle or loading has to be stopped
        // explicitly.
        default: m_Body->SetVelocity({0.0f, 0.0f}); break;
    }
}

void ElevatorCarController::SetCurState(State value) {
    if (value == State::IDLE && Automatic()) {
        // An automatic car never rests: it goes up again.
        m_State = State::IDLE;
        // OnTouched starts only from IDLE, which is why the state is set first. A disabled car
        // stays IDLE.
        OnTouched();
        return;
    }
    m_State = value;
}

void ElevatorCarController::OnTouched() {
    if (m_State == State::IDLE && enabled() && !m_Duplicate) {
        m_State = State::MOVING_UP;
    }
}

void ElevatorCarController::OnTriggerEnter2D(Collider2D& other) {
    if (m_Duplicate || !m_Model) {
        return;
    }
    const std::string& areaTag = other.gameObject().tag();
    if (areaTag == "ElevatorTop") {
        SetCurState(State::MOVING_DOWN);
    } else if (areaTag == "ElevatorBottom") {
        // Counts only on the way down, so a car that touches this area while rising or idle does
        // not unload.
        if (m_State == State::MOVING_DOWN) ArriveAtBottom();
    } else if (areaTag == "Shaft") {
        if (m_State != State::MOVING_UP || m_Model->IsFull()) return;
        if (ShaftController* shaft = other.gameObject().GetComponentInParent<ShaftController>()) {
            ArriveAtShaft(*shaft);
        }
    }
}

void ElevatorCarController::ArriveAtBottom() {
    // The ding tells of a delivery: an empty ride (an automatic car passes every
    // few seconds) arrives quietly.
    if (GameManager::Instance && m_AudioSource && m_Model->current > 0.0) {
        GameManager::Instance->PlayAudioSource(m_AudioSource.Get(), m_AudioDing, 1.0f);
    }
    SetCurState(Automatic() ? State::MOVING_UP : State::IDLE);
    // Added rather than assigned, since earlier deliveries may still wait in the house. The sound
    // test above needs the load before it is cleared, and UpdateCash must come after the transfer
    // to show the new sums and enable the warehouse.
    m_Model->cashInHouse += m_Model->current;
    m_Model->current = 0.0;
    HideAllBatteries();
    UpdateCash();
}

void ElevatorCarController::ArriveAtShaft(ShaftController& shaft) {
    m_CurrentShaft = &shaft;
    Shaft* stock = shaft.Model();
    if (!stock || stock->current == 0.0) {
        // An empty shaft is passed without a stop, but Resume still has to choose the direction,
        // because this may be the top shaft.
        Resume();
        return;
    }
    // From a factor of 2 the car is put exactly on the shaft's anchor; below that it loads where
    // the trigger met it.
    if (Speedup() >= 2.0f && shaft.m_Anchor) {
        const Vector3 anchor = shaft.m_Anchor->transform.position();
        // A teleport: the body follows its object at the next step.
        transform().SetPosition(anchor);
    }
    SetCurState(State::LOADING);
    m_Battery = shaft.m_Battery;
    if (m_Battery) {
        m_Battery->Play();
    }
    if (GameManager::Instance && m_AudioSource) {
        GameManager::Instance->PlayAudioSource(m_AudioSource.Get(), m_Electronic, 1.0f);
    }
    // Takes the stock or the free room, whichever is less. With capacity 100, load 70 and stock
    // 50, it takes 30, leaving 20 in the shaft; at a loading speed of 10 the car then waits 3
    // seconds. The cash moves at once, while the labels follow in Resume. A loading speed of 0
    // gives no wait instead of a division by zero.
    const double amount = std::clamp(stock->current, 0.0, m_Model->capacity - m_Model->current);
    m_Model->current += amount;
    stock->current -= amount;
    const double seconds = m_Model->loadingSpeed > 0.0 ? amount / m_Model->loadingSpeed : 0.0;
    Invoke("Resume", static_cast<float>(seconds), [this] { Resume(); });
}

void ElevatorCarController::Resume() {
    if (m_Battery) {
        m_Battery->Stop();
        // Forgotten after stopping, so that a later Resume at an empty shaft does not stop the
        // same animation and sound again.
        m_Battery.Reset();
        if (m_AudioSource) m_AudioSource->Stop();
    }
    const bool top = m_CurrentShaft && m_CurrentShaft->IsTop();
    SetCurState(top || m_Model->IsFull() ? State::MOVING_DOWN : State::MOVING_UP);
    ShowBatteryForLoad();
    if (m_CurrentShaft) {
        m_CurrentShaft->UpdateCash();
    }
    UpdateCash();
}

void ElevatorCarController::HideAllBatteries() {
    for (const auto& picture : m_Batteries) {
        if (picture) picture->SetActive(false);
    }
}

void ElevatorCarController::ShowBatteryForLoad() {
    HideAllBatteries();
    const double current = m_Model->current;
    const double capacity = m_Model->capacity;
    // Only a car with a load shows a picture (an empty car of capacity 0 is still empty).
    int index = -1;
    if (current > 0) {
        // With capacity 100, a load of 95 shows picture 2, 50 shows picture 1 and 5 shows picture
        // 0.
        index = current >= capacity * 0.9f ? 2 : (current >= capacity * 0.1f ? 1 : 0);
    }
    if (index >= 0 && index < static_cast<int>(m_Batteries.size()) && m_Batteries[index]) {
        m_Batteries[index]->SetActive(true);
    }
}

void ElevatorCarController::UpdateCash() {
    if (!m_Model) {
        return;
    }
    if (m_CashForCarText) m_CashForCarText->text = CashUtil::CashToString(m_Model->current);
    // Cash being loaded still counts as in the house, so this label drops when a cargador
    // finishes, not when it starts.
    if (m_CashForHouseText) m_CashForHouseText->text = CashUtil::CashToString(m_Model->cashInHouse + m_LoadingCash);
    // Has to follow the two assignments, as it clears the text they wrote for a zero amount.
    HideCashForCar();
    if (m_Model->cashInHouse > 0 && WareHouseController::Instance) {
        WareHouseController::Instance->SetEnabled(true);
    }
}

void ElevatorCarController::HideCashForCar() {
    if (!m_Model) {
        return;
    }
    if (m_Model->current <= 0 && m_CashForCarText) {
        m_CashForCarText->text.clear();
    }
    if (m_Model->cashInHouse == 0 && m_LoadingCash == 0 && m_CashForHouseText) {
        m_CashForHouseText->text.clear();
    }
}

double ElevatorCarController::LoadCash(double amount) {
    if (!m_Model) {
        return 0.0;
    }
    if (m_Model->cashInHouse <= 0) {
        m_Model->cashInHouse = 0.0;
        return 0.0;
    }
    // Never more than the house holds and never negative: asking for 50 when 30 wait returns 30.
    // That amount moves to m_LoadingCash until LoadFinish is called with it.
    const double taken = std::min(std::max(amount, 0.0), m_Model->cashInHouse);
    m_Model->cashInHouse -= taken;
    m_LoadingCash += taken;
    return taken;
}

void ElevatorCarController::LoadFinish(double amount) {
    // The sum is shared by all cargadores: with 30 and 20 being loaded, finishing the 30 leaves
    // 20. It cannot fall below 0.
    m_LoadingCash = amount >= m_LoadingCash ? 0.0 : m_LoadingCash - amount;
    UpdateCash();
}

void ElevatorCarController::OnDestroy() {
    if (m_Model && !m_Duplicate) {
        m_Model->Backup();
    }
}

}  // namespace vs
