#include "ui/effects/ButtonClick.h"

#include "core/game/GameManager.h"
#include "platform/ui/Button.h"
#include "ui/effects/InterfaceSounds.h"

namespace vs {

void ButtonClick::Awake() {
    if (!m_Button) {
        m_Button = GetComponent<Button>();
    }
    if (m_PlayAudioOnClick && m_Button) {
        m_Button->onClick.AddListener(*this, [this] { PlayAudio(); });
    }
}

void ButtonClick::PlayAudio() {
    if (GameManager* manager = GameManager::Instance.Get()) {
        if (m_AudioClip) {
            manager->PlayAudioSource(m_AudioClip, 1.0f);
        } else {
            manager->OnButtonClicked(m_IsConfigButton);
        }
        return;
    }
    InterfaceSounds* sounds = InterfaceSounds::instance.Get();
    if (!sounds) {
        return;
    }
    if (m_AudioClip) {
        sounds->Play(m_AudioClip);
    } else if (!m_IsConfigButton) {
        sounds->PlayClick();
    }
}

void ButtonClick::RemapReferences(Remapper& remap) {
    remap(m_Button);
}

}  // namespace vs
