/*
 * Sells a whole land from one button. Start removes the button if the land is already open,
 * otherwise it listens for stage unlocks, which may reveal the price, and for cash changes, which
 * recolour it. ShowPrice stores the price in m_CashToUnlock, and both the colour and the click
 * compare that stored value with the balance, so it has to run before a purchase is possible.
 */
#include "worldmap/map/LandLockButton.h"

#include "core/game/GameManager.h"
#include "core/util/CashUtil.h"
#include "core/util/ColorUtil.h"
#include "core/worldmap/WorldMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/shop/CashLessDialog.h"

namespace vs {
namespace {

// A map that fails to load gives nullptr, the same answer as for a name without a slice.
const MapSlice* SliceNamed(const std::string& name) {
    WorldMap* map = WorldMap::Load();
    return map ? (*map)[name] : nullptr;
}

}  // namespace

std::string LandLockButton::PreviousStage() const {
    // Stage ids run on across lands: first stage 5 gives stage 4, the last of the land before, and
    // 10 gives 9.
    return WorldMap::Name(m_FirstStageID - 1);
}

bool LandLockButton::IsPreviousUnlocked() const {
    const MapSlice* previous = SliceNamed(PreviousStage());
    return previous && previous->isUnlocked();
}

void LandLockButton::Start() {
    m_Button = gameObject().GetComponent<Button>();
    m_CashText = gameObject().GetComponentInChildren<Text>(true);
    const MapSlice* first = SliceNamed(WorldMap::Name(m_FirstStageID));
    // The first stage stays hidden while the land is closed, so any other state means it is open.
    // Returning here leaves the button without listeners.
    if (first && !first->isHidden()) {
        gameObject().SetActive(false);
        return;
    }
    if (WorldMap* map = WorldMap::Load()) {
        Listen(map->OnMapUnlock, [this] { OnMapUnlocked(); });
    }
    ShowPrice(PreviousStage());
    if (Button* button = m_Button.Get()) {
        button->onClick.AddListener(*this, [this] { OnClick(); });
    }
    if (GameManager* manager = GameManager::Instance.Get()) {
        Listen(manager->OnCashChanged, [this] { UpdatePriceColor(); });
    }
}

void LandLockButton::ShowPrice(const std::string& previous) {
    Text* text = m_CashText.Get();
    // The plate is the text's parent object, so hiding it takes the price and its background away
    // together.
    GameObject* plate = text ? text->gameObject().parent() : nullptr;
    const MapSlice* slice = SliceNamed(previous);
    if (!slice || !slice->isUnlocked()) {
        if (plate) plate->SetActive(false);
        return;
    }
    const WorldMap* map = WorldMap::Load();
    // Only id 5 takes the city price; any other id is charged the future land's.
    m_CashToUnlock = m_FirstStageID == 5 ? map->unlockCashForCityLand() : map->unlockCashForFutureLand();
    if (plate) plate->SetActive(true);
    if (text) text->text = CashUtil::CashToString(m_CashToUnlock);
    UpdatePriceColor();
}

void LandLockButton::UpdatePriceColor() {
    const GameManager* manager = GameManager::Instance.Get();
    if (Text* text = m_CashText.Get(); text && manager) {
        // A price equal to the balance is white, matching OnClick, which refuses only a price
        // above the balance.
        text->color = m_CashToUnlock > manager->TotalCash() ? ColorUtil::red : Color::White();
    }
}

void LandLockButton::OnMapUnlocked() {
    ShowPrice(PreviousStage());
}

void LandLockButton::OnClick() {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager) {
        return;
    }
    if (!IsPreviousUnlocked()) {
        manager->Alert(m_AlertMsgID);
        return;
    }
    if (m_CashToUnlock > manager->TotalCash()) {
        if (CashLessDialog* dialog = CashLessDialog::CreateCashLessDialog()) {
            dialog->Show();
        }
        return;
    }
    WorldMap* map = WorldMap::Load();
    if (!map) {
        return;
    }
    manager->PlayGraceful();
    // The price is taken here, before the unlock: a balance of 900 and a price of 600 leave 300.
    manager->SetTotalCash(manager->TotalCash() - m_CashToUnlock);
    map->Unlock(m_FirstStageID, true);
    // MapMinesController answers "Reset" by redrawing from its slice, so the message has to follow
    // the unlock.
    if (m_Canvas) m_Canvas->BroadcastMessage("Reset");
    gameObject().SetActive(false);
    // The price is paid and the land open: both are stored now.
    manager->Backup(false, false);
}

}  // namespace vs
