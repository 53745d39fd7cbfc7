// Idle earnings through the control interface: collect presses the collect
// menu's buttons; autowork stands in for the skills that make a stage work by
// itself until the laboratory can teach them.

#include <memory>

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/GameState.h"
#include "core/game/GameManager.h"
#include "core/seams/Seams.h"
#include "ui/effects/EffectionManager.h"
#include "ui/menu/CollectMenuController.h"
#include "ui/menu/MenuStack.h"

namespace vs::control {
namespace {

/// Skills that answer "the land works by itself", every rate 1.
struct AutoworkStandIn final : ISkills {
    [[nodiscard]] bool AutoworkMode() const override { return true; }
};

/// The stand-in and its installation (ended before the stand-in goes).
struct AutoworkInstall {
    AutoworkStandIn standIn;
    SeamToken token;
};

}  // namespace

void RegisterIdleCommands(CommandTable& table, HeadlessSession& session) {
    table.Register("collect",
                   "presses the open collect menu's collect button, or its x2 button with `double` true, "
                   "and lets the coins land",
                   [&session](const Args& args) {
                       std::string error;
                       bool doubled = false;
                       if (args.Has("double")) {
                           const Json* value = args.Find("double", error);
                           if (!value || !value->is_boolean()) return Reply::Error("\"double\" must be true or false");
                           doubled = value->get<bool>();
                       }
                       MenuStack* stack = MenuStack::Installed();
                       CollectMenuController* menu = stack ? stack->m_CollectMenu.Get() : nullptr;
                       GameManager* gm = GameManager::Instance.Get();
                       if (!menu || !gm || !menu->isShowing()) return Reply::Error("the collect menu is not open");
                       const double before = gm->TotalCash();
                       if (!menu->Collect(doubled)) {
                           return Reply::Error(doubled ? "the x2 button is disabled (no rewarded video)"
                                                       : "the collect button is disabled");
                       }
                       // The coins fly to the cash board; the cash is credited when the routine ends.
                       session.Advance(EffectionManager::kRoutineSeconds + 0.2);
                       GameManager* after = GameManager::Instance.Get();
                       return Reply::Ok({{"paid", after ? after->TotalCash() - before : 0.0}});
                   });

    auto install = std::make_shared<AutoworkInstall>();
    table.Register("autowork",
                   "until skills can be learned: the land works by itself from now on (a stand-in over "
                   "the skills; a restart's skills manager replaces it)",
                   [install](const Args&) {
                       install->token = Seams::Get().skills.Install(install->standIn);
                       return Reply::Ok();
                   });
}

}  // namespace vs::control
