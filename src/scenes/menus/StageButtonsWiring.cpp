#include <vector>

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "production/ElevatorCarController.h"
#include "production/ShaftController.h"
#include "production/WareHouseController.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/stage/StageLayout.h"
#include "upgrades/ButtonBoostLevel.h"
#include "upgrades/ButtonNewShaft.h"

namespace vs {

namespace {

/// Where the automation button sits beside a unit's level button (world units).
constexpr Vector2 kAutomationOffset{-1.4f, 0.0f};
/// The build sign's place above the highest shaft, in the extent point's frame.
constexpr Vector2 kSignPosition{StageLayout::kWidth * 0.5f, 0.05f};

GameObject* FindInScene(const Scene& scene, std::string_view name) {
    std::vector<GameObject*> open;
    for (const auto& root : scene.roots()) open.push_back(root.get());
    while (!open.empty()) {
        GameObject* object = open.back();
        open.pop_back();
        if (object->name == name) return object;
        for (const auto& child : object->children()) open.push_back(child.get());
    }
    return nullptr;
}

}  // namespace

void AttachStageButtons(Scene& scene, const MenuObjects& menus) {
    for (ShaftController* shaft : scene.FindObjectsOfType<ShaftController>(true)) {
        GameObject* slot = shaft->gameObject().Find("LevelButton");
        GameObject& host = slot ? *slot : shaft->gameObject();
        ButtonBoostLevel& level = AddLevelButton(host, slot ? Vector2{} : StageLayout::kLevelButtonPosition, nullptr, true);
        shaft->m_ButtonBoostLevel = UnitRef<ILevelButton>(&level);
    }
    GameObject* elevatorSlot = FindInScene(scene, "ElevatorLevelButton");
    GameObject* wareHouseSlot = FindInScene(scene, "WareHouseLevelButton");
    auto cars = scene.FindObjectsOfType<ElevatorCarController>(true);
    auto houses = scene.FindObjectsOfType<WareHouseController>(true);
    if (!cars.empty() && elevatorSlot) {
        AttachElevatorButtons(*cars.front(), *elevatorSlot, menus.elevatorMenu, {}, kAutomationOffset);
    } else {
        log::Warning("MENUS", "no elevator or no place for its buttons");
    }
    if (!houses.empty() && wareHouseSlot) {
        AttachWareHouseButtons(*houses.front(), *wareHouseSlot, menus.wareHouseMenu, {}, kAutomationOffset);
    } else {
        log::Warning("MENUS", "no warehouse or no place for its buttons");
    }
    auto managers = scene.FindObjectsOfType<GameManager>(true);
    GameObject* extent = managers.empty() ? nullptr : managers.front()->m_ExtentPoint.Get();
    if (extent) {
        ButtonNewShaft& cash = AddNewShaftSign(*extent, kSignPosition);
        managers.front()->m_NewShaftButton = cash.m_Button;
    } else {
        log::Warning("MENUS", "no extent point for the new-shaft sign");
    }
}

}  // namespace vs
