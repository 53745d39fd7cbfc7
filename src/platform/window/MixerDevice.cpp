/*
 * Renders sound definitions to 16-bit stereo on a worker thread and plays them on SDL_mixer
 * channels, with channel 0 kept for music. The device opens at once or on a second thread, whose
 * result counts only after TakeOpened has joined it; until then m_Open is false and nothing plays.
 * m_Mutex guards the clip table shared with the worker, and a clip's chunk is made on first use.
 * Music asked for too early stays pending until Pump finds the device open and the clip ready.
 */
#include "platform/window/MixerDevice.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundDefinition.h"
#include "platform/audio/Synth.h"
#include "platform/log/Log.h"
#include "platform/window/MixerLibrary.h"

namespace vs {

namespace {

constexpr int kMusicChannel = 0;

/// The library of an open device (only an open device calls it).
const MixerLibrary& Mix() {
    const MixerLibrary* library = MixerLibrary::Get();
    assert(library && "MixerDevice: SDL_mixer is called only once the device opened with it");
    return *library;
}

// Maps 0..1 onto SDL_mixer's 0..128 and clamps what lies outside: 0.3 gives 38.4, rounded to 38,
// and 1.5 gives 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerDevice::MixerDevice() = default;

MixerDevice::~MixerDevice() {
    if (m_Opener.joinable()) {
        m_Opener.join();
        if (m_OpenerSucceeded) m_Open = true;  // opened but never taken: still closed below
    }
    // Both threads are joined before the teardown, since each works on members of this object.
    // Then the channels are halted before their chunks are freed, and the chunks are freed while
    // the mixer is still open.
    if (m_Worker.joinable()) m_Worker.join();
    if (m_Open) {
        Mix().haltChannel(-1);
        for (auto& [name, clip] : m_Clips) {
            if (clip->chunk) Mix().freeChunk(clip->chunk);
        }
        Mix().closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool MixerDevice::Open() {
    if (m_Open) return true;
    if (m_Opener.joinable()) return false;  // opening in the background: TakeOpened tells
    m_Open = OpenDevice();
    return m_Open;
}

void MixerDevice::OpenInBackground() {
    if (m_Open || m_Opener.joinable()) return;
    m_OpenerDone = false;
    m_Opener = std::thread([this] {
        m_OpenerSucceeded = OpenDevice();
        m_OpenerDone = true;
        SDL_TLSCleanup();
    });
}

bool MixerDevice::TakeOpened() {
    // Returns true once per background opening. The join makes the thread's result visible here,
    // and after a failure it leaves m_Opener free, so Open or OpenInBackground can try again.
    if (!m_Opener.joinable() || !m_OpenerDone) return false;
    m_Opener.join();
    if (!m_OpenerSucceeded) return false;
    m_Open = true;
    if (m_Paused) Mix().pause(-1);
    return true;
}

bool MixerDevice::OpenDevice() {
    if (!MixerLibrary::Get()) return false;  // told once by the loader; the game plays silent
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning("AUDIO", "No audio ({}); playing silent", SDL_GetError());
        return false;
    }
    // No format changes allowed: SDL converts to the device, so the clips stay 16-bit stereo.
    if (Mix().openAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        log::Warning("AUDIO", "Cannot open the audio device ({}); playing silent", Mix_GetError());
        // Gives back the subsystem reference taken above; the destructor releases it only for a
        // device that opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix().allocateChannels(kEffectChannels + 1);
    Mix().reserveChannels(1);  // channel 0 is never picked for an effect
    log::Info("AUDIO", "Audio device open: {} Hz, {} channels", kSampleRate, kEffectChannels + 1);
    return true;
}

void MixerDevice::LoadClips(const std::filesystem::path& folder) {
    // Assigning to a thread that is still joinable would end the program, so a second load first
    // waits for the one before.
    if (m_Worker.joinable()) m_Worker.join();
    m_WorkerDone = false;
    m_Worker = std::thread([this, folder] {
        const auto start = std::chrono::steady_clock::now();
        for (auto& [name, definition] : synth::LoadSoundFolder(folder)) {
            auto clip = std::make_unique<Clip>();
            const auto mono = synth::Synthesize(definition, kSampleRate);
            clip->pcm = synth::InterleaveStereo16(mono);
            // Locked only for the insertion, so lookups from other threads do not wait while a
            // clip is synthesised.
            std::lock_guard lock(m_Mutex);
            m_Clips[name] = std::move(clip);
        }
        std::lock_guard lock(m_Mutex);
        m_SynthMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        m_WorkerDone = true;
        SDL_TLSCleanup();
    });
}

void MixerDevice::WaitForClips() {
    if (m_Worker.joinable()) m_Worker.join();
    log::Info("AUDIO", "{} clips synthesised in {:.0f} ms", m_Clips.size(), m_SynthMs);
}

bool MixerDevice::HasClip(const std::string& name) {
    std::lock_guard lock(m_Mutex);
    return m_Clips.contains(name);
}

Mix_Chunk* MixerDevice::ChunkFor(const std::string& name) {
    std::lock_guard lock(m_Mutex);
    auto it = m_Clips.find(name);
    if (it == m_Clips.end()) {
        // Before the worker is done a missing name may only mean that the clip is not ready yet,
        // so no warning is given.
        if (m_WorkerDone) log::Warning("AUDIO", "No clip named \"{}\"", name);
        return nullptr;
    }
    Clip& clip = *it->second;
    if (!clip.chunk && !clip.pcm.empty()) {
        // The chunk points into the clip's own buffer, which lives as long as the device.
        clip.chunk = Mix().quickLoadRaw(reinterpret_cast<Uint8*>(clip.pcm.data()),
                                       static_cast<Uint32>(clip.pcm.size() * sizeof(std::int16_t)));
        if (!clip.chunk) log::Warning("AUDIO", "Cannot make a chunk of \"{}\": {}", name, Mix_GetError());
    }
    return clip.chunk;
}

// Renders a clip the table lacks from its own samples and keeps it under its name, so later calls
// with that name reuse the first rendering. The inner block releases m_Mutex before the lookup by
// name, which locks it again.
Mix_Chunk* MixerDevice::ChunkFor(const AudioClip& clip) {
    {
        std::lock_guard lock(m_Mutex);
        const bool known = m_Clips.contains(clip.name());
        // Until the start-up synthesis is done a clip is rendered from its own samples.
        if (!known && !clip.name().empty() && m_WorkerDone) {
            auto made = std::make_unique<Clip>();
            std::vector<float> samples = clip.samples();
            if (clip.sampleRate() != kSampleRate && clip.sampleRate() > 0 && !samples.empty()) {
                // Nearest-sample resampling: clips are short effects, and this is a rare path.
                std::vector<float> resampled(samples.size() * static_cast<std::size_t>(kSampleRate) /
                                             static_cast<std::size_t>(clip.sampleRate()));
                // Scales each output index back to the source: a clip at half of kSampleRate
                // becomes twice as long, and outputs 0 and 1 read sample 0, outputs 2 and 3 sample
                // 1.
                for (std::size_t i = 0; i < resampled.size(); ++i) {
                    resampled[i] = samples[std::min(samples.size() - 1, i * static_cast<std::size_t>(clip.sampleRate()) /
                                                                         static_cast<std::size_t>(kSampleRate))];
                }
                samples = std::move(resampled);
            }
            made->pcm = synth::InterleaveStereo16(samples);
            m_Clips[clip.name()] = std::move(made);
        }
    }
    return ChunkFor(clip.name());
}

int MixerDevice::PlayChunk(Mix_Chunk* chunk, int channel, float volume, bool loop) {
    if (!chunk) return -1;
    // Channel -1 lets the mixer pick a free unreserved channel, a loop count of -1 repeats without
    // end, and the last -1 sets no time limit. The volume can only follow, once the channel is
    // known.
    const int playing = Mix().playChannelTimed(channel, chunk, loop ? -1 : 0, -1);
    if (playing < 0) return -1;  // every effect channel busy: the effect is dropped
    Mix().volume(playing, MixVolume(volume));
    return playing;
}

int MixerDevice::PlayClip(const AudioClip& clip, float volume, bool loop, bool music) {
    if (!m_Open) return -1;
    const int channel = PlayChunk(ChunkFor(clip), music ? kMusicChannel : -1, volume, loop);
    if (channel >= 0 && music) {
        m_MusicClip = clip.name();
        // Drops a PlayMusic request still waiting, or the next Pump would start it over this clip.
        m_MusicPending = false;
        m_MusicVolume = volume;
    }
    return channel;
}

const Mix_Chunk* MixerDevice::ChannelChunk(int channel) const {
    // SDL_mixer keeps returning a channel's last chunk after it has finished, so the channel must
    // be playing for the answer to count.
    if (!m_Open || channel < 0 || !Mix().playing(channel)) return nullptr;
    return Mix().getChunk(channel);
}

void MixerDevice::SetChannelVolume(int channel, float volume) {
    if (m_Open && channel >= 0) Mix().volume(channel, MixVolume(volume));
}

int MixerDevice::Play(const std::string& clip, float volume, bool loop) {
    if (!m_Open) return -1;
    return PlayChunk(ChunkFor(clip), -1, volume, loop);
}

void MixerDevice::Stop(int channel) {
    // The test also shuts out -1, which PlayClip and Play return on failure and SDL_mixer would
    // take as every channel.
    if (m_Open && channel > kMusicChannel) Mix().haltChannel(channel);
}

bool MixerDevice::IsPlaying(int channel) const {
    return m_Open && channel >= 0 && Mix().playing(channel) != 0;
}

void MixerDevice::PlayMusic(const std::string& clip, float volume) {
    m_MusicVolume = volume;
    // Asking for the piece that is already playing changes its volume and does not restart it.
    if (clip == m_MusicClip && !m_MusicPending && IsPlaying(kMusicChannel)) {
        SetMusicVolume(volume);
        return;
    }
    m_MusicClip = clip;
    m_MusicPending = true;
    StartMusicNow();
}

void MixerDevice::StartMusicNow() {
    if (!m_Open || !m_MusicPending) return;
    Mix_Chunk* chunk = ChunkFor(m_MusicClip);
    if (!chunk) return;  // not synthesised yet; Pump tries again
    PlayChunk(chunk, kMusicChannel, m_MusicVolume, true);
    m_MusicPending = false;
}

void MixerDevice::SetMusicVolume(float volume) {
    m_MusicVolume = volume;
    if (m_Open) Mix().volume(kMusicChannel, MixVolume(volume));
}

void MixerDevice::StopMusic() {
    m_MusicClip.clear();
    // Without this a request still waiting for its clip would start at a later Pump, after the
    // stop.
    m_MusicPending = false;
    if (m_Open) Mix().haltChannel(kMusicChannel);
}

void MixerDevice::StopAll() {
    m_MusicClip.clear();
    m_MusicPending = false;
    if (m_Open) Mix().haltChannel(-1);
}

void MixerDevice::SetPaused(bool paused) {
    m_Paused = paused;
    if (!m_Open) return;
    if (paused) Mix().pause(-1);
    else Mix().resume(-1);
}

void MixerDevice::Pump() {
    // The request stays pending across calls, so Pump has to be called repeatedly for late music
    // to start.
    if (m_MusicPending) StartMusicNow();
}

}  // namespace vs
