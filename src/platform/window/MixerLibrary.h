#pragma once
// The entry points of SDL_mixer that the sound device calls, looked up when the
// device is first opened (on its own thread, after the first frame). Linked in,
// SDL_mixer and the codecs behind it would be mapped and relocated on every start,
// before the window shows anything.

#include <SDL_mixer.h>

namespace vs {

/// The functions, each of the type its header declares, all found or the library is absent.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_ReserveChannels) reserveChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_GetChunk) getChunk = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;

    /// The library, opened on the first call from any thread; nullptr (logged
    /// once) when SDL_mixer is missing or lacks one of the entry points.
    [[nodiscard]] static const MixerLibrary* Get();
};

}  // namespace vs
