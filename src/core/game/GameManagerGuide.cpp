// Guided mode of a stage and the one-time tutorial steps the game manager
// starts. The overlay that shows a step is reached through the tutorial seam.
//
// A one-time step is remembered by its global flag, stored only once the step
// has shown: a step that finds the overlay taken by another waits until the
// overlay has been free for a moment, so the order in which the triggers come
// (a first boost's step and a daily reward's claim at the same moment) never
// loses one. A step whose control is not in the scene (its subsystem is not
// built) is skipped without its flag, so it shows once the control exists.

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace vs {
namespace {

/// Where the lucky wheel's step scrolls the map: the casino stands in view there.
constexpr float kCasinoScrollPosition = 0.2f;
/// Seconds from the map's opening (scrolled) to the casino's highlight.
constexpr float kCasinoHighlightDelay = 0.5f;
/// Seconds from the world-map press of the new-stage step to the padlock's highlight.
constexpr float kMapUnlockHighlightDelay = 0.8f;
/// How often a waiting one-time step looks whether the overlay is free.
constexpr float kWaitingStepPeriod = 0.25f;

/// True when `control` is there to point at; else the step is skipped (logged).
bool HasControl(const Button* control, std::string_view step) {
    if (control) return true;
    log::Info("GUIDE", "step {} is skipped: its control is not in this game", step);
    return false;
}

}  // namespace

bool GameManager::IsGuidingMode() {
    return !PrefsExt::For(Stage()).GetBool(Key::GUIDEDONE);
}

void GameManager::FinishGuidingMode() {
    PrefsExt::For(Stage()).SetBool(Key::GUIDEDONE, true);
    Seams::Get().skills->StartAutoWork();
    if (m_ScrollView) {
        m_ScrollView->SetEnabled(true);
    }
}

void GameManager::ShowBottomButton(int index) {
    Seams::Get().bottomBar->SetButtonVisible(index, true);
}

void GameManager::ResetBottomButtons() {
    IBottomBar& bar = Seams::Get().bottomBar.Get();
    if (!PrefsExt::GetBool(Key::GUIDE_LEARN_SKILLS)) {
        bar.SetButtonVisible(IBottomBar::BTN_SKILL, false);
        bar.SetButtonVisible(IBottomBar::BTN_IAP, false);
        bar.SetButtonVisible(IBottomBar::BTN_STORE, false);
    }
    if (!PrefsExt::GetBool(Key::GUIDE_WATCH_ADS)) {
        bar.SetButtonVisible(IBottomBar::BTN_ADS, false);
    }
    if (!PrefsExt::GetBool(Key::GUIDE_LUCKY_WHEEL)) {
        bar.SetButtonVisible(IBottomBar::BTN_MAP, false);
    }
    bar.SetButtonVisible(IBottomBar::BTN_IAP, false);
}

void GameManager::ShowOnce(std::string_view flag, std::function<bool()> show) {
    if (PrefsExt::GetBool(flag)) {
        return;
    }
    if (Seams::Get().tutorial->IsGuideShowing()) {
        for (const WaitingStep& waiting : m_WaitingSteps) {
            if (waiting.flag == flag) return;  // asked for again while it waits
        }
        log::Info("GUIDE", "the step under {} waits: another step is showing", flag);
        m_WaitingSteps.push_back({std::string(flag), std::move(show)});
        m_GuideFreeSince = -1.0;
        if (!IsInvoking("ShowWaitingStep")) {
            InvokeRepeating("ShowWaitingStep", kWaitingStepPeriod, kWaitingStepPeriod, [this] { ShowWaitingStep(); });
        }
        return;
    }
    if (show()) {
        PrefsExt::SetBool(flag, true);
    }
}

void GameManager::ShowWaitingStep() {
    if (m_WaitingSteps.empty()) {
        CancelInvoke("ShowWaitingStep");
        return;
    }
    if (Seams::Get().tutorial->IsGuideShowing()) {
        m_GuideFreeSince = -1.0;
        return;
    }
    if (m_GuideFreeSince < 0.0) {
        m_GuideFreeSince = Time::time();
        return;
    }
    if (Time::time() - m_GuideFreeSince < kWaitingStepQuiet) {
        return;
    }
    WaitingStep step = std::move(m_WaitingSteps.front());
    m_WaitingSteps.erase(m_WaitingSteps.begin());
    m_GuideFreeSince = -1.0;
    if (m_WaitingSteps.empty()) {
        CancelInvoke("ShowWaitingStep");
    }
    ShowOnce(step.flag, std::move(step.show));
}

void GameManager::ShowGuideForDailyRewards() {
    ShowOnce(Key::GUIDE_DAILY_REWARDS, [this] {
        Button* button = m_DailyRewardsButton.Get();
        if (!HasControl(button, "guide07")) return false;
        button->gameObject().SetActive(true);
        Seams::Get().dailyRewards->SetTutorialMode(true);
        return Seams::Get().tutorial->ShowGuide("guide07", button);
    });
}

void GameManager::ShowGuideForWatchAds() {
    ShowOnce(Key::GUIDE_WATCH_ADS, [this] {
        Button* button = m_WatchAdsButton.Get();
        if (!HasControl(button, "guide09")) return false;
        ShowBottomButton(IBottomBar::BTN_ADS);
        return Seams::Get().tutorial->ShowGuide("guide09", button);
    });
}

void GameManager::ShowGuideForLuckyWheel() {
    Invoke("ShowGuideForLuckyWheel", 1.0f, [this] {
        ShowOnce(Key::GUIDE_LUCKY_WHEEL, [this] {
            Button* button = m_WorldMapButton.Get();
            if (!HasControl(button, "guide08")) return false;
            ShowBottomButton(IBottomBar::BTN_MAP);
            Seams::Get().luckyWheel->SetTutorialMode(true);
            return Seams::Get().tutorial->Show(GuideItem(*button, "guide08", m_WorldMapButtonCopyOff));
        });
    });
}

void GameManager::ContinueLuckyWheelGuide() {
    log::Warning("GUIDE", "ShowGuideForLuckyWheel2");
    Seams::Get().worldMap->ScrollTo(kCasinoScrollPosition);
    Invoke("ShowGuideForLuckyWheel3", kCasinoHighlightDelay, [this] {
        // The player may have found the wheel meanwhile: its opening took the tutorial on.
        if (!Seams::Get().luckyWheel->IsInTutorialMode()) return;
        log::Warning("GUIDE", "ShowGuideForLuckyWheel3");
        Button* casino = m_CasinoButton.Get();
        if (HasControl(casino, "highlight of the casino")) Seams::Get().tutorial->ShowGuide("", casino);
    });
}

void GameManager::ShowGuideForNewMap() {
    ShowOnce(Key::GUIDE_NEW_BUILDING, [this] {
        Button* button = m_WorldMapButton.Get();
        if (!HasControl(button, "guide10")) return false;
        ShowBottomButton(IBottomBar::BTN_MAP);
        if (!Seams::Get().tutorial->Show(GuideItem(*button, "guide10", m_WorldMapButtonCopyOff))) return false;
        // The map opened by this press: its padlock of the second stage is next.
        m_NewMapPress = button->onClick.Subscribe([this] {
            m_NewMapPress.Unsubscribe();
            Invoke("ShowGuideForMapUnlock", kMapUnlockHighlightDelay, [this] {
                Button* unlock = m_MapUnlockButton.Get();
                if (HasControl(unlock, "highlight of the map unlock")) Seams::Get().tutorial->ShowGuide("", unlock);
            });
        });
        // Stored at once: the step may be the last thing a player sees before leaving.
        PrefsExt::SetBool(Key::GUIDE_NEW_BUILDING, true);
        PrefsExt::Save();
        return true;
    });
}

}  // namespace vs
