#pragma once
// A miner of one shaft. It works in cycles: runs for the shaft's cycle time,
// adds one miner's output to the shaft's stock, rests a random while and, if
// automatic, starts again.

#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "production/CloneableWorker.h"

namespace vs {

class Animator;
class Shaft;
class ShaftController;

class MinerController : public CloneableWorker {
public:
    enum class State { IDLE = 0, WAITING = 1, WORKING = 2, BOOSTING = 3 };

    /// The shaft's machinery animation, shared by the shaft's miners (scene value).
    Ref<Animator> m_ShaftAnimator;
    /// The speed-up factor last applied to the animations.
    float m_Speedup = 1.0f;
    /// The shaft that spawned this miner (found at set-up).
    Ref<ShaftController> m_ShaftController;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<MinerController>(CloneableWorker::SceneFields(),
                                         field::Required("m_ShaftAnimator", &MinerController::m_ShaftAnimator),
                                         field::Kept("m_Speedup", &MinerController::m_Speedup),
                                         field::Kept("m_ShaftController", &MinerController::m_ShaftController));
    }

    [[nodiscard]] State state() const { return m_State; }
    /// The shaft's model, or nullptr before the shaft has set up.
    [[nodiscard]] Shaft* Model() const;
    /// The miner's animation component has been found.
    [[nodiscard]] bool Initialized() const { return static_cast<bool>(m_Animator); }

    /// Enters `value`; nothing happens when it is the current state, unless forced.
    void SetState(State value, bool forceReset = false);
    /// Begins a work cycle if idle; manual starts are staggered across the shaft's miners.
    void OnAwake() override;
    /// Ends a work cycle: the output goes into the shaft's stock.
    void BackToIdle();

    void Start() override;
    void Update() override;

private:
    void BeginCycle();
    void PlayAtRandomTime(const char* stateName);
    void CountMoving(bool working);

    Ref<Animator> m_Animator;
    State m_State = State::IDLE;
    // Whether this miner is counted in the shaft animation's "Moving": the count
    // is the number of working miners, so it never drifts below zero when an
    // idle miner is re-entered for a speed-up change.
    bool m_CountedMoving = false;
};

}  // namespace vs
