#pragma once
// A cargador of the warehouse: walks from the warehouse to the elevator's
// house, takes up to its capacity, walks back and pays the load into the
// wallet, with a floating label that shows the amount and the income factor.
// Walking forward is towards smaller x, walking back towards larger x.

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "production/CloneableWorker.h"

namespace vs {

class Animator;
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
class Text;
class WareHouse;

class CargadorController : public CloneableWorker {
public:
    enum class State { IDLE = 0, WAITING = 1, WALKING_FORWARD = 2, WALKING_BACK = 3, LOADING = 4, UNLOADING = 5 };

    /// Label over the cargador showing its load.
    Ref<Text> m_CashText;
    /// x of the warehouse end and of the elevator end of the walk.
    Ref<GameObject> m_StartPoint;
    Ref<GameObject> m_EndPoint;
    /// The speed-up factor last applied.
    float m_Speedup = 1.0f;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<CargadorController>(CloneableWorker::SceneFields(),
                                            field::Required("m_CashText", &CargadorController::m_CashText),
                                            field::Required("m_StartPoint", &CargadorController::m_StartPoint),
                                            field::Required("m_EndPoint", &CargadorController::m_EndPoint),
                                            field::Kept("m_Speedup", &CargadorController::m_Speedup));
    }

    /// The warehouse model, found on first use through the spawner; nullptr once
    /// the warehouse (its owner) is gone.
    [[nodiscard]] WareHouse* Model();
    [[nodiscard]] double Current() const { return m_Current; }
    /// Sets the load and refreshes the label.
    void SetCurrent(double value);
    [[nodiscard]] State CurState() const { return m_State; }
    void SetCurState(State value) { SetState(value); }
    [[nodiscard]] float StartX() const { return m_StartX; }
    [[nodiscard]] float EndX() const { return m_EndX; }

    /// Enters `value`; nothing happens when it is the current state, unless forced.
    void SetState(State value, bool forceReset = false);
    /// Shows `cash` in the label; hides the label at 0.
    void SetCash(double cash);
    /// Raises this cargador's picture by 2 in drawing order, its load just below.
    void FixSortingLayer();
    /// Starts a trip if idle and shown.
    void OnAwake() override;
    /// Loading is done: walk back with the load.
    void OnLoadFinish();
    /// Back at the warehouse: pay, then (automatic) start again.
    void BackToIdle();
    /// Pays the load into the wallet with a floating label, then saves the game.
    void AddCashToBank();
    /// `a` without decimals when whole, else with one decimal.
    [[nodiscard]] static std::string Format(double a);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowFloatingLabel();

    Ref<WareHouse> m_Model;
    double m_Current = 0.0;
    State m_State = State::IDLE;
    Ref<SpriteRenderer> m_Sprite;
    Ref<Animator> m_Animator;
    Ref<Rigidbody2D> m_Body;
    Ref<AudioSource> m_AudioSource;
    Ref<SpriteRenderer> m_Batteries;
    float m_StartX = 0.0f;
    float m_EndX = 0.0f;
};

}  // namespace vs
