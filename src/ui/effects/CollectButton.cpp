#include "ui/effects/CollectButton.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "ui/effects/CoinFlight.h"

namespace vs {

void CollectButton::Awake() {
    if (!m_Button) m_Button = GetComponent<Button>();
}

bool CollectButton::interactable() const {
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
    std::function<void()> finish = std::exchange(OnEffectFinish, nullptr);
    CoinFlight* flight = m_EndMark ? m_EndMark->GetComponent<CoinFlight>() : nullptr;
    if (flight) {
        flight->Fly(std::move(finish), isCoin);
    } else if (finish) {
        finish();
    }
}

}  // namespace vs
