// Guided mode of a stage and the one-time tutorial steps the game manager
// starts. The overlay that shows a step is reached through the tutorial seam.

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace vs {
namespace {

/// Whether the one-time step `step` under `flag` shows now; if so, its flag is set. A step
/// whose control is not in the scene (its subsystem is not built) is skipped without setting
/// the flag, so it shows once the control exists; a step already shown never shows again.
bool TakeOnce(std::string_view flag, const Button* control, std::string_view step) {
    if (PrefsExt::GetBool(flag)) {
        return false;
    }
    if (!control) {
        log::Info("GUIDE", "step {} is skipped: its control is not in this game", step);
        return false;
    }
    PrefsExt::SetBool(flag, true);
    return true;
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

void GameManager::ShowGuideForDailyRewards() {
    if (!TakeOnce(Key::GUIDE_DAILY_REWARDS, m_DailyRewardsButton.Get(), "guide07")) {
        return;
    }
    m_DailyRewardsButton->gameObject().SetActive(true);
    Seams::Get().dailyRewards->SetTutorialMode(true);
    Seams::Get().tutorial->ShowGuide("guide07", m_DailyRewardsButton.Get());
}

void GameManager::ShowGuideForWatchAds() {
    if (!TakeOnce(Key::GUIDE_WATCH_ADS, m_WatchAdsButton.Get(), "guide09")) {
        return;
    }
    ShowBottomButton(IBottomBar::BTN_ADS);
    Seams::Get().tutorial->ShowGuide("guide09", m_WatchAdsButton.Get());
}

void GameManager::ShowGuideForLuckyWheel() {
    Invoke("ShowGuideForLuckyWheel", 1.0f, [this] {
        if (!TakeOnce(Key::GUIDE_LUCKY_WHEEL, m_WorldMapButton.Get(), "guide08")) {
            return;
        }
        ShowBottomButton(IBottomBar::BTN_MAP);
        Seams::Get().luckyWheel->SetTutorialMode(true);
        Seams::Get().tutorial->Show(GuideItem(*m_WorldMapButton, "guide08", m_WorldMapButtonCopyOff));
    });
}

void GameManager::ShowGuideForNewMap() {
    if (!TakeOnce(Key::GUIDE_NEW_BUILDING, m_WorldMapButton.Get(), "guide10")) {
        return;
    }
    ShowBottomButton(IBottomBar::BTN_MAP);
    Seams::Get().tutorial->Show(GuideItem(*m_WorldMapButton, "guide10", m_WorldMapButtonCopyOff));
    PrefsExt::Save();
}

}  // namespace vs
