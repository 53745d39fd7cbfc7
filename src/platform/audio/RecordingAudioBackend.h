#pragma once
// The backend of runs without a sound device: it plays nothing and writes down
// every play (clip, final volume, group, loop, audibility and the time), so
// tests can assert what was heard and that nothing was heard with sound off.
// A one-shot counts as playing for its clip's length of unscaled time (sound
// runs in real time, not game time); a loop until it is stopped. A finished
// one-shot is forgotten at the next play, so a long headless run holds only the
// voices that still sound (and the bounded list of records).

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace vs {

class RecordingAudioBackend final : public AudioBackend {
public:
    struct Record {
        VoiceId voice = 0;
        std::string clip;
        float volume = 0.0f;
        std::string group;
        bool loop = false;
        bool music = false;
        bool audible = true;
        double time = 0.0;  ///< Time::time() when it started
    };

    /// Keeps at most `maxRecords` (the oldest go first) so a long headless run stays small.
    explicit RecordingAudioBackend(std::size_t maxRecords = 4096) : m_MaxRecords(maxRecords) {}

    VoiceId Play(const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume, bool audible) override;
    void SetPaused(bool paused) override { m_Paused = paused; }

    /// Every play in order, audible or not.
    [[nodiscard]] const std::vector<Record>& records() const { return m_Records; }
    /// The plays that could be heard (audible with a volume above 0).
    [[nodiscard]] std::vector<Record> AudibleRecords() const;
    /// The current volume of a voice that still plays (0 when it does not).
    [[nodiscard]] float VolumeOf(VoiceId voice) const;
    [[nodiscard]] bool paused() const { return m_Paused; }
    /// The voices held: loops until stopped, one-shots until the play after they end.
    [[nodiscard]] std::size_t voiceCount() const { return m_Voices.size(); }
    void Clear();

private:
    /// Forgets the one-shots whose clip has ended.
    void DropFinished();

    struct Voice {
        double endsAt;  // unscaled time; negative for loops
        float volume;
        bool audible;
    };
    std::size_t m_MaxRecords;
    std::vector<Record> m_Records;
    std::unordered_map<VoiceId, Voice> m_Voices;
    VoiceId m_NextVoice = 0;
    bool m_Paused = false;
};

}  // namespace vs
