/*
 * Sets the statue button and the new-shaft buttons from the manager's shaft count, once at start
 * and again on each new-shaft event.
 */
#include "worldmap/TopMostController.h"

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"

namespace vs {

void TopMostController::Start() {
    // The manager builds the stored shafts before this starts.
    OnNewShaft();
    if (GameManager* manager = GameManager::Instance.Get()) {
        Listen(manager->OnNewShaft, [this] { OnNewShaft(); });
    }
}

void TopMostController::OnNewShaft() {
    const GameManager* manager = GameManager::Instance.Get();
    // Without a manager the building counts as unfinished: the statue button is hidden and the
    // shaft buttons stay as they are.
    const bool finished = manager && manager->TotalShaftNumber() >= manager->MaxShaftNumber();
    if (GameObject* statue = m_BuildStatueButton.Get()) {
        statue->SetActive(finished);
    }
    if (!finished) {
        return;
    }
    for (const Ref<GameObject>& button : m_NewShaftButtons) {
        if (GameObject* object = button.Get()) {
            object->SetActive(false);
        }
    }
}

}  // namespace vs
