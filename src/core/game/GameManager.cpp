// The game manager's life cycle: creation, the steps before the first frame,
// and the reactions to pause, resume, quit and the end of the scene.

#include "core/game/GameManager.h"

#include <cstdint>

#include "core/game/AnalyticsEvents.h"
#include "core/game/BuildFlags.h"
#include "core/income/CashBoard.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "core/worldmap/WorldMap.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace vs {
namespace {

/// 100-ns ticks from 01/01/0001 to 01/01/1970.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFromYearOneTo1970 = 62'135'596'800;
/// Seconds of play between two backup copies of the store.
constexpr float kBackupCopySeconds = 600.0f;

}  // namespace

void GameManager::Awake() {
    if (GameManager* previous = Instance.Get(); previous && previous != this) {
        previous->Backup(true, false);
    }
    s_Live.Reset(this);

    ApplyVersionRule();
    InitializeFreshInstall();
    LoadStage();

    Seams::Get().theme->ResetTheme();
    Seams::Get().skills->InitSkills();

    // The first reading of a run anchors the trusted clock.
    (void)Now();
    FacebookInit();

    const std::int64_t ticks = (Clock::LocalNow().seconds + kSecondsFromYearOneTo1970) * kTicksPerSecond;
    Random::InitState(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xFFFFFFFFu));
}

void GameManager::ApplyVersionRule() {
    const int stored = PrefsExt::GetInt(Key::VERSION);
    const bool wipe = stored == 0 || stored > VERSION || (BuildFlags::IsDevelopmentBuild() && stored != VERSION);
    if (wipe) {
        log::Info("GAME", "save format {} does not fit format {}; starting a fresh store", stored, VERSION);
        // The language was chosen (and stored) at start-up, before this scene; it is a
        // setting of the installation, not of the save format, and the texts on screen
        // already show it. Without it the next start would take the device's language.
        const std::string locale = PrefsExt::GetString(Key::LOCALE);
        PrefsExt::DeleteAll();
        if (!locale.empty()) {
            PrefsExt::SetString(Key::LOCALE, locale);
        }
    }
}

void GameManager::InitializeFreshInstall() {
    if (PrefsExt::GetBool(Key::INITIALIZED)) {
        return;
    }
    PrefsExt::SetInt(Key::VERSION, VERSION);
    if (WorldMap* map = WorldMap::Load()) {
        map->Unlock(0, true);
        WorldMap::SetCurrent(map->slices.front().name());
    } else {
        WorldMap::SetCurrent("Country1");
    }
    PrefsExt::SetBool(Key::INITIALIZED, true);
}

void GameManager::LoadStage() {
    m_StageName = WorldMap::Current();
    WorldMap* map = WorldMap::Load();
    if (m_StageName.empty() || (map && !(*map)[m_StageName])) {
        // A stage name that no slot has would file every key under a stage that
        // cannot be reached again; play the first stage instead.
        const std::string fallback = map ? map->slices.front().name() : "Country1";
        log::Warning("GAME", "stored stage \"{}\" is not on the map; playing {}", m_StageName, fallback);
        m_StageName = fallback;
        WorldMap::SetCurrent(m_StageName);
    }
    if (map) {
        map->Unlock(GetStageID(), true);
    }

    m_ShaftStack.Reset(GetStageID());
    m_Wallet.Load(m_StageName);
}

void GameManager::Start() {
    if (m_WorldMap) {
        m_WorldMap->SetActive(false);
    }
    if (m_FirstShaft) {
        m_Position = m_FirstShaft->transform.localPosition();
    }
    if (!m_Rect) {
        m_Rect = GetComponent<RectTransform>();
    }
    if (!m_Feedback.m_AudioSource) {
        m_Feedback.m_AudioSource = GetComponent<AudioSource>();
    }

    int shafts = PrefsExt::For(Stage()).GetInt(Key::SHAFTNUM);
    if (shafts == 0) {
        shafts = IsGuidingMode() ? 0 : 1;
    }
    if (shafts < 0 || shafts > MaxShaftNumber()) {
        log::Warning("GAME", "{} has {} shafts stored; building {}", Stage(), shafts,
                     shafts < 0 ? 0 : MaxShaftNumber());
        shafts = shafts < 0 ? 0 : MaxShaftNumber();
    }
    // The stored shafts come back without a save each: a save per shaft would store
    // 1, 2, ... shafts on the way, and a kill during the start would lose the rest.
    for (int i = 0; i < shafts; ++i) {
        AddShaft();
    }
    if (shafts > 0 && TotalCash() > 0 && IsGuidingMode()) {
        // Guided mode ends with the first cash; a stored stage that has both is past it, and
        // keeping it guided would hold its elevator and warehouse back for ever.
        log::Warning("GAME", "{} is stored as guided with {} shafts and cash; its guided mode ends", Stage(), shafts);
        FinishGuidingMode();
    }
    Backup(false, false);

    OnCashChanged.Invoke();
    OnIdleCashChanged.Invoke();

    if (m_DailyRewardsButton) {
        m_DailyRewardsButton->onClick.AddListener(*this, [] { Seams::Get().dailyRewards->OpenPage(); });
    }
    if (PrefsExt::GetBool(Key::GUIDE_DAILY_REWARDS)) {
        Seams::Get().dailyRewards->CheckForReward();
    }
    InitFlurry();
    ShowCollectMenu();
    InvokeRepeating("FreshCountingDownTimer", 0.0f, 1.0f, [this] { FreshCountingDownTimer(); });
    // Any part of the game may save; the store keeps the outcome of the last save.
    InvokeRepeating("WatchSaves", 0.0f, 1.0f, [this] { WatchSaves(); });
    // A copy of the save every ten minutes of play, made off the frame.
    InvokeRepeating("BackupCopy", kBackupCopySeconds, kBackupCopySeconds, [] { PlayerPrefs::RequestBackupCopy(); });
    ResetBottomButtons();
    if (IsGuidingMode() && m_ScrollView) {
        m_ScrollView->SetEnabled(false);
    }
}

void GameManager::OnApplicationPause(bool paused) {
    const bool videoOnScreen = Seams::Get().ads->IsRewardedVideoShowing();
    if (paused) {
        if (videoOnScreen) {
            return;
        }
        Backup(true, false);
        Seams::Get().ads->OnVideoAdPause(true);
        return;
    }
    if (videoOnScreen) {
        // The pause was the video itself taking the screen: nothing was written, and
        // the return from it is not a return from the background.
        Seams::Get().ads->ClearRewardedVideoShowing();
        return;
    }
    OnResume();
    FacebookResume();
    Seams::Get().ads->OnVideoAdPause(false);
}

void GameManager::OnResume() {
    LogEvent(AnalyticsEvents::RESUME);
    if (m_IdleCashBoard) m_IdleCashBoard->Reset();
    if (m_CashBoard) m_CashBoard->Reset();
    Seams::Get().skills->ReloadSkills();
    if (PrefsExt::GetBool(Key::GUIDE_DAILY_REWARDS)) {
        Seams::Get().dailyRewards->CheckForReward();
    }
    ShowCollectMenu();
}

void GameManager::OnApplicationQuit() {
    Backup(true, false);
}

void GameManager::OnDestroy() {
    // A reload saved the stage while all of it still answered; by now its units and
    // their context are going, and a save would miss them or file them under another stage.
    if (m_SavedForReload) {
        return;
    }
    Backup(true, true);
}

void GameManager::WatchSaves() {
    if (!m_RestoreShown) {
        m_RestoreShown = true;
        if (const auto restored = PlayerPrefs::RestoredBackup()) {
            Alert("save_restored", DescribeBackupTime(restored->when));
        }
    }
    const std::optional<SaveProblem> problem = PlayerPrefs::LastSaveProblem();
    if (problem == m_SaveProblemShown) {
        return;
    }
    m_SaveProblemShown = problem;
    if (!problem) {
        log::Info("GAME", "saving works again");
        return;
    }
    log::Error("GAME", "progress is not being saved: {}", Describe(*problem));
    switch (*problem) {
        case SaveProblem::DiskFull: Alert("save_error_disk_full"); break;
        case SaveProblem::NotWritable: Alert("save_error_not_writable"); break;
        case SaveProblem::WriteFailed: Alert("save_error_write_failed"); break;
    }
}

DateTime GameManager::Now() {
    return Seams::Get().clock->Now();
}

std::optional<std::string> GameManager::LoadPackagedText(std::string_view name) {
    return Resources::LoadText(name);
}

}  // namespace vs
