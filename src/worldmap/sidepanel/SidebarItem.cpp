/*
 * Keeps the stage rows up to date and adds them into one total. Reset decides whether a row shows
 * and whether it displays the marker or the cash, then starts the repeating Refresh, which stores
 * the stage's idle cash in the row and has the total redraw. The total sums those stored values
 * instead of asking the game, so it is as fresh as each row's last Refresh.
 */
#include "worldmap/sidepanel/SidebarItem.h"

#include "core/game/GameManager.h"
#include "core/income/Increasement.h"
#include "core/seams/Seams.h"
#include "core/util/CashUtil.h"
#include "core/worldmap/WorldMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace vs {

std::string SidebarItemController::StageName() const {
    WorldMap* map = WorldMap::Load();
    const MapSlice* slice = map ? (*map)[m_StageID] : nullptr;
    return slice ? slice->name() : std::string();
}

void SidebarItemController::Reset() {
    WorldMap* map = WorldMap::Load();
    const MapSlice* slice = map ? (*map)[m_StageID] : nullptr;
    if (!slice || !slice->isUnlocked()) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    const bool current = slice->isActive();
    if (GameObject* marker = m_Current.Get()) marker->SetActive(current);
    if (GameObject* coin = m_Coin.Get()) {
        coin->SetActive(!current);
        // The null text makes Refresh skip the cash part for the stage being played.
        m_CashText = current ? nullptr : coin->GetComponentInChildren<Text>(true);
    }
    // Reset runs many times over a row's life; without the cancel, each run would add another
    // timer.
    CancelInvoke("Refresh");
    InvokeRepeating("Refresh", 0.0f, 1.0f, [this] { Refresh(); });
}

void SidebarItemController::Refresh() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    if (Text* cash = m_CashText.Get()) {
        double idle = 0.0;
        (void)gm->GetIdleCashForStage(StageName(), idle);
        // Stored before the total is refreshed, because Total reads this field.
        m_Cash = idle;
        cash->text = CashUtil::CashToString(idle);
        if (SidebarTotalCash* sum = m_Sum.Get()) sum->Refresh();
    }
    if (Text* status = m_Status.Get()) {
        const Increasement* doubling = gm->GetIdleCashIncreasement();
        status->text = doubling ? doubling->countDownTimer : Seams::Get().texts->Localize(m_StatusKey);
    }
}

void SidebarTotalCash::Awake() {
    m_Items.clear();
    if (GameObject* parent = gameObject().parent()) {
        // Passing true takes in inactive rows, so a stage unlocked later is already in the list.
        for (SidebarItemController* row : parent->GetComponentsInChildren<SidebarItemController>(true)) {
            m_Items.emplace_back(row);
        }
    }
}

double SidebarTotalCash::Total() const {
    double total = 0.0;
    for (const auto& row : m_Items) {
        if (const SidebarItemController* item = row.Get()) total += item->m_Cash;
    }
    return total;
}

void SidebarTotalCash::Refresh() {
    if (Text* text = m_TotalCash.Get()) text->text = CashUtil::CashToString(Total());
}

}  // namespace vs
