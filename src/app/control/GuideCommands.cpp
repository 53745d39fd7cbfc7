// The tutorial through the control interface: `guide_press` makes the press a
// player makes on the showing step (on its message, then on the highlighted
// copy), and the gate that refuses every other press while a step shows.

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/GuideGate.h"
#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/guide/GuideHelper.h"

namespace vs::control {
namespace {

/// The path of the overlay's object, which holds the copy and its press area.
std::string OverlayPath() {
    GuideHelper* overlay = GuideHelper::instance.Get();
    return overlay ? overlay->gameObject().Path() : std::string();
}

/// A game second's share the press takes: the copy's press acts at once; the frame lets
/// what it started (a new step, a menu) come up.
constexpr double kPressSeconds = 1.0 / 60.0;

}  // namespace

std::optional<std::string> RefusalWhileGuided(std::string_view path) {
    const ITutorial& tutorial = Seams::Get().tutorial.Get();
    const GuideItem* step = tutorial.Showing();
    if (!step) return std::nullopt;
    const std::string overlay = OverlayPath();
    if (!path.empty() && !overlay.empty() && path.substr(0, overlay.size()) == overlay &&
        (path.size() == overlay.size() || path[overlay.size()] == '/')) {
        return std::nullopt;
    }
    return "the tutorial step " + step->StepName() + " is showing: only its highlighted control can be pressed " +
           "(guide_press)";
}

Json GuideState() {
    const ITutorial& tutorial = Seams::Get().tutorial.Get();
    const GuideItem* step = tutorial.Showing();
    if (!step) return nullptr;
    const GameObject* target = step->targetObject.Get();
    Json guide = {{"step", step->StepName()},
                  {"message", step->msgKey.empty() ? Json(nullptr) : Json(step->msgKey)},
                  {"phase", tutorial.IsMessageShowing() ? "message" : "highlight"},
                  {"target", target ? Json(target->Path()) : Json(nullptr)},
                  {"control", step->button ? Json(step->button->gameObject().Path()) : Json(nullptr)}};
    if (GuideHelper* overlay = GuideHelper::instance.Get()) {
        Button* copy = overlay->CopyButton();
        guide["copy"] = copy ? Json(copy->gameObject().Path()) : Json(nullptr);
        if (!tutorial.IsMessageShowing()) {
            const Rect area = overlay->HighlightRect();
            guide["rect"] = {area.x, area.y, area.width, area.height};
        }
    }
    return guide;
}

void RegisterGuideCommands(CommandTable& table, HeadlessSession& session) {
    table.Register("guide_press",
                   "the press a player makes on the showing tutorial step: on its message it shows the highlight, "
                   "on the highlight it presses the copy (which presses the real control once)",
                   [&session](const Args&) {
                       ITutorial& tutorial = Seams::Get().tutorial.Get();
                       const GuideItem* step = tutorial.Showing();
                       if (!step) return Reply::Error("no tutorial step is showing");
                       const std::string name = step->StepName();
                       const bool message = tutorial.IsMessageShowing();
                       if (!tutorial.PressGuide()) {
                           return Reply::Error("the highlight of step " + name + " did not take the press");
                       }
                       session.Advance(kPressSeconds);
                       return Reply::Ok({{"step", name},
                                         {"pressed", message ? "message" : "highlight"},
                                         {"guide", GuideState()}});
                   });
}

}  // namespace vs::control
