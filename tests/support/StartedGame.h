#pragma once
// A store that a game already started has left: the save format of this build,
// the first start done, the stage chosen and its shafts built. Scene tests write
// it before they load the main scene, so the scene starts where a returning
// player's would.

#include <string>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/prefs/PlayerPrefs.h"

namespace vs::test {

/// Writes the started game into the open store: `stage` with `shafts` shafts,
/// its guided mode done or not. Returns the stage's keys for what a test adds.
inline PrefsWrapper StoreStartedGame(int shafts, bool guideDone, const std::string& stage = "Country1") {
    PlayerPrefs::SetInt("version", GameManager::VERSION);
    PlayerPrefs::SetInt("initialized", 1);
    PlayerPrefs::SetString("stage_name", stage);
    const PrefsWrapper keys = PrefsExt::For(stage);
    keys.SetInt(Key::SHAFTNUM, shafts);
    keys.SetBool(Key::GUIDEDONE, guideDone);
    return keys;
}

}  // namespace vs::test
