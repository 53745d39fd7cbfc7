#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "production/ShaftController.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/stage/StageBuilder.h"
#include "scenes/stage/StageLayout.h"
#include "upgrades/ButtonBoostLevel.h"
#include "upgrades/ButtonNewShaft.h"
#include "worldmap/TopMostController.h"

namespace vs {

namespace {

using L = StageLayout;

/// Where the automation buttons sit, from their unit's level button slot.
constexpr Vector2 kElevatorAutomationOffset = L::kElevatorAutomationSlot - L::kElevatorButtonSlot;
constexpr Vector2 kWareHouseAutomationOffset = L::kWareHouseAutomationSlot - L::kWareHouseButtonSlot;

/// A level button in the shaft's "LevelButton" marker (or where the layout puts it).
void AttachShaftButton(ShaftController& shaft) {
    GameObject* slot = shaft.gameObject().Find("LevelButton");
    GameObject& host = slot ? *slot : shaft.gameObject();
    ButtonBoostLevel& level = AddLevelButton(host, slot ? Vector2{} : L::kLevelButtonPosition, nullptr, true);
    shaft.m_ButtonBoostLevel = UnitRef<ILevelButton>(&level);
}

}  // namespace

void AttachStageButtons(const StageRefs& stage, GameManager& gm, const MenuObjects& menus) {
    // The first shaft and the template every later shaft is cloned from.
    for (GameObject* shaftObject : {stage.firstShaft, stage.shaftTemplate}) {
        if (ShaftController* shaft = shaftObject ? shaftObject->GetComponent<ShaftController>() : nullptr) {
            AttachShaftButton(*shaft);
        }
    }
    if (stage.elevator && stage.elevatorButtonSlot) {
        AttachElevatorButtons(*stage.elevator, *stage.elevatorButtonSlot, menus.elevatorMenu, {},
                              kElevatorAutomationOffset);
    } else {
        log::Warning("MENUS", "no elevator or no place for its buttons");
    }
    if (stage.wareHouse && stage.wareHouseButtonSlot) {
        AttachWareHouseButtons(*stage.wareHouse, *stage.wareHouseButtonSlot, menus.wareHouseMenu, {},
                               kWareHouseAutomationOffset);
    } else {
        log::Warning("MENUS", "no warehouse or no place for its buttons");
    }
    if (stage.extentPoint) {
        ButtonNewShaft* diamonds = nullptr;
        ButtonNewShaft& cash = AddNewShaftSign(*stage.extentPoint, L::kSignPosition, &diamonds);
        gm.m_NewShaftButton = cash.m_Button;
        // The extent point is the top of the building: it takes the sign away with the last shaft.
        auto& top = stage.extentPoint->AddComponent<TopMostController>();
        top.m_NewShaftButtons = {&cash.gameObject(), &diamonds->gameObject()};
    } else {
        log::Warning("MENUS", "no extent point for the new-shaft sign");
    }
}

}  // namespace vs
