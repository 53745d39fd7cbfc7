#pragma once
// One floor of the stage: owns the shaft's model, shows its number and stock,
// spawns up to three miners as the shaft's level grows and wakes the elevator
// car when there is something to collect.

#include <memory>

#include "core/game/StageHooks.h"
#include "core/game/UnitRef.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "production/CloneableSpawner.h"
#include "production/UnitButtons.h"
#include "production/model/Shaft.h"

namespace vs {

class Text;
class BatteryAnimation;
class MinerController;

class ShaftController : public CloneableSpawner, public IShaftUnit {
public:
    /// The most miners a shaft shows.
    static constexpr int MAX_WORKER_COUNT = 3;

    /// Shows the shaft's number; the number lives in this label.
    Ref<Text> m_ShaftNumberText;
    /// The shaft's level button.
    UnitRef<ILevelButton> m_ButtonBoostLevel;
    /// Shows the shaft's stock in cash notation.
    Ref<Text> m_CashText;
    /// Where the elevator car stops at this shaft when the speed-up is large.
    Ref<GameObject> m_Anchor;
    /// The shaft's battery (found among the children at set-up).
    Ref<BatteryAnimation> m_Battery;
    /// Horizontal spacing of the second and third miner from the first.
    float m_Distance = 1.0f;
    /// The child "crane-body", hidden once the stage has all its shafts.
    Ref<GameObject> m_CraneBody;

    /// A copy (a shaft cloned from the template) gets these, and no model.
    static constexpr auto SceneFields() {
        return FieldsOf<ShaftController>(CloneableSpawner::SceneFields(),
                                         field::Required("m_ShaftNumberText", &ShaftController::m_ShaftNumberText),
                                         // None in a stage built without the menus.
                                         field::Optional("m_ButtonBoostLevel", &ShaftController::m_ButtonBoostLevel),
                                         field::Required("m_CashText", &ShaftController::m_CashText),
                                         field::Required("m_Anchor", &ShaftController::m_Anchor),
                                         field::Kept("m_Battery", &ShaftController::m_Battery),
                                         field::Optional("m_Distance", &ShaftController::m_Distance),
                                         field::Optional("m_CraneBody", &ShaftController::m_CraneBody));
    }

    /// The shaft's model, owned here (none before set-up).
    [[nodiscard]] Shaft* Model() const { return m_Model.get(); }

    /// The number shown by the label (0 when it shows none).
    [[nodiscard]] int m_ShaftNumber() const;
    void SetShaftNumberText(int number);

    /// The first miner among the shaft's children (the template).
    [[nodiscard]] CloneableWorker* GetDefaultWorker() override;
    /// Adds one miner, up to MAX_WORKER_COUNT: the second to the right of the
    /// template, the third to its left.
    void AddMiner();
    /// Hides the crane body once the stage has all its shafts.
    void OnNewShaft();
    /// Shows the stock and wakes the elevator car when there is stock.
    void UpdateCash();
    /// The elevator car turns back here: this is the highest built shaft.
    [[nodiscard]] bool IsTop() const;
    /// A tap on miner `n` touches the shaft.
    void Clicked(int n);

    void Start() override;
    void OnDestroy() override;

    // IShaftUnit
    void SetShaftNumber(int number) override { SetShaftNumberText(number); }
    [[nodiscard]] int ShaftNumber() const override { return m_ShaftNumber(); }
    [[nodiscard]] int ShaftLevel() const override { return m_Model ? m_Model->level : 0; }
    [[nodiscard]] int MinerCount() const override { return m_Model ? m_Model->number : 0; }
    [[nodiscard]] double ShaftSpeed() const override { return m_Model ? m_Model->speed() : 0.0; }

private:
    void AddMinersForLevel();

    std::unique_ptr<Shaft> m_Model;
    Subscription m_BoostSubscription;
};

}  // namespace vs
