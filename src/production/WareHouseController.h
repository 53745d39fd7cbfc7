#pragma once
// The warehouse at the foot of the building, where the stage's output becomes
// cash: owns the warehouse model and spawns one to four cargadores as its
// level grows.

#include <memory>

#include "core/game/StageHooks.h"
#include "core/game/UnitRef.h"
#include "platform/engine/InstanceView.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "production/CloneableSpawner.h"
#include "production/UnitButtons.h"
#include "production/model/WareHouse.h"

namespace vs {

class CargadorController;

class WareHouseController : public CloneableSpawner, public IWareHouseUnit {
public:
    /// The warehouse registered as the stage's warehouse unit (StageUnits), or nullptr.
    [[nodiscard]] static WareHouseController* Registered() {
        return dynamic_cast<WareHouseController*>(StageUnits::wareHouse.component());
    }
    /// The stage's warehouse; empty between stages (read from the stage's unit registry).
    static constexpr InstanceView<WareHouseController, &WareHouseController::Registered> Instance{};

    /// The warehouse's level button.
    UnitRef<ILevelButton> m_ButtonBoostLevel;
    /// The template cargador, worker 0.
    Ref<CargadorController> m_Cargador;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<WareHouseController>(
            CloneableSpawner::SceneFields(),
            // None in a stage built without the menus.
            field::Optional("m_ButtonBoostLevel", &WareHouseController::m_ButtonBoostLevel),
            field::Required("m_Cargador", &WareHouseController::m_Cargador));
    }

    /// The warehouse's model, owned here (nullptr before set-up).
    [[nodiscard]] WareHouse* Model() const { return m_Model.get(); }
    [[nodiscard]] bool Initialized() const { return static_cast<bool>(m_Model); }

    [[nodiscard]] CloneableWorker* GetDefaultWorker() override;
    /// Clones the template and raises the template's drawing order, so every
    /// cargador draws on its own level.
    void AddCargador();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // IWareHouseUnit
    [[nodiscard]] int WareHouseLevel() const override { return m_Model ? m_Model->level : 0; }
    [[nodiscard]] int CargadorCount() const override { return m_Model ? m_Model->number : 0; }
    [[nodiscard]] double WareHouseSpeed() const override { return m_Model ? m_Model->speed() : 0.0; }

private:
    void AddCargadoresForLevel();

    std::unique_ptr<WareHouse> m_Model;
    Subscription m_BoostSubscription;
    bool m_Duplicate = false;
};

}  // namespace vs
