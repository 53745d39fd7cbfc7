#pragma once
// The game's clips by name: "click" is assets/sounds/click.json, read once and
// kept. A missing or broken definition is logged once and gives no clip, so
// a sound that cannot be made is silent rather than a crash.

#include <map>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace vs {

class AudioClipLibrary {
public:
    /// The clip `name` (no extension), loaded on first use; nullptr when it cannot be read.
    [[nodiscard]] static AudioClipPtr Load(std::string_view name);
    /// Forgets every clip (tests; a changed assets folder).
    static void Clear();
};

}  // namespace vs
