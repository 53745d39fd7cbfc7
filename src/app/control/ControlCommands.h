#pragma once
// The commands of the control interface (docs/control.md lists every one).

#include "app/control/ControlProtocol.h"

namespace vs {
class HeadlessSession;
}

namespace vs::control {

/// Registers every command of a headless session. `stop` becomes true after "quit".
void RegisterSessionCommands(CommandTable& table, HeadlessSession& session, bool& stop);

/// The game's commands: state, tap, click, find, ui.
void RegisterGameCommands(CommandTable& table, HeadlessSession& session);

/// The semantic commands: build_shaft, boost.
void RegisterActionCommands(CommandTable& table, HeadlessSession& session);

/// The idle earnings' commands: collect, autowork.
void RegisterIdleCommands(CommandTable& table, HeadlessSession& session);

/// The skills' commands: skill, skill_run, lab_buy.
void RegisterSkillCommands(CommandTable& table, HeadlessSession& session);

/// The shop's commands: shop_buy, shop_restore, confirm, stars.
void RegisterShopCommands(CommandTable& table, HeadlessSession& session);
/// The rewards' commands: video, wheel_spin, wheel_offer, daily_claim, watchads.
void RegisterRewardCommands(CommandTable& table, HeadlessSession& session);

/// The tutorial's command: guide_press.
void RegisterGuideCommands(CommandTable& table, HeadlessSession& session);

/// The world map's and the statues' commands: map_open, map_buy, map_go, statue.
void RegisterWorldMapCommands(CommandTable& table, HeadlessSession& session);
/// The interface shell's commands: settings, scroll.
void RegisterShellCommands(CommandTable& table, HeadlessSession& session);
/// The world map's side panel: side_panel.
void RegisterSidePanelCommands(CommandTable& table, HeadlessSession& session);

/// The lifecycle and time commands: advance, pause, resume, quit, sleep, clock, restart, help.
void RegisterLifecycleCommands(CommandTable& table, HeadlessSession& session, bool& stop);

}  // namespace vs::control
