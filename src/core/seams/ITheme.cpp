/*
 * Stores the music switch inverted, as a mute flag, so unset means on.
 */
#include "core/seams/ITheme.h"

#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"

namespace vs {

bool ITheme::IsMusicOn() const {
    return !PrefsExt::GetBool(Key::NOMUSIC);
}

void ITheme::TurnOnMusic(bool on) {
    PrefsExt::SetBool(Key::NOMUSIC, !on);
}

}  // namespace vs
