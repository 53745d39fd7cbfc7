/*
 * Ties a button to a sound when clicked and a swell while pressed. Awake finds the button before
 * adding the listener, LateUpdate follows the pressed state, and OnDisable clears the swell, since
 * no later frame would do so while disabled.
 */
#include "ui/effects/ButtonClick.h"

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/effects/InterfaceSounds.h"

namespace vs {

void ButtonClick::Awake() {
    m_Scale = gameObject().transform.localScale();
    if (!m_Button) {
        m_Button = GetComponent<Button>();
    }
    if (m_PlayAudioOnClick && m_Button) {
        m_Button->onClick.AddListener(*this, [this] { PlayAudio(); });
    }
}

void ButtonClick::LateUpdate() {
    const Button* button = m_Button.Get();
    const float wanted = button && button->isPressed() ? m_ScaleFactor : 1.0f;
    // Set is called just when the wanted factor differs from the current one.
    if (wanted != m_Swell.factor()) m_Swell.Set(gameObject().transform, wanted);
}

void ButtonClick::OnDisable() {
    m_Swell.Clear(gameObject().transform);
}

void ButtonClick::PlayAudio() {
    if (GameManager* manager = GameManager::Instance.Get()) {
        if (m_AudioClip) {
            manager->PlayAudioSource(m_AudioClip, 1.0f);
        } else {
            // The manager is handed the flag, while the path without a manager tests it here.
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
