/*
 * Fills one command table by calling each group's register function, then adds `help`. Only the
 * lifecycle group receives `stop`.
 */
#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"

namespace vs::control {

void RegisterSessionCommands(CommandTable& table, HeadlessSession& session, bool& stop) {
    RegisterLifecycleCommands(table, session, stop);
    RegisterGameCommands(table, session);
    RegisterActionCommands(table, session);
    RegisterIdleCommands(table, session);
    RegisterSkillCommands(table, session);
    RegisterShopCommands(table, session);
    RegisterWorldMapCommands(table, session);
    RegisterShellCommands(table, session);
    RegisterSidePanelCommands(table, session);
    RegisterRewardCommands(table, session);
    RegisterGuideCommands(table, session);
    // The table is described when `help` runs, so the list includes `help` itself and commands
    // registered later.
    table.Register("help", "lists every command", [&table](const Args&) {
        return Reply::Ok({{"commands", table.Describe()}});
    });
}

}  // namespace vs::control
