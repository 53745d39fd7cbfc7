#pragma once
// The elevator car: rides up the building, stops at every shaft with stock,
// loads what fits, turns back at the top shaft or when full, and empties its
// load into the house at the foot of the building, from where the cargadores
// take it. Trigger areas in the scene tell it where a shaft, the top and the
// bottom are.

#include <memory>
#include <vector>

#include "core/game/StageHooks.h"
#include "core/game/UnitRef.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/InstanceView.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "production/Touchable.h"
#include "production/UnitButtons.h"
#include "production/model/Elevator.h"

namespace vs {

class AudioSource;
class BatteryAnimation;
class Rigidbody2D;
class ShaftController;
class Text;

class ElevatorCarController : public Touchable, public IElevatorUnit {
public:
    enum class State { IDLE = 0, MOVING_UP = 1, MOVING_DOWN = 2, LOADING = 3, UNLOADING = 4 };

    /// The car registered as the stage's elevator unit (StageUnits), or nullptr.
    [[nodiscard]] static ElevatorCarController* Registered() {
        return dynamic_cast<ElevatorCarController*>(StageUnits::elevator.component());
    }
    /// The stage's car; empty between stages (read from the stage's unit registry).
    static constexpr InstanceView<ElevatorCarController, &ElevatorCarController::Registered> Instance{};

    /// The elevator's level button.
    UnitRef<ILevelButton> m_ButtonBoostLevel;
    /// Label on the car showing its load.
    Ref<Text> m_CashForCarText;
    /// Label at the house showing what waits there.
    Ref<Text> m_CashForHouseText;
    /// Fill pictures: 0 a little, 1 more, 2 nearly full; at most one shows.
    std::vector<Ref<GameObject>> m_Batteries;
    /// Played on arrival at the bottom and when loading starts.
    AudioClipPtr m_AudioDing;
    AudioClipPtr m_Electronic;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<ElevatorCarController>(
            Touchable::SceneFields(),
            // None in a stage built without the menus.
            field::Optional("m_ButtonBoostLevel", &ElevatorCarController::m_ButtonBoostLevel),
            field::Required("m_CashForCarText", &ElevatorCarController::m_CashForCarText),
            field::Required("m_CashForHouseText", &ElevatorCarController::m_CashForHouseText),
            field::Required("m_Batteries", &ElevatorCarController::m_Batteries),
            // The main scene gives them; the car rides silently without.
            field::Optional("m_AudioDing", &ElevatorCarController::m_AudioDing),
            field::Optional("m_Electronic", &ElevatorCarController::m_Electronic));
    }

    /// The elevator's model, owned here (nullptr before set-up).
    [[nodiscard]] Elevator* Model() const { return m_Model.get(); }
    [[nodiscard]] State CurState() const { return m_State; }
    /// Setting IDLE on an automatic car sends it up again instead.
    void SetCurState(State value);
    /// What cargadores have taken from the house and are still loading.
    [[nodiscard]] double LoadingCash() const { return m_LoadingCash; }
    /// The shaft where the car last stopped.
    [[nodiscard]] ShaftController* CurrentShaft() const { return m_CurrentShaft.Get(); }

    /// Refreshes both labels and starts the warehouse when the house holds anything.
    void UpdateCash();
    /// Empties the car label when the car is empty, the house label when nothing waits or loads.
    void HideCashForCar();
    /// A cargador takes up to `amount` from the house; returns what it took.
    double LoadCash(double amount);
    /// A cargador finished loading `amount`.
    void LoadFinish(double amount);
    /// Leaves the shaft being loaded: up again, or down at the top or when full.
    void Resume();

    void OnTouched() override;
    [[nodiscard]] GameObject* GetGuideTarget() override { return &gameObject(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    // IElevatorUnit
    [[nodiscard]] int ElevatorLevel() const override { return m_Model ? m_Model->level : 0; }
    [[nodiscard]] double ElevatorSpeed() const override { return m_Model ? m_Model->speed() : 0.0; }

private:
    void HideAllBatteries();
    void ShowBatteryForLoad();
    void ArriveAtBottom();
    void ArriveAtShaft(ShaftController& shaft);

    std::unique_ptr<Elevator> m_Model;
    State m_State = State::IDLE;
    Ref<AudioSource> m_AudioSource;
    Ref<Rigidbody2D> m_Body;
    Ref<BatteryAnimation> m_Battery;
    Ref<ShaftController> m_CurrentShaft;
    double m_LoadingCash = 0.0;
    // A second car of the same scene stays inert.
    bool m_Duplicate = false;
};

}  // namespace vs
