#pragma once
// The `state` answer of the control interface.

#include <string>

#include "app/control/ControlProtocol.h"

namespace vs {
class ShaftController;
}

namespace vs::control {

/// Reads the game as a player would see it (see docs/control.md for the fields).
[[nodiscard]] Json ReadGameState();
/// The current land's five skills (SkillCommands.cpp): id, kind, level, unlocked, running and
/// frozen seconds on this stage, rate; empty while no skills manager answers.
[[nodiscard]] Json SkillsState();
/// The player's settings: sound, music, notifications and language (ShellCommands.cpp).
[[nodiscard]] Json SettingsState();
/// The world map's side panel: unlock date, due, shown, slide state, rows, sum, buttons and the
/// running idle-income doubling; null without a main scene (SidePanelCommands.cpp).
[[nodiscard]] Json SidePanelState();

/// The controller of shaft `number` (1 upward) of the running stage, or an error text.
[[nodiscard]] ShaftController* FindShaft(int number, std::string& error);

}  // namespace vs::control
