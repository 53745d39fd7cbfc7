#pragma once
// Fills the game manager's process-wide hook slots with the subsystems that
// exist in this build (text table, new-shaft prices, ...). Called once per run
// by the front end before the first scene loads; later subsystems add theirs here.

namespace vs {

void InstallGameHooks();

}  // namespace vs
