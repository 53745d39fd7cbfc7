/*
 * Watches the balance from Start until it covers the second stage's price, then asks the manager
 * for the new-map guide and stops watching.
 */
#include "worldmap/map/WorldMapButton.h"

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/worldmap/WorldMap.h"

namespace vs {

void WorldMapButton::Start() {
    if (PrefsExt::GetBool(Key::GUIDE_NEW_BUILDING)) {
        SetEnabled(false);
        return;
    }
    const WorldMap* map = WorldMap::Load();
    GameManager* manager = GameManager::Instance.Get();
    // If any of these is missing, the component stays enabled but follows nothing.
    if (!map || map->slices.size() < 2 || !manager) {
        return;
    }
    m_CashToUnlock = map->slices[1].unlockCash();
    m_CashSubscription = manager->OnCashChanged.Subscribe([this] { OnCashChanged(); });
    OnCashChanged();
}

void WorldMapButton::OnCashChanged() {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager || manager->TotalCash() < m_CashToUnlock) {
        return;
    }
    // Replacing the subscription with an empty one comes before the guide, so further cash changes
    // cannot ask for it again.
    m_CashSubscription = {};
    manager->ShowGuideForNewMap();
}

}  // namespace vs
