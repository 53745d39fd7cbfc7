/*
 * Toggles the bar's buttons by index and serves as the installed bottom bar from Awake to
 * OnDestroy; the hiding calls and the seam's call all end in ShowButton.
 */
#include "ui/hud/BottomBarController.h"

#include "platform/engine/GameObject.h"

namespace vs {

void BottomBarController::Awake() {
    m_Install = Seams::Get().bottomBar.Install(*this);
}

void BottomBarController::OnDestroy() {
    m_Install = {};
}

void BottomBarController::ShowButton(int btnId, bool show) {
    // Checked before the cast, since -1 would become a huge size_t index.
    if (btnId < 0 || btnId >= static_cast<int>(m_Buttons.size())) return;
    if (GameObject* button = m_Buttons[static_cast<std::size_t>(btnId)].Get()) button->SetActive(show);
}

void BottomBarController::HideAllButtons() {
    for (int i = 0; i < static_cast<int>(m_Buttons.size()); ++i) HideButton(i);
}

bool BottomBarController::IsShown(int btnId) const {
    if (btnId < 0 || btnId >= static_cast<int>(m_Buttons.size())) return false;
    const GameObject* button = m_Buttons[static_cast<std::size_t>(btnId)].Get();
    return button && button->activeSelf();
}

}  // namespace vs
