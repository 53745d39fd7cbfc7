// Guided mode of a stage and the one-time tutorial steps the game manager
// starts. The overlay that shows a step is reached through GameHooks::showGuide.

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace vs {
namespace {

/// True when the flag was already set; sets it otherwise.
bool TakeOnce(std::string_view flag) {
    if (PrefsExt::GetBool(flag)) {
        return true;
    }
    PrefsExt::SetBool(flag, true);
    return false;
}

}  // namespace

bool GameManager::IsGuidingMode() {
    return !PrefsExt::For(Stage()).GetBool(Key::GUIDEDONE);
}

void GameManager::FinishGuidingMode() {
    PrefsExt::For(Stage()).SetBool(Key::GUIDEDONE, true);
    if (m_SkillsManager) {
        m_SkillsManager->StartAutoWork();
    }
    if (m_ScrollView) {
        m_ScrollView->SetEnabled(true);
    }
}

void GameManager::ShowBottomButton(int index) {
    if (IBottomBarHook* bar = BottomBar()) bar->SetButtonVisible(index, true);
}

void GameManager::ResetBottomButtons() {
    IBottomBarHook* bar = BottomBar();
    if (!bar) {
        return;
    }
    if (!PrefsExt::GetBool(Key::GUIDE_LEARN_SKILLS)) {
        bar->SetButtonVisible(IBottomBarHook::BTN_SKILL, false);
        bar->SetButtonVisible(IBottomBarHook::BTN_IAP, false);
        bar->SetButtonVisible(IBottomBarHook::BTN_STORE, false);
    }
    if (!PrefsExt::GetBool(Key::GUIDE_WATCH_ADS)) {
        bar->SetButtonVisible(IBottomBarHook::BTN_ADS, false);
    }
    if (!PrefsExt::GetBool(Key::GUIDE_LUCKY_WHEEL)) {
        bar->SetButtonVisible(IBottomBarHook::BTN_MAP, false);
    }
    bar->SetButtonVisible(IBottomBarHook::BTN_IAP, false);
}

void GameManager::ShowGuideForDailyRewards() {
    if (TakeOnce(Key::GUIDE_DAILY_REWARDS)) {
        return;
    }
    if (m_DailyRewardsButton) m_DailyRewardsButton->gameObject().SetActive(true);
    if (m_DailyRewardsPage) m_DailyRewardsPage->SetTutorialMode(true);
    GameHooks::Call(&GameHooks::showGuide, "guide07", m_DailyRewardsButton.Get());
}

void GameManager::ShowGuideForWatchAds() {
    if (TakeOnce(Key::GUIDE_WATCH_ADS)) {
        return;
    }
    ShowBottomButton(IBottomBarHook::BTN_ADS);
    GameHooks::Call(&GameHooks::showGuide, "guide09", m_WatchAdsButton.Get());
}

void GameManager::ShowGuideForLuckyWheel() {
    Invoke("ShowGuideForLuckyWheel", 1.0f, [this] {
        if (TakeOnce(Key::GUIDE_LUCKY_WHEEL)) {
            return;
        }
        ShowBottomButton(IBottomBarHook::BTN_MAP);
        if (m_LuckyWheel) m_LuckyWheel->SetTutorialMode(true);
        GameHooks::Call(&GameHooks::showGuide, "guide08", m_WorldMapButton.Get());
    });
}

void GameManager::ShowGuideForNewMap() {
    if (TakeOnce(Key::GUIDE_NEW_BUILDING)) {
        return;
    }
    ShowBottomButton(IBottomBarHook::BTN_MAP);
    GameHooks::Call(&GameHooks::showGuide, "guide10", m_WorldMapButton.Get());
    PrefsExt::Save();
}

}  // namespace vs
