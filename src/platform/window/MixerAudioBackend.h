#pragma once
// The game's audio backend on the window's sound device: each play request
// becomes one mixer channel (the music source gets the music channel), and a
// voice id stays valid until its channel is taken by another sound.

#include <unordered_map>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace vs {

class MixerDevice;

class MixerAudioBackend final : public AudioBackend {
public:
    /// Plays through `device` (not owned; it must outlive this backend).
    explicit MixerAudioBackend(MixerDevice& device) : m_Device(device) {}

    VoiceId Play(const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume, bool audible) override;
    void SetPaused(bool paused) override;

private:
    struct Voice {
        int channel = -1;
        const Mix_Chunk* chunk = nullptr;
    };
    /// The voice's channel while it is still the voice's own, else -1.
    [[nodiscard]] int ChannelOf(VoiceId voice) const;

    MixerDevice& m_Device;
    std::unordered_map<VoiceId, Voice> m_Voices;
    std::unordered_map<int, VoiceId> m_ChannelOwner;
    VoiceId m_Next = 0;
};

}  // namespace vs
