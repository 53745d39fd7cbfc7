// Sound effects: the sound setting, and while the world map covers the stage
// only the sources of the game manager's own mixer group are heard.

#include "core/game/GameManager.h"
#include "platform/audio/AudioSource.h"

namespace vs {

// Plays the game manager's sounds behind one gate: the sound setting must be on, the source must
// exist and MayPlay must agree. The named sounds pick a clip and call the overload without a
// source, which adds m_AudioSource and hands on to the overload that plays. Until
// TakeOwnAudioSource has found that source, these calls stay silent.
void GameManager::TakeOwnAudioSource() {
    if (!m_AudioSource) {
        m_AudioSource = GetComponent<AudioSource>();
    }
}

bool GameManager::MayPlay(const AudioSource& source) const {
    if (!IsWorldMapOpened()) {
        return true;
    }
    // With the map open and no own source there is no group to compare with, so nothing plays.
    const AudioSource* own = m_AudioSource.Get();
    return own && source.outputAudioMixerGroup == own->outputAudioMixerGroup;
}

void GameManager::PlayAudioSource(AudioSource* source, float scale, bool loop) {
    if (!isAudioOn() || !source || !MayPlay(*source)) {
        return;
    }
    if (loop) {
        source->Play();
    } else {
        source->PlayOneShot(source->clip, scale);
    }
}

void GameManager::PlayAudioSource(AudioSource* source, const AudioClipPtr& clip, float scale) {
    if (!isAudioOn() || !source || !clip || !MayPlay(*source)) {
        return;
    }
    source->PlayOneShot(clip, scale);
}

void GameManager::PlayAudioSource(const AudioClipPtr& clip, float scale) {
    PlayAudioSource(m_AudioSource.Get(), clip, scale);
}

void GameManager::OnButtonClicked(bool isConfig) {
    // The size test guards index 1.
    if (!isConfig && m_AudioClicked.size() > 1) {
        PlayAudioSource(m_AudioClicked[1], 1.0f);
    }
}

void GameManager::PlayGraceful() {
    PlayAudioSource(m_AudioClipGraceful, 5.0f);
}

void GameManager::PlayUpgradeSuccess() {
    PlayAudioSource(m_AudioUpgradeSuccess, 1.0f);
}

void GameManager::OnMenuShow() {
    PlayAudioSource(m_AudioShowMenu, 3.0f);
}

}  // namespace vs
