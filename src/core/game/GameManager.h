#pragma once
// The one central controller of the main scene and the hub through which the
// other subsystems reach the game state: the stage being played and its
// numbering, the shafts built on it, the wallet, the idle cash rate, saving
// (Backup), and the gateway to notifications, analytics, sounds, alerts and
// the rating prompt. The state of the wallet, of the shaft stack and of the
// feedback (sounds, alerts, prompts) lives in three plain parts it owns
// (core/wallet/Wallet.h, core/stage/ShaftStack.h, core/game/Feedback.h); its
// operations forward to them and add what needs the scene and the events.
//
// What the scene ("MainScene") must provide before the scene wakes is listed,
// field by field, in GameManagerSceneFields.h; the waking manager names every
// required field left unset; the sounds the builder gives are fields of m_Feedback.
// The subsystems built on the hub (skills, menus, texts, trusted clock, theme,
// tutorial, videos, shop, bottom bar, daily rewards, lucky wheel, shaft prices)
// are reached through core/seams/Seams.h; outside services through platform/services.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/Feedback.h"
#include "core/game/StageHooks.h"
#include "core/game/UnitRef.h"
#include "core/seams/ITutorial.h"
#include "core/stage/ShaftStack.h"
#include "core/stage/StageNumbering.h"
#include "core/wallet/Wallet.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceView.h"
#include "platform/engine/Object.h"
#include "platform/math/Vector.h"
#include "platform/prefs/SaveProblem.h"
#include "platform/services/AnalyticsService.h"
#include "platform/time/DateTime.h"

namespace vs {

class AudioSource;
class Button;
class CashBoard;
class IdleCashBoard;
class RectTransform;
class ScrollRect;
struct Increasement;

class GameManager : public Behaviour {
public:
    /// The save-format version this build writes.
    static constexpr int VERSION = 7;
    /// The newest game manager that woke, while it lives.
    [[nodiscard]] static GameManager* Live() { return s_Live.Get(); }
    /// The live instance; empty between scenes. Only a waking game manager sets it.
    static constexpr InstanceView<GameManager, &GameManager::Live> Instance{};

    // ---- life cycle -------------------------------------------------------------
    /// Backs up a previous instance, takes over, applies the version rule, first
    /// initialisation, loads the wallet and the stage, starts skills and theme.
    void Awake() override;
    /// Builds the stage's shafts, refreshes the displays, offers idle cash, starts the
    /// one-second timer of the income boards.
    void Start() override;
    /// Pause: backup with quit (unless a rewarded video is on screen). Resume: OnResume.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    /// The scene goes away: backup with quit, without closing pop-ups.
    void OnDestroy() override;
    /// The return from the background: boards and skills catch up, idle cash is offered.
    void OnResume();

    // ---- stage and numbering ----------------------------------------------------
    /// The stage being played (cached from the stored "stage_name").
    [[nodiscard]] std::string Stage();
    /// Switches stage: stores the name, saves and reloads the main scene. The running
    /// instance keeps its own name (the reload replaces it).
    void SetStage(const std::string& stageName);
    /// World-map slot (0 to 14) of a stage name; 0 with a warning for an unknown name.
    [[nodiscard]] static int GetStageID(std::string_view stageName);
    [[nodiscard]] int GetStageID();
    [[nodiscard]] int GetLandID();
    [[nodiscard]] std::string GetLandName();
    [[nodiscard]] static int GetMaxShaftNumberForStage(int stageId) {
        return StageNumbering::GetMaxShaftNumberForStage(stageId);
    }
    /// The current stage's shaft limit.
    [[nodiscard]] int MaxShaftNumber() const { return m_ShaftStack.Limit(); }
    [[nodiscard]] static int GetGlobalShaftID(int stageId, int shaftId) {
        return StageNumbering::GetGlobalShaftID(stageId, shaftId);
    }
    /// Global id of shaft `shaftId` of the current stage.
    [[nodiscard]] int GetGlobalShaftID(int shaftId = 1) const { return m_ShaftStack.GlobalId(shaftId); }
    [[nodiscard]] static bool IsMaxShaftID(int stageId, int shaftId) {
        return StageNumbering::IsMaxShaftID(stageId, shaftId);
    }
    /// Shafts built on this stage so far.
    [[nodiscard]] int TotalShaftNumber() const { return m_ShaftStack.Count(); }
    /// The controllers of the built shafts, in building order.
    [[nodiscard]] const std::vector<UnitRef<IShaftUnit>>& Shafts() const { return m_ShaftStack.Units(); }
    /// The number the next shaft would get, never above the stage's limit.
    [[nodiscard]] int NextShaftNumber() const { return m_ShaftStack.NextNumber(); }
    /// m_ShaftHeight x (built shafts + 1).
    [[nodiscard]] float TotalShaftHeight() const { return m_ShaftStack.TotalHeight(m_ShaftHeight); }
    /// Scroll position that shows the top of the building.
    [[nodiscard]] float ScrollMax() const { return m_ShaftStack.ScrollMax(); }
    /// Scroll position that shows the foot of the building.
    [[nodiscard]] float ScrollMin() const { return m_ShaftStack.ScrollMin(); }
    void ScrollUp();
    void ScrollDown();
    /// ScrollDown only when the view is outside [ScrollMin, ScrollMax].
    void ScrollDown2();
    /// Levels of every built shaft, plus the elevator's and warehouse's when an elevator exists.
    [[nodiscard]] int CalcTotalLevels() const;
    /// Miners of every built shaft, plus the cargadores (1 when there is no warehouse).
    [[nodiscard]] int CalcTotalMiceNumber() const;
    [[nodiscard]] bool IsWorldMapOpened() const;

    // ---- stage operations -------------------------------------------------------
    /// True when NewShaft would add a shaft now: the stage is below its limit and the
    /// scene has the shaft to show or copy. Whoever charges for a shaft asks first.
    [[nodiscard]] bool CanBuildShaft() const;
    /// Adds a shaft on top (`unlock`: bought by the player), then backs up. Refused,
    /// with a log line, when CanBuildShaft is false.
    void NewShaft(bool unlock = false);
    /// Records a new furthest global shaft id and the diamond exchange rate it brings.
    void UpdateMaxShaftID(int shaftId);
    /// Writes the whole state; ends with the store's save. Does nothing on a replaced instance.
    void Backup(bool quit = true, bool destroy = false);
    /// Saves the stage with quit, then reloads the main scene through "Loading".
    void Reload();
    /// Hides the world map and the daily rewards page (unless it is a tutorial step).
    void ClosePopup();
    void DissmissAll();
    void DismissTopMenu();
    void OpenWorldMap();

    // ---- wallet -----------------------------------------------------------------
    [[nodiscard]] double TotalCash() const { return m_Wallet.Cash(); }
    /// A higher value adds the difference multiplied by the cash income factor; a
    /// lower or equal one is paid exactly. Non-finite values are refused.
    void SetTotalCash(double value);
    [[nodiscard]] int TotalSuperCash() const { return m_Wallet.SuperCash(); }
    /// Sets the diamonds; a value below zero is refused (see Wallet::SetSuperCash).
    void SetTotalSuperCash(int value);
    /// Ends guided mode on the first cash, then adds `cash` through SetTotalCash.
    void AddCash(double cash);
    /// Adds `cash` with no factor.
    void AddCashWithoutInc(double cash);
    /// Adds diamonds, stopping at the largest int; a payment of more than the balance
    /// is refused (see Wallet::AddSuperCash).
    void AddSuperCash(int superCash);
    /// The cash income factor: the cash board's factor, plus the watch-ads promotion
    /// beyond 1 while a watch-ads boost runs.
    [[nodiscard]] float m_CashIncFactor() const;
    /// The idle cash board's factor (1 when not above 1).
    [[nodiscard]] float m_IdleCashIncFactor() const;
    void SetCashIncFactor(float factor, int time);
    void RemoveCashIncFactor(bool isStatue = false);
    void SetIdleCashIncFactor(float factor, int time);
    void RemoveIdleCashIncFactor();
    void SetCashIncFactorForever(float factor);
    void SetIdleCashIncFactorForever(float factor);
    void SetWatchAdsCashIncreasement(float factor, int time);
    [[nodiscard]] const Increasement* GetWatchAdsCashIncreasement() const;
    [[nodiscard]] const Increasement* GetIdleCashIncreasement() const;
    /// Counts both boards down by one second.
    void FreshCountingDownTimer();
    /// Opens the increase menu with the factors of both boards (tapping a board).
    void ShowIncreaseMenu();
    /// Cash value of `diamonds` at the last stored exchange rate (0 before any).
    [[nodiscard]] double ConvertDiamondsToCash(int diamonds) const { return Wallet::ConvertDiamondsToCash(diamonds); }
    void ShowNoEnoughCash();
    /// Development builds only: ten times the balance through SetTotalCash.
    void TestAddCash();

    // ---- idle cash --------------------------------------------------------------
    [[nodiscard]] double IdleCashRate() const { return m_Wallet.IdleCashRate(); }
    /// Raises the stage's idle cash rate to the chain's bottleneck / 10 (never lowers it).
    void UpdateIdleCashRate();
    /// Offers the idle cash collection; cancels pending reminders first. Offers nothing
    /// while the screen is held, in guided mode, without automatic work or at rate 0;
    /// an open collect menu is reset, else the menu opens after one second.
    void ShowCollectMenu();
    /// What `stageName` earned while away: the idle time span in seconds (the time since its
    /// "quit_time", never negative, plus the carried seconds) and, in `idleCash`, that
    /// time at the stored rate times the idle factor in force now, plus the carried
    /// cash. A stage with no positive rate earns nothing. A positive rate without a
    /// quit time counts no time and restarts the count (logged).
    [[nodiscard]] double GetIdleCashForStage(const std::string& stageName, double& idleCash);
    /// Restarts the stage's idle count (its "quit_time" = trusted now) and drops what it
    /// carried. Pays nothing: the caller pays. An empty name means the current stage.
    void CollectIdleCashForStage(const std::string& stageName = {});
    /// Carries an untaken amount over: the stage's ".saved_idlecash" = `idleCash`,
    /// ".saved_timespan" = `totalSeconds`. An empty name means the current stage.
    void CancelCollectIdleCashForStage(const std::string& stageName, double idleCash, std::int64_t totalSeconds);
    /// The wallet part: balances, idle cash rate, exchange rate (read only; the
    /// operations above change it and raise the events).
    [[nodiscard]] const Wallet& GetWallet() const { return m_Wallet; }
    /// Puts balances and idle rate in place as a load would, without events: for
    /// tests and tools that start from given values. `cash` and `idleCashRate` finite.
    void RestoreWallet(double cash, int superCash, double idleCashRate) {
        m_Wallet.Restore(cash, superCash, idleCashRate);
    }

    // ---- tutorial ---------------------------------------------------------------
    [[nodiscard]] bool IsGuidingMode();
    void FinishGuidingMode();
    void ResetBottomButtons();
    void ShowGuideForDailyRewards();
    void ShowGuideForWatchAds();
    void ShowGuideForLuckyWheel();
    void ShowGuideForNewMap();
    /// One-time steps asked for while another step held the overlay; each shows once the
    /// overlay has been free for a moment (kept in order of asking).
    [[nodiscard]] std::size_t WaitingGuideSteps() const { return m_WaitingSteps.size(); }
    /// Seconds the overlay must stay free before a waiting step shows: the continuations
    /// of the step just pressed (a menu's highlight 0.5 s later, the map's) come first.
    static constexpr float kWaitingStepQuiet = 1.0f;

    // ---- notifications, analytics, sound, prompts -------------------------------
    /// Replaces any pending reminder with one at the next 12:00 or 18:00 of the device clock.
    void ScheduleLocalNotification();
    void CancelAllLocalNotifications();
    [[nodiscard]] static bool isNotificationEnabled();
    void EnableNotification(bool enable = true);
    /// The moment of the reminder for a pause at `now`: today 12:00 before noon, today
    /// 18:00 before six, else tomorrow 12:00.
    [[nodiscard]] static DateTime NextReminderTime(DateTime now);
    void LogEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, const EventParams& parameters);
    void LogPurchase(float priceAmount, std::string_view priceCurrency, const EventParams& iapParams);
    void InitFlurry();
    void FacebookInit();
    void FacebookResume();
    [[nodiscard]] static bool isAudioOn() { return Feedback::isAudioOn(); }
    static void TurnOnAudio(bool on = true) { Feedback::TurnOnAudio(on); }
    [[nodiscard]] static bool isMusicOn() { return Feedback::isMusicOn(); }
    static void TurnOnMusic(bool on = true) { Feedback::TurnOnMusic(on); }
    /// Plays a source's own clip (looping as set up when `loop`), subject to the
    /// sound setting and, while the world map shows, to the mixer-group rule.
    void PlayAudioSource(AudioSource* source, float scale = 1.0f, bool loop = false) {
        m_Feedback.PlayAudioSource(source, scale, loop);
    }
    void PlayAudioSource(AudioSource* source, const AudioClipPtr& clip, float scale = 1.0f) {
        m_Feedback.PlayAudioSource(source, clip, scale);
    }
    void PlayAudioSource(const AudioClipPtr& clip, float scale = 1.0f) { m_Feedback.PlayAudioSource(clip, scale); }
    void OnButtonClicked(bool isConfig) { m_Feedback.OnButtonClicked(isConfig); }
    void PlayGraceful() { m_Feedback.PlayGraceful(); }
    void PlayUpgradeSuccess() { m_Feedback.PlayUpgradeSuccess(); }
    void OnMenuShow() { m_Feedback.OnMenuShow(); }
    /// With a listener on OnAlert: plays the alert sound and sends the localized text.
    void Alert(std::string_view key) { m_Feedback.Alert(key); }
    /// Alert(key) with "{0}" in the localized text replaced by `argument`.
    void Alert(std::string_view key, std::string_view argument) { m_Feedback.Alert(key, argument); }
    /// Sets "did_significant_event" and shows the stars menu with probability `probablity`.
    void ShowRateMenu(float probablity = 0.1f) { m_Feedback.ShowRateMenu(probablity); }
    void ShowBoostButtons();

    // ---- trusted time -----------------------------------------------------------
    /// The only clock of the game rules.
    [[nodiscard]] static DateTime Now();
    /// Midnight at the start of `time`'s day.
    [[nodiscard]] static DateTime GetDate(DateTime time) { return time.Date(); }

    // ---- what the production models ask (their context forwards here) -----------
    [[nodiscard]] std::string StageName() { return Stage(); }
    [[nodiscard]] int StageId() { return GetStageID(); }
    [[nodiscard]] float CostDownRate() const;
    void RewardOnBoost(int superCash) { AddSuperCash(superCash); }
    [[nodiscard]] static std::optional<std::string> LoadPackagedText(std::string_view name);

    // ---- events -----------------------------------------------------------------
    Event<> OnCashChanged;
    Event<> OnIdleCashChanged;
    Event<> OnNewShaft;
    Event<> OnBackup;
    Event<> OnGameQuit;
    /// Fired first in a backup with quit (pause, quit, end of the scene, replacement),
    /// before anything is written: what is still on its way to the wallet (a reward in
    /// flight) lands now, so that the backup stores it.
    Event<> OnBeforeQuitBackup;

    /// Sounds, alerts and the rating prompt (its sound fields are set by the builder).
    Feedback m_Feedback{[this] { return IsWorldMapOpened(); }};
    /// The alerts with their localized text (raised by the feedback part).
    Event<std::string>& OnAlert = m_Feedback.OnAlert;

    // ---- scene fields -----------------------------------------------------------
    /// What a scene builder owes each field (defined in GameManagerSceneFields.h).
    static constexpr auto SceneFields();
    std::string m_StageName;
    Vector3 m_Position{};
    float m_ShaftHeight = 0.0f;
    Ref<GameObject> m_ShaftTemplate;
    Ref<GameObject> m_FirstShaft;
    Ref<GameObject> m_ExtentPoint;
    Ref<GameObject> m_Midground;
    Ref<RectTransform> m_Rect;
    Ref<ScrollRect> m_ScrollView;
    Ref<GameObject> m_WorldMap;
    Ref<Button> m_DailyRewardsButton;
    Ref<Button> m_NewShaftButton;
    Ref<Button> m_WorldMapButton;
    Ref<Button> m_CasinoButton;
    Ref<Button> m_WatchAdsButton;
    Ref<Button> m_MapUnlockButton;
    /// What the tutorial switches off on its copy of the world-map button (the world map
    /// screens set it to their button's behaviour, so the copy does not open the map itself).
    /// Set by code, never copied.
    std::vector<GuideItem::ComponentSwitch> m_WorldMapButtonCopyOff;
    std::vector<Ref<GameObject>> m_BoostButtons;
    Ref<CashBoard> m_CashBoard;
    Ref<IdleCashBoard> m_IdleCashBoard;

private:
    /// The balances and idle rate (loaded in Awake, written by Backup).
    Wallet m_Wallet;
    /// The shafts of the stage and their numbering (reset in Awake, filled in Start).
    ShaftStack m_ShaftStack;
    /// Reload saved the stage; the teardown that follows writes nothing more.
    bool m_SavedForReload = false;

    void ApplyVersionRule();
    void InitializeFreshInstall();
    void LoadStage();
    void ResizeScrollContent();
    /// Shows or copies the next shaft and numbers it, without a backup; returns its
    /// number, or 0 (logged) when CanBuildShaft is false.
    int AddShaft();
    /// Tells the player once when saves start failing (and again after they worked).
    void WatchSaves();
    /// The save problem the player was last told about.
    std::optional<SaveProblem> m_SaveProblemShown;
    /// True once the player was told that a backup replaced a damaged save.
    bool m_RestoreShown = false;
    /// True while a tutorial step, a rewarded video or a purchase holds the screen:
    /// pop-ups stay open and no idle cash is offered.
    [[nodiscard]] bool IsScreenHeld() const;
    void ShowBottomButton(int index);

    /// A one-time step under the global flag `flag`: `show` puts it up and answers whether
    /// the overlay took it. The flag is stored only once the step showed; a step asked for
    /// while another holds the overlay waits (see m_WaitingSteps) instead of being lost.
    void ShowOnce(std::string_view flag, std::function<bool()> show);
    /// Shows the first waiting step once the overlay has stayed free for kWaitingStepQuiet.
    void ShowWaitingStep();
    /// The lucky wheel's step goes on once the map has opened: the map scrolls to the
    /// casino, which is highlighted a moment later.
    void ContinueLuckyWheelGuide();
    /// One-time step that waits for the overlay: its flag and how to show it.
    struct WaitingStep {
        std::string flag;
        std::function<bool()> show;
    };
    std::vector<WaitingStep> m_WaitingSteps;
    /// Game time from which the overlay has been free (negative: not free when last looked).
    double m_GuideFreeSince = -1.0;
    /// The new-stage step's reaction on the world-map button; it ends itself on its press.
    Subscription m_NewMapPress;

    static inline Ref<GameManager> s_Live;
};

}  // namespace vs

#include "core/game/GameManagerSceneFields.h"
