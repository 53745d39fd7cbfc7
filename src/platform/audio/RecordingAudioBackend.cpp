/*
 * Stands in for a sound device by keeping two stores: a log of plays as they were requested, and a
 * map of voices with their current volume and end time. Stop and SetVolume touch just the voices,
 * so a record keeps the values its play began with. Whether a voice still plays is worked out from
 * the clock on each query.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <cassert>

#include "platform/engine/Time.h"

namespace vs {

VoiceId RecordingAudioBackend::Play(const PlayRequest& request) {
    assert(request.clip && "RecordingAudioBackend::Play: a play request needs a clip");
    DropFinished();
    const VoiceId voice = ++m_NextVoice;
    if (m_MaxRecords > 0 && m_Records.size() >= m_MaxRecords) {
        // Trimming takes the older half in one go, 2048 of the default 4096, so the shift is not
        // paid on every play. A limit of 0 turns trimming off.
        m_Records.erase(m_Records.begin(), m_Records.begin() + static_cast<std::ptrdiff_t>(m_MaxRecords / 2));
    }
    m_Records.push_back({voice, request.clip->name(), request.volume, request.group, request.loop,
                         request.music, request.audible, Time::time()});
    // A 2 s one-shot started at unscaled time 10 ends at 12.
    const double endsAt = request.loop ? -1.0 : Time::unscaledTime() + request.clip->length();
    m_Voices[voice] = Voice{endsAt, request.volume, request.audible};
    return voice;
}

void RecordingAudioBackend::DropFinished() {
    const double now = Time::unscaledTime();
    std::erase_if(m_Voices, [now](const auto& entry) { return entry.second.endsAt >= 0.0 && now >= entry.second.endsAt; });
}

void RecordingAudioBackend::Stop(VoiceId voice) { m_Voices.erase(voice); }

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
    auto it = m_Voices.find(voice);
    if (it == m_Voices.end()) return false;
    return it->second.endsAt < 0.0 || Time::unscaledTime() < it->second.endsAt;
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume, bool audible) {
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) {
        it->second.volume = volume;
        it->second.audible = audible;
    }
}

std::vector<RecordingAudioBackend::Record> RecordingAudioBackend::AudibleRecords() const {
    std::vector<Record> out;
    for (const Record& r : m_Records) {
        if (r.audible && r.volume > 0.0f) out.push_back(r);
    }
    return out;
}

float RecordingAudioBackend::VolumeOf(VoiceId voice) const {
    // This check also guarantees that the at() below finds its entry.
    if (!IsPlaying(voice)) return 0.0f;
    const Voice& v = m_Voices.at(voice);
    return v.audible ? v.volume : 0.0f;
}

// The id counter carries on, so an id from before the clear cannot match a later voice.
void RecordingAudioBackend::Clear() {
    m_Records.clear();
    m_Voices.clear();
}

}  // namespace vs
