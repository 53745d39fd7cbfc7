/*
 * Finds clips by name in a cache and, on the first request, builds them from a sound definition
 * file below the resources root.
 */
#include "platform/audio/AudioClipLibrary.h"

#include "platform/audio/SoundDefinition.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace vs {
namespace {

// Failed names stay in the map as nullptr, so the failure is logged once.
std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    return cache;
}

}  // namespace

AudioClipPtr AudioClipLibrary::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    AudioClipPtr clip;
    // Checked before the path is built, since the name becomes part of it; a refused name leaves
    // the clip null.
    if (!Resources::IsContained(name)) {
        log::Error("AUDIO", "clip name '{}' is not a plain name below assets/sounds", name);
    } else {
        const auto file = Resources::Root() / "sounds" / (std::string(name) + ".json");
        if (auto definition = synth::LoadSoundDefinition(file)) {
            clip = std::make_shared<AudioClip>(std::string(name), std::move(*definition));
        } else {
            log::Warning("AUDIO", "clip '{}' could not be made; it stays silent", name);
        }
    }
    cache.emplace(std::string(name), clip);
    return clip;
}

// Clips already handed out live on through their shared pointers; the next Load of a name reads
// its file again.
void AudioClipLibrary::Clear() { Cache().clear(); }

}  // namespace vs
