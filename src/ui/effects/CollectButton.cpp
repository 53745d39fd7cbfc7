/*
 * Passes a reward waiting in OnEffectFinish to the scene's EffectionManager, or pays it here when
 * there is none, and mirrors the pressable state of the underlying Button in its tint.
 */
#include "ui/effects/CollectButton.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "ui/effects/EffectionManager.h"

namespace vs {

void CollectButton::Awake() {
    if (!m_Button) m_Button = GetComponent<Button>();
}

bool CollectButton::interactable() const {
    // With no button resolved this reads as not interactable, and SetInteractable does nothing.
    const Button* button = m_Button.Get();
    return button && button->interactable();
}

void CollectButton::SetInteractable(bool interactable) {
    Button* button = m_Button.Get();
    if (!button) return;
    button->SetInteractable(interactable);
    // A button that takes no press looks greyed out.
    if (Graphic* look = button->targetGraphic.Get()) look->color = interactable ? Color::White() : kDisabledTint;
}

void CollectButton::ShowCollectEffect() {
    ShowCollectEffect(m_IsCoin);
}

void CollectButton::ShowCollectEffect(bool isCoin) {
    if (EffectionManager* effects = EffectionManager::instance.Get()) {
        // The manager takes OnEffectFinish out of this object during the call, so it has to be
        // assigned beforehand.
        GameObject* start = m_StartMark ? m_StartMark.Get() : &gameObject();
        effects->ShowEffection(*this, start, m_EndMark.Get(), isCoin);
        return;
    }
    // A scene without the effects layer still pays.
    if (std::function<void()> finish = std::exchange(OnEffectFinish, nullptr)) finish();
}

}  // namespace vs
