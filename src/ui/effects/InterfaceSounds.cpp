/*
 * Plays clips through the AudioSource on its own object, and stays silent when the clip or source
 * is missing or audio is off.
 */
#include "ui/effects/InterfaceSounds.h"

#include "core/game/GameManager.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"

namespace vs {

void InterfaceSounds::Awake() {
    // A later one leaves the instance alone but still takes its own source below.
    if (!instance) {
        instance = this;
    }
    m_AudioSource = GetComponent<AudioSource>();
}

void InterfaceSounds::Play(const AudioClipPtr& clip) {
    AudioSource* source = m_AudioSource.Get();
    if (!clip || !source || !GameManager::isAudioOn()) {
        return;
    }
    source->PlayOneShot(clip, 1.0f);
}

void InterfaceSounds::PlayClick() {
    // If loading yields nothing, m_Click stays empty and the next press tries again.
    if (!m_Click) {
        // Read late: the clip folder is only needed once somebody presses a button.
        m_Click = AudioClipLibrary::Load(m_ClickName);
    }
    Play(m_Click);
}

void InterfaceSounds::RemapReferences(Remapper& remap) {
    remap(m_AudioSource);
}

}  // namespace vs
