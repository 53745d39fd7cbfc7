#include "platform/window/MixerLibrary.h"

#include "platform/dynlib/LazyLibrary.h"

namespace vs {

const MixerLibrary* MixerLibrary::Get() {
    static const MixerLibrary* const library = []() -> const MixerLibrary* {
        static LazyLibrary shared({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, "Sound");
        static MixerLibrary found;
        const bool complete = shared.Bind(found.openAudioDevice, "Mix_OpenAudioDevice") &&
                              shared.Bind(found.closeAudio, "Mix_CloseAudio") &&
                              shared.Bind(found.allocateChannels, "Mix_AllocateChannels") &&
                              shared.Bind(found.reserveChannels, "Mix_ReserveChannels") &&
                              shared.Bind(found.quickLoadRaw, "Mix_QuickLoad_RAW") &&
                              shared.Bind(found.freeChunk, "Mix_FreeChunk") &&
                              shared.Bind(found.playChannelTimed, "Mix_PlayChannelTimed") &&
                              shared.Bind(found.haltChannel, "Mix_HaltChannel") &&
                              shared.Bind(found.volume, "Mix_Volume") &&
                              shared.Bind(found.playing, "Mix_Playing") &&
                              shared.Bind(found.getChunk, "Mix_GetChunk") &&
                              shared.Bind(found.pause, "Mix_Pause") && shared.Bind(found.resume, "Mix_Resume");
        return complete ? &found : nullptr;
    }();
    return library;
}

}  // namespace vs
