#pragma once
// Where the game's sounds go. Audio sources and the mixer turn the game's
// requests into plays of one voice each; a backend makes them heard (the
// window front end's sound device) or writes them down (headless runs and
// tests, RecordingAudioBackend). The backend never decides what is audible:
// volumes arrive already multiplied by the source's volume, the one-shot's
// scale and the mixer group's volume; a muted source or group still sends its
// play, marked `audible = false` with volume 0, so that unmuting a looping
// tune can turn it up again without restarting it.

#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Seam.h"

namespace vs {

/// One voice handed to the backend; 0 is "no voice".
using VoiceId = std::uint64_t;

struct PlayRequest {
    AudioClipPtr clip;        ///< never null
    float volume = 1.0f;      ///< final gain, 0 when not audible
    std::string group;        ///< the mixer group the source outputs to ("" for none)
    bool loop = false;        ///< repeat until stopped
    bool music = false;       ///< the source is the music source (its own channel)
    bool audible = true;      ///< false when the source or its group is muted
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Starts one voice. Returns its id, or 0 when it could not be started
    /// (no device, clip unknown to the device).
    virtual VoiceId Play(const PlayRequest& request) = 0;
    /// Stops a voice; unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    /// Whether the voice still sounds (a one-shot until its clip ends, a loop until stopped).
    [[nodiscard]] virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Changes a playing voice's final gain (mute switches, group volume).
    virtual void SetVolume(VoiceId voice, float volume, bool audible) = 0;
    /// Holds or resumes every voice (the application was paused).
    virtual void SetPaused(bool paused) { (void)paused; }

    /// The backend in use: the newest one installed, else a shared
    /// RecordingAudioBackend (so a run without a device is silent, not broken).
    [[nodiscard]] static AudioBackend& Current();
    /// Installs `backend` (not owned) until the returned token ends; the backend
    /// must outlive the token.
    [[nodiscard]] static SeamToken Install(AudioBackend& backend);
};

}  // namespace vs
