/*
 * Polls the game's watch-ads income entry and switches the HUD button between its icon and the
 * countdown, treating a missing game manager like a missing boost.
 */
#include "rewards/watchads/WatchAdsButtonController.h"

#include <string>

#include "core/game/GameManager.h"
#include "core/income/Increasement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

namespace vs {

void WatchAdsButtonController::Update() {
    if (Time::time() < m_NextTime) return;
    // Counted from the current frame, so a late frame moves the following refreshes back too.
    m_NextTime = Time::time() + 1.0;
    Refresh();
}

void WatchAdsButtonController::Refresh() {
    GameManager* gm = GameManager::Instance.Get();
    const Increasement* entry = gm ? gm->GetWatchAdsCashIncreasement() : nullptr;
    if (m_Icon) m_Icon->SetActive(entry == nullptr);
    if (m_TimePlate) m_TimePlate->SetActive(entry != nullptr);
    if (m_Text) m_Text->text = entry ? entry->countDownTimer : std::string();
}

}  // namespace vs
