#pragma once
// A component that plays clips. `Play` starts the source's own clip (looping
// when `loop` is set) as its one main voice; `PlayOneShot` adds a voice of any
// clip at a volume scale that does not disturb the main one. `Stop` ends all
// of them. The music is a source with `music` set: the device gives it its own
// channel. Disabling or destroying the source stops its voices.
//
// What reaches the backend: volume × scale × the output group's gain. A muted
// source, or a source whose group is muted, still plays, marked not audible at
// volume 0 (so `isPlaying` holds and unmuting a tune turns it up in place).

#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace vs {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    /// A copy gets the settings, none of the voices.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    AudioClipPtr clip;                  ///< what Play plays
    bool loop = false;                  ///< Play repeats the clip until Stop
    bool playOnAwake = false;           ///< Play when the source first becomes active
    bool music = false;                 ///< the music source (its own channel on the device)
    std::string outputAudioMixerGroup;  ///< the mixer group it routes to ("" for none)

    [[nodiscard]] float volume() const { return m_Volume; }
    /// Sets the volume (clamped to 0..1); playing voices follow.
    void SetVolume(float volume);
    [[nodiscard]] bool mute() const { return m_Mute; }
    /// Mutes or unmutes; playing voices keep running and follow.
    void SetMute(bool mute);

    /// Starts `clip` as the main voice (restarting it if it plays). Nothing without a clip.
    void Play();
    /// Plays `oneShot` once at volume × `volumeScale`, beside the main voice.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    /// Stops the main voice and every one-shot.
    void Stop();
    /// Whether the main voice still plays.
    [[nodiscard]] bool isPlaying() const;

    /// Re-applies the volume of every source's voices (the mixer calls it).
    static void RefreshAllVolumes();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        VoiceId id;
        float scale;
    };
    [[nodiscard]] float GainFor(float scale) const;
    [[nodiscard]] bool Audible() const;
    VoiceId Start(const AudioClipPtr& what, float scale, bool looping);
    void RefreshVolumes();
    void PruneFinished();
    void Register();
    void Unregister();

    float m_Volume = 1.0f;
    bool m_Mute = false;
    VoiceId m_Main = 0;
    std::vector<Voice> m_OneShots;
    bool m_Registered = false;
};

}  // namespace vs
