// Stages and their numbering, building shafts, and saving the game state.

#include <cassert>
#include <optional>

#include "core/game/AnalyticsEvents.h"
#include "core/game/GameManager.h"
#include "core/game/SceneNames.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "core/worldmap/WorldMap.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace vs {
namespace {

// Works out which stage is played, builds its shafts and saves its state. Stage ids and land names
// come from the world map's data where it has them, else from this table, whose order is part of
// the numbering. NewShaft builds through AddShaft, runs the unlock steps and ends in Backup.
// SetStage stores the new stage and calls Reload, which must save the old stage before its units
// are forgotten and the loading scene is requested.
constexpr const char* kLandNames[] = {"Country", "City", "Future"};

/// The stage id written in a stage name ("City2" is 6), or -1.
int StageIdFromName(std::string_view name) {
    for (int land = 0; land < 3; ++land) {
        const std::string_view word = kLandNames[land];
        // Exactly one character may follow the land's word, so "City" and "City12" both fail.
        if (name.size() == word.size() + 1 && name.starts_with(word)) {
            const char digit = name.back();
            if (digit >= '1' && digit <= '5') {
                // Five ids per land: "Future5" is land 2 and digit offset 4, giving 14, the
                // highest id this can return.
                return land * 5 + (digit - '1');
            }
        }
    }
    return -1;
}

}  // namespace

std::string GameManager::Stage() {
    // Read once and kept, so later changes of the stored stage do not reach this manager.
    if (m_StageName.empty()) {
        m_StageName = WorldMap::Current();
    }
    return m_StageName;
}

void GameManager::SetStage(const std::string& stageName) {
    if (stageName == m_StageName) {
        return;
    }
    // m_StageName is not touched here. Once Stage() has cached the old name, the Backup inside
    // Reload still saves under the stage being left.
    WorldMap::SetCurrent(stageName);
    PrefsExt::Save();
    Reload();
}

int GameManager::GetStageID(std::string_view stageName) {
    if (WorldMap* map = WorldMap::Load()) {
        if (const MapSlice* slice = (*map)[stageName]) {
            return slice->id;
        }
    }
    // Reached when the map cannot be loaded or does not know the name.
    const int parsed = StageIdFromName(stageName);
    if (parsed < 0) {
        log::Warning("GAME", "\"{}\" is not a stage name; using stage 0", stageName);
        return 0;
    }
    return parsed;
}

int GameManager::GetStageID() {
    return GetStageID(Stage());
}

int GameManager::GetLandID() {
    return GetStageID() / 5;
}

std::string GameManager::GetLandName() {
    if (WorldMap* map = WorldMap::Load()) {
        if (const MapSlice* slice = (*map)[GetStageID()]) {
            return slice->location;
        }
    }
    // The remainder keeps the index inside the table: id 15 is land 3, which wraps to 0.
    return kLandNames[GetLandID() % 3];
}

void GameManager::ScrollUp() {
    if (m_ScrollView) m_ScrollView->SetVerticalNormalizedPosition(ScrollMax());
}

void GameManager::ScrollDown() {
    if (m_ScrollView) m_ScrollView->SetVerticalNormalizedPosition(ScrollMin());
}

void GameManager::ScrollDown2() {
    if (!m_ScrollView) {
        return;
    }
    const float position = m_ScrollView->verticalNormalizedPosition();
    // A position inside the range is left alone; one beyond either end goes to ScrollMin.
    if (position > ScrollMax() || position < ScrollMin()) {
        ScrollDown();
    }
}

int GameManager::CalcTotalLevels() const {
    return m_ShaftStack.TotalLevels(StageUnits::elevator.Get(), StageUnits::wareHouse.Get());
}

int GameManager::CalcTotalMiceNumber() const {
    return m_ShaftStack.TotalMiners(StageUnits::wareHouse.Get());
}

bool GameManager::IsWorldMapOpened() const {
    return m_WorldMap && m_WorldMap->activeSelf();
}

// The first shaft is the scene's own hidden object, so the template is needed only from the second
// shaft on.
bool GameManager::CanBuildShaft() const {
    // A shaft past the limit would take the global ids of the next stage.
    return m_FirstShaft && !m_ShaftStack.IsFull() && (m_ShaftStack.Count() == 0 || m_ShaftTemplate);
}

int GameManager::AddShaft() {
    assert(m_FirstShaft && "GameManager: the scene must set m_FirstShaft");
    assert((m_ShaftStack.Count() == 0 || m_ShaftTemplate) && "GameManager: the scene must set m_ShaftTemplate");
    // Where asserts are compiled out, this check still stops the build. The 0 returned tells
    // NewShaft to skip its events and its backup.
    if (!CanBuildShaft()) {
        if (m_ShaftStack.IsFull()) {
            log::Warning("GAME", "{} already has its {} shafts", Stage(), MaxShaftNumber());
        } else {
            log::Error("GAME", "no first shaft or no shaft template in the scene; no shaft built");
        }
        return 0;
    }

    UnitRef<IShaftUnit> unit;
    if (m_ShaftStack.Count() == 0) {
        unit = FindUnit<IShaftUnit>(*m_FirstShaft);
        m_FirstShaft->SetActive(true);
    } else {
        GameObject& copy = Instantiate(*m_ShaftTemplate, m_FirstShaft->parent());
        // The template is inactive, so the copy is placed and scaled before SetActive wakes it.
        copy.transform.SetLocalPosition({m_Position.x, m_ShaftStack.NextShaftY(m_Position.y, m_ShaftHeight), 0.0f});
        copy.transform.SetLocalScale(Vector3::One());
        copy.SetActive(true);
        unit = FindUnit<IShaftUnit>(copy);
    }
    if (m_ExtentPoint) {
        m_ExtentPoint->transform.Translate({0.0f, m_ShaftHeight, 0.0f});
    }

    const int count = m_ShaftStack.Add(unit);
    // A missing controller is only logged: the resize, the event and the returned count go on as
    // usual.
    if (!unit) {
        log::Error("GAME", "shaft {} has no shaft controller", count);
    }
    // Resized before the event, so listeners find the scroll content already fitted to the new
    // shaft.
    ResizeScrollContent();
    OnNewShaft.Invoke();
    return count;
}

void GameManager::NewShaft(bool unlock) {
    const int count = AddShaft();
    if (count == 0) {
        return;
    }
    // Without unlock the shaft is only built and backed up: no analytics, tutorial steps, rating
    // request or new highest id.
    if (unlock) {
        const std::string stage = Stage();
        LogEvent(AnalyticsEvents::UNLOCK_FLOOR, {{std::string(AnalyticsEvents::Param::STAGE), stage},
                                                 {std::string(AnalyticsEvents::Param::NUMBER), std::to_string(count)}});
        if (count >= MaxShaftNumber()) {
            LogEvent(AnalyticsEvents::BUILDING_FINISH, {{std::string(AnalyticsEvents::Param::STAGE), stage}});
        }
        if (GetStageID() == 0) {
            // The first stage teaches first and asks for a rating later.
            if (count >= 6) {
                ShowRateMenu(0.1f);
            }
            if (count == 2) {
                ShowGuideForDailyRewards();
            } else if (count == 3) {
                ShowGuideForWatchAds();
            }
        } else if (count >= 2) {
            ShowRateMenu(0.1f);
        }
        // Done before Backup, whose closing Save then covers the new highest id and rate too.
        UpdateMaxShaftID(count);
    }
    Backup(false, false);
}

void GameManager::ResizeScrollContent() {
    if (!m_Rect) {
        return;
    }
    // Both offsets are read before either is set, because the new top depends on the old bottom.
    // With min.y 10, max.y 100, scale 3 and shaft height 20, the top becomes 90 and the bottom 60.
    const Vector2 min = m_Rect->offsetMin();
    const Vector2 max = m_Rect->offsetMax();
    const float scaleY = m_Midground ? m_Midground->transform.localScale().y : 1.0f;
    m_Rect->SetOffsetMax({max.x, max.y - min.y});
    m_Rect->SetOffsetMin({min.x, scaleY * m_ShaftHeight});
}

void GameManager::UpdateMaxShaftID(int shaftId) {
    const int global = GetGlobalShaftID(shaftId);
    // The highest global id only ever rises here, and an unlock that does not raise it leaves the
    // exchange rate alone.
    if (PrefsExt::GetInt(Key::MAX_GLOBAL_SHAFTID) >= global) {
        return;
    }
    PrefsExt::SetInt(Key::MAX_GLOBAL_SHAFTID, global);

    const int next = NextShaftNumber();
    const std::optional<NewShaftPrice> price = Seams::Get().production->PriceOfNewShaft(next);
    if (!price) {
        log::Warning("GAME", "no shaft prices known; the diamond rate stays as it was");
        return;
    }
    Wallet::StoreExchangeRate(price->cash, price->superCash, next);
}

bool GameManager::IsScreenHeld() const {
    const Seams& seams = Seams::Get();
    return seams.tutorial->IsGuideShowing() || seams.ads->IsRewardedVideoPlaying() ||
           seams.shop->IsPurchaseInProgress();
}

void GameManager::Backup(bool quit, bool destroy) {
    // Only the current Instance may save, or another manager's own counts would overwrite the
    // stage's values.
    if (Instance.Get() != this) {
        return;
    }
    if (quit) {
        // Raised before the first write, so whatever listeners change can still get into this
        // save.
        OnBeforeQuitBackup.Invoke();
    }
    const PrefsWrapper stage = PrefsExt::For(Stage());
    if (quit) {
        // One reading serves both quit times. GetIdleCashForStage counts the time away from the
        // stage's own one.
        const DateTime now = Now();
        PrefsExt::SetDate(Key::QUITTIME, now);
        PrefsExt::SetDate(stage.KeyFor(Key::QUITTIME), now);
        stage.SetInt(Key::TOTALLEVEL, CalcTotalLevels());
        stage.SetInt(Key::MICENUM, CalcTotalMiceNumber());
        // Has to come before SaveIdleCashRate below, so the saved rate is the refreshed one.
        UpdateIdleCashRate();
        ScheduleLocalNotification();
        if (!destroy && !IsScreenHeld()) {
            ClosePopup();
        }
    }
    m_Wallet.SaveBalances();
    stage.SetInt(Key::SHAFTNUM, m_ShaftStack.Count());
    m_Wallet.SaveIdleCashRate(stage.prefix);
    if (quit) {
        OnGameQuit.Invoke();
    }
    // Listeners run before Save, so the settings they write are stored along with the rest.
    OnBackup.Invoke();
    PrefsExt::Save();
}

void GameManager::ClosePopup() {
    if (m_WorldMap) {
        m_WorldMap->SetActive(false);
    }
    // A page shown as a tutorial step stays open.
    if (IDailyRewards& page = Seams::Get().dailyRewards.Get(); !page.IsShowingAsTutorial()) {
        page.HidePage();
    }
}

void GameManager::DissmissAll() {
    Seams::Get().menus->DismissAll();
}

void GameManager::DismissTopMenu() {
    Seams::Get().menus->DismissTop();
}

void GameManager::OpenWorldMap() {
    // Read before DissmissAll, so the choice rests on the state at the moment of the press.
    const bool wheelGuide = Seams::Get().luckyWheel->IsInTutorialMode();
    if (wheelGuide) {
        log::Info("GAME", "WorldMapButtonOnClick");
    }
    DissmissAll();
    if (m_WorldMap) {
        // The screen has opened (and woken) when this returns.
        m_WorldMap->SetActive(true);
        // The lucky wheel's tutorial goes on on the opened map.
        if (wheelGuide) ContinueLuckyWheelGuide();
    }
    // The map may already count as open here, but the sound uses the manager's own source, which
    // matches its own mixer group and passes MayPlay.
    PlayGraceful();
}

void GameManager::Reload() {
    CancelAllLocalNotifications();
    // The stage being left is saved now, with quit (which schedules the reminder again),
    // while every unit of it still answers: the scene's teardown would take the units and
    // their stage context first.
    Backup(true, true);
    m_SavedForReload = true;
    DissmissAll();
    // The new stage's units register while the old ones still live (a new scene
    // wakes first), and a unit that finds another registered takes itself for a copy.
    StageUnits::Forget();
    Engine::Current().LoadScene(kLoadingSceneName);
}

}  // namespace vs
