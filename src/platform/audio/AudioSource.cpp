/*
 * Runs one main voice and a list of one-shots per source on the current AudioBackend. Both kinds
 * begin in Start, which works out the gain and enters the source in a shared list of live sources
 * once it has had a voice. Changes to the source's volume or mute go to its own voices, while
 * mixer changes walk that list through RefreshAllVolumes. A source stays listed until its
 * destructor, because the list holds raw pointers.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/GameObject.h"

namespace vs {
namespace {
// Sources with voices that may still play, so mixer changes reach them.
std::vector<AudioSource*>& LiveSources() {
    static std::vector<AudioSource*> sources;
    return sources;
}
}  // namespace

// m_Registered is left out along with the voices: a copy is not in the live list yet and must
// enter it under its own address.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      music(other.music),
      outputAudioMixerGroup(other.outputAudioMixerGroup),
      m_Volume(other.m_Volume),
      m_Mute(other.m_Mute) {}

AudioSource::~AudioSource() {
    Stop();
    Unregister();
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    RefreshVolumes();
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    RefreshVolumes();
}

bool AudioSource::Audible() const { return !m_Mute && !AudioMixer::IsGroupMuted(outputAudioMixerGroup); }

// Volume 0.5, scale 0.8 and group gain 0.5 give 0.2. The lower bound of 0 catches a negative
// one-shot scale; there is no upper bound, so a scale above 1 can boost.
float AudioSource::GainFor(float scale) const {
    if (!Audible()) return 0.0f;
    return std::max(0.0f, m_Volume * scale * AudioMixer::GroupGain(outputAudioMixerGroup));
}

VoiceId AudioSource::Start(const AudioClipPtr& what, float scale, bool looping) {
    PlayRequest request;
    request.clip = what;
    request.volume = GainFor(scale);
    request.group = outputAudioMixerGroup;
    request.loop = looping;
    request.music = music;
    request.audible = Audible();
    const VoiceId voice = AudioBackend::Current().Play(request);
    // Voice id 0 means that nothing was started, so there is nothing for the mixer to reach.
    if (voice != 0) Register();
    return voice;
}

void AudioSource::Play() {
    if (!clip || IsDestroying()) return;
    if (m_Main != 0) AudioBackend::Current().Stop(m_Main);
    m_Main = Start(clip, 1.0f, loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || IsDestroying()) return;
    // Finished one-shots are dropped here, so the list does not grow with every effect played.
    PruneFinished();
    if (const VoiceId voice = Start(oneShot, volumeScale, false); voice != 0) {
        m_OneShots.push_back({voice, volumeScale});
    }
}

void AudioSource::Stop() {
    AudioBackend& backend = AudioBackend::Current();
    // The id is cleared as it is handed over, so the repeated calls from OnDisable, OnDestroy and
    // the destructor find nothing left to stop.
    if (m_Main != 0) backend.Stop(std::exchange(m_Main, 0));
    for (const Voice& v : m_OneShots) backend.Stop(v.id);
    m_OneShots.clear();
}

bool AudioSource::isPlaying() const { return m_Main != 0 && AudioBackend::Current().IsPlaying(m_Main); }

void AudioSource::PruneFinished() {
    const AudioBackend& backend = AudioBackend::Current();
    std::erase_if(m_OneShots, [&](const Voice& v) { return !backend.IsPlaying(v.id); });
}

void AudioSource::RefreshVolumes() {
    AudioBackend& backend = AudioBackend::Current();
    const bool audible = Audible();
    if (m_Main != 0) backend.SetVolume(m_Main, GainFor(1.0f), audible);
    for (const Voice& v : m_OneShots) backend.SetVolume(v.id, GainFor(v.scale), audible);
}

void AudioSource::RefreshAllVolumes() {
    auto& sources = LiveSources();
    // Looping over a copy keeps the iteration valid even if the live list changes meanwhile.
    std::vector<AudioSource*> snapshot = sources;
    for (AudioSource* s : snapshot) s->RefreshVolumes();
}

void AudioSource::Register() {
    if (m_Registered) return;
    m_Registered = true;
    LiveSources().push_back(this);
}

void AudioSource::Unregister() {
    if (!m_Registered) return;
    m_Registered = false;
    std::erase(LiveSources(), this);
}

}  // namespace vs
