/*
 * Turns a hotkey into an action on the running scene and reports whether it took effect. Handle
 * picks the action, and the helpers find their target afresh on each press, through singletons,
 * the camera or a scene search. Nothing is remembered between presses, and a missing target gives
 * false.
 */
#include "scenes/common/Hotkeys.h"

#include "core/game/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "production/ElevatorCarController.h"
#include "production/ShaftController.h"
#include "production/TouchEventMonitor.h"
#include "production/Touchable.h"
#include "production/WareHouseController.h"
#include "scenes/StageView.h"
#include "ui/menu/MenuController.h"
#include "ui/settings/ConfigMenuController.h"
#include "upgrades/BoostMenuController.h"
#include "upgrades/ButtonBoostLevel.h"
#include "worldmap/sidepanel/SidePanel.h"

namespace vs::hotkeys {
namespace {

/// Presses `button` as a click would: only while it is shown and takes presses.
bool Press(Button* button) {
    // Callers may pass nullptr. The checks run left to right, so Button::Press is reached only on
    // an active button, and its own result becomes the answer.
    return button && button->gameObject().activeInHierarchy() && button->Press();
}

/// The world map's side panel while it is open, or nullptr.
SidePanel* OpenSidePanel() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    for (SidePanel* drawer : engine->ActiveScene().FindObjectsOfType<SidePanel>(false)) {
        // Only a fully EXPANDED panel counts; in any other state Back goes on to the settings
        // menu.
        if (drawer->state() == SidePanel::State::EXPANDED) return drawer;
    }
    return nullptr;
}

// Each branch returns, so one press undoes one layer at most: a menu first, then the side panel,
// and settings only when neither is open.
bool Back() {
    if (MenuController::Current.Get() || !MenuController::StackStyles().empty()) {
        MenuController::DismissTopMenu();
        return true;
    }
    // The open side panel is the top thing on the map: it slides shut first.
    if (SidePanel* drawer = OpenSidePanel()) {
        drawer->Collapse();
        return true;
    }
    if (ConfigMenuController* settings = ConfigMenuController::instance.Get()) {
        settings->Show();
        return true;
    }
    return false;
}

/// The level button of the unit whose tap area holds `pointer`, or nullptr.
ButtonBoostLevel* LevelButtonUnder(Vector2 pointer) {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    // The pointer is in screen pixels while tap areas are looked up in scene units, hence the
    // conversion; only x and y are used.
    const Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    Touchable* unit = TouchEventMonitor::TouchableAt(world.xy());
    if (!unit) return nullptr;
    GameObject& object = unit->gameObject();
    UnitRef<ILevelButton> level;
    // The tap area may sit on a child of the unit, so the controller is searched for among the
    // parents. The first kind found wins.
    if (auto* shaft = object.GetComponentInParent<ShaftController>()) {
        level = shaft->m_ButtonBoostLevel;
    } else if (auto* car = object.GetComponentInParent<ElevatorCarController>()) {
        level = car->m_ButtonBoostLevel;
    } else if (auto* house = object.GetComponentInParent<WareHouseController>()) {
        level = house->m_ButtonBoostLevel;
    }
    // The reference holds an interface, so the cast gives nullptr when the component behind it is
    // not a ButtonBoostLevel.
    return dynamic_cast<ButtonBoostLevel*>(level.component());
}

bool SetSwitch(float position) {
    // Any other open menu fails this cast, which leaves the slider null and the key unused.
    auto* menu = dynamic_cast<BoostMenuController*>(MenuController::Current.Get());
    Slider* slider = menu ? menu->m_Switch.Get() : nullptr;
    if (!slider || !slider->gameObject().activeInHierarchy() || !slider->interactable()) return false;
    // Returns true even if the slider already stood at this position.
    slider->SetValue(position);
    return true;
}

}  // namespace

bool Handle(HotKey key, Vector2 pointer) {
    switch (key) {
        case HotKey::Back: return Back();
        case HotKey::WorldMap: {
            GameManager* gm = GameManager::Instance.Get();
            return gm && Press(gm->m_WorldMapButton.Get());
        }
        case HotKey::BoostUnderPointer: {
            // Only on the stage itself: a menu in the way takes the key as it takes a tap.
            if (MenuController::Current.Get() || !MenuController::StackStyles().empty()) return false;
            ButtonBoostLevel* level = LevelButtonUnder(pointer);
            return level && Press(level->m_Button.Get());
        }
        case HotKey::SwitchOne: return SetSwitch(0.0f);
        case HotKey::SwitchTen: return SetSwitch(0.5f);
        case HotKey::SwitchMax: return SetSwitch(1.0f);
        case HotKey::JumpTop:
        case HotKey::JumpBottom: {
            GameManager* gm = GameManager::Instance.Get();
            const bool menuOpen = MenuController::Current.Get() || !MenuController::StackStyles().empty();
            // The stage also stays put while the world map is open. JumpStage can still answer
            // false, for instance when scrolling is locked.
            if (menuOpen || !gm || gm->IsWorldMapOpened()) return false;
            return JumpStage(key == HotKey::JumpTop);
        }
    }
    // Every case above returns, so only a key without a case gets here.
    return false;
}

}  // namespace vs::hotkeys
