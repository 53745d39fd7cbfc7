#pragma once
// The sound device on SDL2_mixer. Every clip of the game is synthesised from
// its definition once, off the main thread, and kept as a mixer chunk; a play
// request before its clip is ready waits for it (music) or is dropped (a click
// that comes late sounds wrong). Channel 0 is kept for the looping land tune.
// Only the window front end makes one: headless runs never open audio.

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace vs {

class AudioClip;

class MixerDevice {
public:
    /// The rate clips are synthesised at and the device is opened with.
    static constexpr int kSampleRate = 44100;
    /// Mixing channels for effects (channel 0, the music, comes on top).
    static constexpr int kEffectChannels = 16;

    MixerDevice();
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    /// Opens the audio device; false (with a log line) when there is none. The
    /// game then runs silent.
    bool Open();
    [[nodiscard]] bool isOpen() const { return m_Open; }
    /// Opens the audio device on a worker thread: finding out that there is none
    /// can take SDL a tenth of a second, which the first frame must not wait for.
    /// Until TakeOpened reports the device open, the device is closed (silent).
    void OpenInBackground();
    /// True once, on the call after the background opening succeeded; from then on
    /// the device is open. Call once a frame on the thread that plays sounds.
    [[nodiscard]] bool TakeOpened();

    /// Starts synthesising every definition in `folder` ("click.json" is "click")
    /// on a worker thread.
    void LoadClips(const std::filesystem::path& folder);
    /// Waits until every clip is synthesised (tests and measurements).
    void WaitForClips();
    [[nodiscard]] bool HasClip(const std::string& name);

    /// Plays an effect at `volume` (0..1), looping until stopped when `loop`.
    /// Returns the channel, or -1 when the clip is unknown, not ready, or the device is closed.
    int Play(const std::string& clip, float volume, bool loop = false);
    /// Plays `clip` (the one synthesised at start-up under its name, else a chunk
    /// made from its own samples once) on a free effect channel, or on the music
    /// channel when `music`. Returns the channel, or -1.
    int PlayClip(const AudioClip& clip, float volume, bool loop, bool music);
    /// The chunk now on `channel` (nullptr when none); tells whose voice it is.
    [[nodiscard]] const Mix_Chunk* ChannelChunk(int channel) const;
    void SetChannelVolume(int channel, float volume);
    /// Stops the effect playing on `channel`.
    void Stop(int channel);
    /// Whether `channel` still plays.
    [[nodiscard]] bool IsPlaying(int channel) const;

    /// Starts `clip` looping on the music channel (replacing the tune playing).
    void PlayMusic(const std::string& clip, float volume);
    void SetMusicVolume(float volume);
    void StopMusic();
    [[nodiscard]] const std::string& musicClip() const { return m_MusicClip; }

    /// Stops every effect and the music.
    void StopAll();
    /// Pauses or resumes everything (the application lost or got its window).
    void SetPaused(bool paused);
    /// Starts the tune asked for before its clip was ready. Call once a frame.
    void Pump();

    /// Milliseconds spent synthesising (once the worker is done).
    [[nodiscard]] double synthMs() const { return m_SynthMs; }

private:
    struct Clip {
        std::vector<std::int16_t> pcm;  // interleaved stereo
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::string& name);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    void StartMusicNow();
    /// Plays `chunk` (nullptr: nothing) on `channel` (-1: a free effect channel) at
    /// `volume`; the channel it plays on, or -1.
    static int PlayChunk(Mix_Chunk* chunk, int channel, float volume, bool loop);

    /// SDL audio and the mixer up; false (logged) when there is no device.
    static bool OpenDevice();

    bool m_Open = false;
    bool m_Paused = false;             // asked for while the device was still opening
    std::thread m_Opener;
    std::atomic<bool> m_OpenerDone{false};
    std::atomic<bool> m_OpenerSucceeded{false};
    std::mutex m_Mutex;  // guards m_Clips while the worker fills it
    std::map<std::string, std::unique_ptr<Clip>> m_Clips;
    std::thread m_Worker;
    bool m_WorkerDone = true;
    double m_SynthMs = 0.0;
    std::string m_MusicClip;
    float m_MusicVolume = 1.0f;
    bool m_MusicPending = false;
};

}  // namespace vs
