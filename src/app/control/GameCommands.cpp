// The game's own commands: reading the state, tapping units and pressing
// buttons. Taps go through the input system to the stage's tap detector;
// clicks press the real button; nothing here writes game state directly.

#include <cmath>

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/GameState.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiQuery.h"
#include "production/ElevatorCarController.h"
#include "production/ShaftController.h"
#include "production/WareHouseController.h"
#include "core/game/GameManager.h"

namespace vs::control {
namespace {

/// Game time a tap takes: the finger goes down and up, and the tap detector
/// handles it on the next physics step.
constexpr double kTapSeconds = 0.05;

/// The object a `tap` names, or an error text.
GameObject* TapTarget(const Args& args, std::string& error) {
    const auto target = args.String("target", error);
    if (!target) return nullptr;
    if (*target == "elevator") {
        if (auto* car = ElevatorCarController::Instance.Get()) return &car->gameObject();
        error = "there is no elevator on this stage";
        return nullptr;
    }
    if (*target == "warehouse") {
        if (auto* house = WareHouseController::Instance.Get()) return &house->gameObject();
        error = "there is no warehouse on this stage";
        return nullptr;
    }
    if (*target == "shaft") {
        const auto index = args.Integer("index", error);
        if (!index) return nullptr;
        ShaftController* shaft = FindShaft(*index, error);
        return shaft ? &shaft->gameObject() : nullptr;
    }
    error = "\"target\" must be \"shaft\", \"elevator\" or \"warehouse\"";
    return nullptr;
}

/// Where a finger must be lifted to touch `object`: the centre of its tap area.
Vector3 TapPoint(const GameObject& object) {
    if (const auto* collider = object.GetComponent<Collider2D>()) {
        const Vector2 offset = collider->offset();
        return object.transform.TransformPoint({offset.x, offset.y, 0.0f});
    }
    return object.transform.position();
}

Json WidgetJson(const GameObject& object) {
    Json out = {{"path", object.Path()}, {"exists", true}, {"active", object.activeInHierarchy()}};
    if (auto info = ui::Describe(object)) {
        const Json described = ui::ToJson(*info);  // kept alive while we walk it
        for (const auto& [key, value] : described.items()) out[key] = value;
    }
    return out;
}

}  // namespace

void RegisterGameCommands(CommandTable& table, HeadlessSession& session) {
    table.Register("state", "the stage, wallet, units, open menus, last alert, game time and trusted now",
                   [](const Args&) { return Reply::Ok(ReadGameState()); });

    table.Register("tap", "a finger lifted over a unit: `target` shaft (with `index`), elevator or warehouse",
                   [&session](const Args& args) {
                       std::string error;
                       GameObject* target = TapTarget(args, error);
                       if (!target) return Reply::Error(error);
                       InputSystem* input = InputSystem::CurrentOrNull();
                       Camera* camera = Camera::main();
                       if (!input || !camera) return Reply::Error("the stage has no camera or input");
                       const Vector3 screen = camera->WorldToScreenPoint(TapPoint(*target));
                       input->TouchDown(0, {screen.x, screen.y});
                       input->TouchUp(0, {screen.x, screen.y});
                       session.Advance(kTapSeconds);
                       return Reply::Ok();
                   });

    table.Register("click", "presses the button at `path` if it is active and interactable",
                   [&session](const Args& args) {
                       std::string error;
                       const auto path = args.String("path", error);
                       if (!path) return Reply::Error(error);
                       const ui::ClickResult result = ui::Click(session.engine(), *path);
                       if (!result.ok) return Reply::Error(result.error);
                       return Reply::Ok();
                   });

    table.Register("find", "whether the object at `path` exists and is active, with its widget state",
                   [&session](const Args& args) {
                       std::string error;
                       const auto path = args.String("path", error);
                       if (!path) return Reply::Error(error);
                       GameObject* object = session.engine().Find(*path);
                       if (!object) return Reply::Ok({{"path", *path}, {"exists", false}, {"active", false}});
                       return Reply::Ok(WidgetJson(*object));
                   });

    table.Register("ui", "the active widgets (under `path` if given) with paths, texts and states",
                   [&session](const Args& args) {
                       std::vector<WidgetInfo> widgets;
                       if (args.Has("path")) {
                           std::string error;
                           const auto path = args.String("path", error);
                           if (!path) return Reply::Error(error);
                           GameObject* root = session.engine().Find(*path);
                           if (!root) return Reply::Error("nothing at \"" + *path + "\"");
                           widgets = ui::ListWidgets(*root);
                       } else {
                           widgets = ui::ListWidgets(session.engine());
                       }
                       Json list = Json::array();
                       for (const auto& widget : widgets) list.push_back(ui::ToJson(widget));
                       return Reply::Ok({{"widgets", list}});
                   });
}

}  // namespace vs::control
