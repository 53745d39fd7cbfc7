/*
 * Maps voice ids onto mixer channels with two tables: one from voice to channel, one from channel
 * to its latest voice. Play writes both, and calls that take a voice go through ChannelOf, so an
 * id whose channel went to a newer voice has no effect.
 */
#include "platform/window/MixerAudioBackend.h"

#include "platform/window/MixerDevice.h"

namespace vs {

VoiceId MixerAudioBackend::Play(const PlayRequest& request) {
    if (!request.clip) return 0;
    // An inaudible voice still takes a channel, at volume zero, so SetVolume can bring it in
    // later.
    const float volume = request.audible ? request.volume : 0.0f;
    const int channel = m_Device.PlayClip(*request.clip, volume, request.loop, request.music);
    if (channel < 0) return 0;
    const VoiceId id = ++m_Next;
    // The channel's previous voice (a finished or replaced sound) is no longer playing.
    if (auto it = m_ChannelOwner.find(channel); it != m_ChannelOwner.end()) m_Voices.erase(it->second);
    m_ChannelOwner[channel] = id;
    m_Voices[id] = Voice{channel, m_Device.ChannelChunk(channel)};
    return id;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = m_Voices.find(voice);
    if (it == m_Voices.end()) return -1;
    auto owner = m_ChannelOwner.find(it->second.channel);
    if (owner == m_ChannelOwner.end() || owner->second != voice) return -1;
    return it->second.channel;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // The device's Stop ignores channel 0; StopMusic halts it and also forgets the music clip.
    if (channel == 0) m_Device.StopMusic();
    else m_Device.Stop(channel);
    m_ChannelOwner.erase(channel);
    m_Voices.erase(voice);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    if (channel < 0) return false;
    const Mix_Chunk* chunk = m_Device.ChannelChunk(channel);
    // A different pointer shows that the channel was given another chunk through the device
    // itself, which m_ChannelOwner does not record.
    return chunk != nullptr && chunk == m_Voices.at(voice).chunk;
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume, bool audible) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) m_Device.SetChannelVolume(channel, audible ? volume : 0.0f);
}

void MixerAudioBackend::SetPaused(bool paused) { m_Device.SetPaused(paused); }

}  // namespace vs
