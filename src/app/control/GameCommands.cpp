// The game's own commands: reading the state, tapping units and pressing
// buttons. Taps are fingers, as a window's touches are: they go to the input
// system (the stage's tap detector reads them there) and to the interface's
// widgets. Clicks press the real button; nothing here writes game state directly.

#include <cmath>

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/GameState.h"
#include "app/control/GuideGate.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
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

/// The unit a `tap` names, or an error text.
GameObject* TapUnit(const std::string& target, const Args& args, std::string& error) {
    if (target == "elevator") {
        if (auto* car = ElevatorCarController::Instance.Get()) return &car->gameObject();
        error = "there is no elevator on this stage";
        return nullptr;
    }
    if (target == "warehouse") {
        if (auto* house = WareHouseController::Instance.Get()) return &house->gameObject();
        error = "there is no warehouse on this stage";
        return nullptr;
    }
    if (target == "shaft") {
        const auto index = args.Integer("index", error);
        if (!index) return nullptr;
        ShaftController* shaft = FindShaft(*index, error);
        return shaft ? &shaft->gameObject() : nullptr;
    }
    error = "\"target\" must be \"shaft\", \"elevator\", \"warehouse\" or \"widget\"";
    return nullptr;
}

Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

/// Where a finger must be lifted to touch `unit`, on the screen: the point of its
/// tap area nearest the area's centre that no button, menu or bar covers, as a
/// player taps the part of a unit they can see. A tap area the interface covers
/// everywhere gets its centre (the touch then goes to the interface, as it would
/// for a player).
Vector2 TapScreenPointOf(const GameObject& unit, const Camera& camera) {
    const auto* collider = unit.GetComponent<Collider2D>();
    const Vector2 centre = collider ? collider->offset() : Vector2{};
    const auto toScreen = [&](Vector2 local) {
        return camera.WorldToScreenPoint(unit.transform.TransformPoint({local.x, local.y, 0.0f})).xy();
    };
    const auto* box = dynamic_cast<const BoxCollider2D*>(collider);
    const EventSystem* events = EventSystem::current();
    if (!box || !events) return toScreen(centre);
    // Fractions of the half size, tried from the centre outwards.
    static constexpr float kSteps[] = {0.0f, 0.3f, -0.3f, 0.6f, -0.6f, 0.9f, -0.9f};
    const Vector2 half{box->size().x * 0.5f, box->size().y * 0.5f};
    for (float fy : kSteps) {
        for (float fx : kSteps) {
            const Vector2 screen = toScreen({centre.x + fx * half.x, centre.y + fy * half.y});
            if (!events->IsOverInterface(screen)) return screen;
        }
    }
    return toScreen(centre);
}

/// The screen point a `tap` names (a unit's tap area or a shown widget's
/// middle), or an error text.
std::optional<Vector2> TapScreenPoint(HeadlessSession& session, const Args& args, std::string& error) {
    const auto target = args.String("target", error);
    if (!target) return std::nullopt;
    if (*target == "widget") {
        const auto path = args.String("path", error);
        if (!path) return std::nullopt;
        GameObject* widget = session.engine().Find(*path);
        if (!widget || !widget->activeInHierarchy()) {
            error = "nothing is shown at \"" + *path + "\"";
            return std::nullopt;
        }
        const auto centre = ui::ScreenCentre(*widget, ScreenSize());
        if (!centre) error = "\"" + *path + "\" is not a widget";
        return centre;
    }
    GameObject* unit = TapUnit(*target, args, error);
    if (!unit) return std::nullopt;
    Camera* camera = Camera::main();
    if (!camera) {
        error = "the stage has no camera";
        return std::nullopt;
    }
    return TapScreenPointOf(*unit, *camera);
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

    table.Register("tap", "a finger put down and lifted: over a unit (`target` shaft with `index`, elevator or "
                          "warehouse) or over the middle of a shown widget (`target` widget with `path`)",
                   [&session](const Args& args) {
                       std::string error;
                       const std::string widget = args.Has("path") ? args.String("path", error).value_or("") : "";
                       if (auto refused = RefusalWhileGuided(widget)) return Reply::Error(*refused);
                       const auto screen = TapScreenPoint(session, args, error);
                       if (!screen) return Reply::Error(error);
                       InputSystem* input = InputSystem::CurrentOrNull();
                       if (!input) return Reply::Error("the game has no input");
                       input->TouchDown(0, *screen);
                       input->TouchUp(0, *screen);
                       // The widgets see the finger at once; the game rules in the next frames.
                       if (EventSystem* events = EventSystem::current()) {
                           events->PointerDown(0, *screen);
                           events->PointerUp(0, *screen);
                       }
                       session.Advance(kTapSeconds);
                       return Reply::Ok();
                   });

    table.Register("click", "presses the button at `path` if it is active and interactable",
                   [&session](const Args& args) {
                       std::string error;
                       const auto path = args.String("path", error);
                       if (!path) return Reply::Error(error);
                       if (auto refused = RefusalWhileGuided(*path)) return Reply::Error(*refused);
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
