#include "platform/window/MixerLibrary.h"

#include "platform/dynlib/LazyLibrary.h"

namespace vs {

const MixerLibrary* MixerLibrary::Get() {
    return EntryPointsOnce<MixerLibrary>(
        {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, "Sound", [](LazyLibrary& library, MixerLibrary& table) {
            return library.Bind(table.openAudioDevice, "Mix_OpenAudioDevice") &&
                   library.Bind(table.closeAudio, "Mix_CloseAudio") &&
                   library.Bind(table.allocateChannels, "Mix_AllocateChannels") &&
                   library.Bind(table.reserveChannels, "Mix_ReserveChannels") &&
                   library.Bind(table.quickLoadRaw, "Mix_QuickLoad_RAW") &&
                   library.Bind(table.freeChunk, "Mix_FreeChunk") &&
                   library.Bind(table.playChannelTimed, "Mix_PlayChannelTimed") &&
                   library.Bind(table.haltChannel, "Mix_HaltChannel") && library.Bind(table.volume, "Mix_Volume") &&
                   library.Bind(table.playing, "Mix_Playing") && library.Bind(table.getChunk, "Mix_GetChunk") &&
                   library.Bind(table.pause, "Mix_Pause") && library.Bind(table.resume, "Mix_Resume");
        });
}

}  // namespace vs
