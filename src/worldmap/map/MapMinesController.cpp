/*
 * Draws one stage's state and handles its taps and its purchase. Start collects the children and
 * the listeners, then calls Reset, which blanks the whole picture and switches on only what the
 * slice's state needs. Reset also runs on later openings and on the "Reset" broadcast, so a
 * purchase on one picture redraws the others. An open stage that is not being played also keeps a
 * one-second timer going for its idle cash. The slice is looked up afresh each time and not
 * stored, so each step sees the current state.
 */
#include "worldmap/map/MapMinesController.h"

#include "core/game/AnalyticsEvents.h"
#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/util/CashUtil.h"
#include "core/util/ColorUtil.h"
#include "core/worldmap/WorldMap.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/shop/CashLessDialog.h"
#include "worldmap/MapTouchEventMonitor.h"
#include "worldmap/ResourceSprite.h"
#include "worldmap/statues/Statue.h"

namespace vs {
namespace {

constexpr Color kGreyTint{0.5f, 0.5f, 0.5f, 1.0f};
constexpr const char* kRefreshIdleCash = "RefreshIdleCash";

void Hide(GameObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace

void MapMinesController::Awake() {
    RegisterMessage("Reset", [this] { Reset(); });
}

void MapMinesController::Start() {
    GameObject& self = gameObject();
    // Finds a child by name and hides it. A missing one is logged and returned as nullptr, which
    // leaves its reference empty; later code tests for that, so the picture still works without
    // it.
    const auto child = [&self](const char* name) {
        GameObject* found = self.Find(name);
        if (!found) log::Warning("MAP", "stage picture '{}' has no child '{}'", self.name, name);
        Hide(found);
        return found;
    };
    if (GameObject* lock = child("Lock")) m_Lock = lock->GetComponent<Button>();
    m_HiddenMask = child("Unknown");
    m_Building = child("Switch");
    if (GameObject* statue = child("Statue")) m_Statue = statue->GetComponent<Image>();
    if (GameObject* cash = child("Cash")) {
        m_Cash = cash;
        m_CashText = cash->GetComponentInChildren<Text>(true);
    }
    m_Picture = self.GetComponent<Image>();
    m_TouchProxy = self.GetComponent<MapTouchable>();
    if (MapTouchable* touch = m_TouchProxy.Get()) {
        // MapTouchEventMonitor::Touch runs this action only while the monitor is on, so OnTouched
        // need not check for open layers.
        touch->OnTouched = [this] { OnTouched(); };
    }
    if (Button* lock = m_Lock.Get()) {
        lock->onClick.AddListener(*this, [this] {
            // The slice is looked up at click time, so the purchase works on the state and price
            // of that moment.
            if (const MapSlice* slice = Slice()) UnlockMap(*slice);
        });
    }
    if (GameManager* manager = GameManager::Instance.Get()) {
        Listen(manager->OnCashChanged, [this] { UpdatePriceColor(); });
    }
    m_Started = true;
    Reset();
}

void MapMinesController::OnEnable() {
    // Before Start has run the child references are empty and there is nothing to draw; Start
    // makes the first Reset call itself.
    if (m_Started) {
        Reset();
    }
}

MapSlice* MapMinesController::Slice() const {
    WorldMap* map = WorldMap::Load();
    return map ? (*map)[m_StageID] : nullptr;
}

void MapMinesController::Reset() {
    // A refresh may still be pending from the last drawing. It is cancelled first, so that a
    // redraw does not leave two refresh chains running or one on a stage that no longer needs it.
    CancelInvoke(kRefreshIdleCash);
    Hide(m_Lock ? &m_Lock->gameObject() : nullptr);
    Hide(m_HiddenMask.Get());
    Hide(m_Building.Get());
    Hide(m_Cash.Get());
    Hide(m_Statue ? &m_Statue->gameObject() : nullptr);
    // Touch starts off like the rest, so the early returns below leave hidden and locked stages
    // deaf to taps.
    if (MapTouchable* touch = m_TouchProxy.Get()) touch->SetTouchEnabled(false);
    GameObject* outline = gameObject().Find("Outline");
    Hide(outline);
    Image* picture = m_Picture.Get();
    if (picture) {
        picture->SetEnabled(true);
        picture->color = kGreyTint;
    }

    const MapSlice* slice = Slice();
    // With no map or no such stage the picture stays grey and empty.
    if (!slice) {
        return;
    }
    if (slice->isHidden()) {
        // A land that is not open yet shows nothing of its stages, not even the cover.
        if (!slice->isLandLocked() && m_HiddenMask) m_HiddenMask->SetActive(true);
        return;
    }

    if (m_Building) m_Building->SetActive(true);
    const std::string stage = slice->name();
    // Standing ids count from 1, with 0 for no statue, while GetStatue counts from 0: id 3 reads
    // entry 2.
    if (const int standing = Statue::StandingId(stage); standing != 0 && m_Statue) {
        m_Statue->sprite = ResourceSpriteName(Statue::GetStatue(stage, standing - 1).res);
        m_Statue->gameObject().SetActive(true);
    }

    if (slice->isLocked()) {
        // For sale: the padlock and the price over a plain plot; the building waits.
        if (m_Lock) m_Lock->gameObject().SetActive(true);
        // The building and the statue were switched on above for every stage that is not hidden; a
        // locked one takes them back.
        Hide(m_Building.Get());
        Hide(m_Statue ? &m_Statue->gameObject() : nullptr);
        ShowCash(slice->unlockCash());
        UpdatePriceColor();
        return;
    }

    if (MapTouchable* touch = m_TouchProxy.Get()) touch->SetTouchEnabled(true);
    // The current stage swaps its own image for the outline and returns before the cash plate, so
    // no idle cash shows and no timer starts.
    if (slice->isActive()) {
        if (outline) outline->SetActive(true);
        if (picture) picture->SetEnabled(false);
        return;
    }
    if (picture) picture->color = Color::White();
    ShowCash(GetIdleCash(*slice));
    if (m_CashText) m_CashText->color = Color::White();
    // The timer fires once; RefreshIdleCash sets it again on each run.
    Invoke(kRefreshIdleCash, 1.0f, [this] { RefreshIdleCash(); });
}

void MapMinesController::ShowCash(double amount) {
    if (m_Cash) m_Cash->SetActive(true);
    if (m_CashText) m_CashText->text = CashUtil::CashToString(amount);
}

void MapMinesController::UpdatePriceColor() {
    const MapSlice* slice = Slice();
    const GameManager* manager = GameManager::Instance.Get();
    // Open stages show their idle cash in the same text, so without the lock test a cash change
    // could turn that amount red.
    if (!slice || !manager || !m_CashText || !slice->isLocked()) {
        return;
    }
    m_CashText->color = slice->unlockCash() > manager->TotalCash() ? ColorUtil::red : Color::White();
}

void MapMinesController::RefreshIdleCash() {
    const MapSlice* slice = Slice();
    // Returning without a new Invoke ends the chain once the stage is current or no longer open.
    if (!slice || !slice->isUnlocked() || slice->isActive()) {
        return;
    }
    ShowCash(GetIdleCash(*slice));
    Invoke(kRefreshIdleCash, 1.0f, [this] { RefreshIdleCash(); });
}

double MapMinesController::GetIdleCash(const MapSlice& slice) {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager) {
        return 0.0;
    }
    // The lookup's result is ignored, so this starting value is what a failed lookup that writes
    // nothing returns.
    double idleCash = 0.0;
    (void)manager->GetIdleCashForStage(slice.name(), idleCash);
    return idleCash;
}

void MapMinesController::OnTouched() {
    const MapSlice* slice = Slice();
    GameManager* manager = GameManager::Instance.Get();
    if (!slice || !manager || !slice->isUnlocked()) {
        return;
    }
    // Hiding the map screen is enough here, since the game is already on this stage.
    if (slice->isActive()) {
        if (m_Canvas) m_Canvas->SetActive(false);
        return;
    }
    manager->SetStage(slice->name());
}

void MapMinesController::UnlockMap(const MapSlice& slice) {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager) {
        return;
    }
    // A balance equal to the price is enough: 500 buys a stage that costs 500.
    if (manager->TotalCash() < slice.unlockCash()) {
        if (CashLessDialog* dialog = CashLessDialog::CreateCashLessDialog()) {
            dialog->Show();
        }
        return;
    }
    const std::string stage = slice.name();
    manager->PlayUpgradeSuccess();
    WorldMap::Unlock(stage);
    // Success is read back from the slice, because a refused purchase must not reach the event,
    // the side panel's date or the stage switch below.
    if (!slice.isUnlocked()) {
        return;  // the map refused it (the balance changed under it)
    }
    // Sent after the unlock, so that each picture's Reset reads the new state.
    if (m_Canvas) m_Canvas->BroadcastMessage("Reset");
    manager->LogEvent(AnalyticsEvents::MAP_UNLOCK, {{std::string(AnalyticsEvents::Param::STAGE), stage}});
    // The date is written only when none is stored, so later purchases do not push it back. The
    // default 2.0 hours become 7200 seconds from now; the cast drops any fraction of a second.
    if (!PrefsExt::GetDate(Key::SIDEPANEL_UNLOCK_TIME)) {
        const auto wait = static_cast<std::int64_t>(m_WaitingHoursForSidepanel * 3600.0);
        PrefsExt::SetDate(Key::SIDEPANEL_UNLOCK_TIME, GameManager::Now().AddSeconds(wait));
    }
    // The price is paid and the stage open: both are stored before the switch.
    manager->Backup(false, false);
    manager->SetStage(stage);
}

}  // namespace vs
