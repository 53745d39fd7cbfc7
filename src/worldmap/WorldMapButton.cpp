/*
 * Compares the wallet with the second stage's price, at start and on each cash change, until the
 * guide has been asked for once.
 */
#include "worldmap/WorldMapButton.h"

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/worldmap/WorldMap.h"

namespace vs {

void WorldMapButton::Start() {
    GameManager* manager = GameManager::Instance.Get();
    const WorldMap* map = WorldMap::instance();
    // The size test guards the read of slices[1] below.
    if (PrefsExt::GetBool(Key::GUIDE_NEW_BUILDING) || !manager || !map || map->slices.size() < 2) {
        SetEnabled(false);
        return;
    }
    m_CashToUnlock = map->slices[1].unlockCash();
    m_CashWatch = manager->OnCashChanged.Subscribe([this] { OnCashChanged(); });
    // The wallet may already hold the price, so the check does not wait for a change.
    OnCashChanged();
}

void WorldMapButton::OnCashChanged() {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager || !enabled() || manager->TotalCash() < m_CashToUnlock) return;
    m_CashWatch.Unsubscribe();
    manager->ShowGuideForNewMap();
}

}  // namespace vs
