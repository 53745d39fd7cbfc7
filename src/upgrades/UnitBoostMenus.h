#pragma once
// The three boost menus, one per kind of unit; each fills the figure rows of
// its unit (the value now and the gain of the purchase).

#include "platform/engine/InstanceView.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "upgrades/BoostMenuController.h"

namespace vs {

class ShaftBoostMenu : public BoostMenuController {
public:
    /// The newest shaft menu that woke, while it lives.
    [[nodiscard]] static ShaftBoostMenu* Live() { return s_Live.Get(); }
    /// The shaft menu of the running scene; every shaft's level button opens it.
    /// Only a waking shaft menu sets it.
    static constexpr InstanceView<ShaftBoostMenu, &ShaftBoostMenu::Live> instance{};

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() { return FieldsOf<ShaftBoostMenu>(BoostMenuController::SceneFields()); }

    /// Rows: total extraction /s, miners, load per miner, mining speed /s.
    void UpdateUI() override;
    /// The base title, then "{1}" = the shaft's number.
    void SetTitle() override;
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Ref<ShaftBoostMenu> s_Live;
};

class ElevatorBoostMenu : public BoostMenuController {
public:
    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() { return FieldsOf<ElevatorBoostMenu>(BoostMenuController::SceneFields()); }

    /// Rows: transportation /s, load capacity, loading speed /s, moving speed.
    void UpdateUI() override;
};

class WareHouseBoostMenu : public BoostMenuController {
public:
    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() { return FieldsOf<WareHouseBoostMenu>(BoostMenuController::SceneFields()); }

    /// Rows: transportation /s, cargadores, load per cargador, loading speed /s, walking speed.
    void UpdateUI() override;
};

}  // namespace vs
