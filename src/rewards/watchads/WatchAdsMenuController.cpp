/*
 * Runs the watch-ads menu, from the press through the video to the added boost time. The boost
 * itself lives in the cash board's entry; this class only extends or creates it, displays it and
 * copies its remaining seconds to and from the stage's preferences. Awake must restore the stored
 * time before backups are listened to. After that OnPress starts a video, PayOut adds its hours,
 * and Refresh redraws the text and the bar.
 */
#include "rewards/watchads/WatchAdsMenuController.h"

#include <string>

#include "core/game/GameManager.h"
#include "core/income/CashBoard.h"
#include "core/income/Increasement.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/ads/CombineRewardedVideoButton.h"
#include "rewards/watchads/WatchAdsBoost.h"
#include "ui/menu/MenuText.h"

namespace vs {
namespace {

/// The cash board's watch-ads entry, to change its time.
Increasement* WatchAdsEntry(GameManager& gm) {
    Increasements* list = gm.m_CashBoard ? gm.m_CashBoard->GetAllIncreasements() : nullptr;
    if (!list) return nullptr;
    // The boost is recognised as the first temporary entry that does not belong to a statue. The
    // pointer leads into the list itself, so it is for immediate use and should not be kept.
    for (Increasement& inc : list->datas) {
        if (inc.temp && !inc.isStatue()) return &inc;
    }
    return nullptr;
}

}  // namespace

void WatchAdsMenuController::Awake() {
    if (!m_Button) {
        m_Button = gameObject().GetComponentInChildren<CombineRewardedVideoButton>(true);
    }
    if (CombineRewardedVideoButton* video = m_Button.Get()) {
        video->m_OverrideOnClick = true;
        video->OnAdFinished = [this] { PayOut(); };
        video->m_RewardText = menu::Fill(menu::Localize("watch_ads_reward"), "{}", std::to_string(m_Hours));
        if (Button* press = video->button() ? video->button() : video->gameObject().GetComponent<Button>()) {
            press->onClick.AddListener(*this, [this] { OnPress(); });
        }
    }
    if (m_Info) m_Info->text = menu::Fill(menu::Localize(KEY), "{}", std::to_string(TOTAL_HOURS));
    m_NextTime = Time::time();
    Restore();
    if (GameManager* gm = GameManager::Instance.Get()) {
        // Listening starts after Restore because Store deletes the saved time when no boost runs;
        // a backup before the restore would wipe it.
        Listen(gm->OnBackup, [this] { Store(); });
    }
    MenuController::Awake();
}

void WatchAdsMenuController::Restore() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    const PrefsWrapper stage = PrefsExt::For(gm->Stage());
    const int stored = stage.GetInt(TIME);
    if (stored == 0) return;
    // With 10800 seconds stored and a quit 3600 seconds ago, 7200 seconds are restored.
    const std::optional<std::int64_t> left =
        watchads::Restored(stored, PrefsExt::GetDate(stage.KeyFor(Key::QUITTIME)), GameManager::Now());
    // A boost that ran out while away, or a quit time later than now, passes both branches with
    // its key kept. The next backup deletes or overwrites it in Store.
    if (left) {
        gm->SetWatchAdsCashIncreasement(watchads::kFactor, static_cast<int>(*left));
    } else if (stored < 0 || stored > watchads::kFullSeconds || !PrefsExt::HasKey(stage.KeyFor(Key::QUITTIME))) {
        // A value that cannot be true, or one with no quit time to count from, is dropped.
        PrefsExt::DeleteKey(stage.KeyFor(TIME));
    }
}

void WatchAdsMenuController::Store() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    const PrefsWrapper stage = PrefsExt::For(gm->Stage());
    if (const Increasement* entry = gm->GetWatchAdsCashIncreasement()) {
        stage.SetInt(TIME, static_cast<int>(entry->remainTime));
    } else {
        PrefsExt::DeleteKey(stage.KeyFor(TIME));
    }
}

void WatchAdsMenuController::OnPress() {
    GameManager* gm = GameManager::Instance.Get();
    // Fullness is read from the bar, so it is as fresh as the last Refresh. At 86400 seconds the
    // bar is at 1 and the alert shows; at 86399 it is just below and another video is allowed.
    if (m_ProgressBar && m_ProgressBar->value() >= 1.0f) {
        if (gm) gm->Alert(ALERT);
        return;
    }
    if (m_Button) m_Button->ShowRewardedViedo();
}

void WatchAdsMenuController::PayOut() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    if (m_AudioClip) gm->PlayAudioSource(m_AudioClip, 1.0f);
    // A running entry is extended in place, otherwise a new one is made. With 3 hours per video,
    // 82800 seconds would become 93600 and are capped at 86400.
    if (Increasement* entry = WatchAdsEntry(*gm)) {
        entry->remainTime = watchads::AfterVideo(entry->remainTime, m_Hours);
    } else {
        gm->SetWatchAdsCashIncreasement(watchads::kFactor, static_cast<int>(watchads::AfterVideo(0, m_Hours)));
    }
    if (gm->m_CashBoard) gm->m_CashBoard->UpdateForSeconds(0);
    Refresh();
}

void WatchAdsMenuController::Show() {
    Refresh();
    MenuController::Show();
}

void WatchAdsMenuController::Update() {
    if (Time::time() < m_NextTime) return;
    // Adding to the due time keeps an even beat: due at 10.0 and run at 10.02, the next refresh is
    // due at 11.0. After a stall until 14.0 the line below sets 15.0, so missed refreshes are not
    // made up one by one.
    m_NextTime += 1.0;
    if (m_NextTime < Time::time()) m_NextTime = Time::time() + 1.0;
    Refresh();
}

void WatchAdsMenuController::Refresh() {
    GameManager* gm = GameManager::Instance.Get();
    const Increasement* entry = gm ? gm->GetWatchAdsCashIncreasement() : nullptr;
    if (m_RemainTimeText) m_RemainTimeText->text = entry ? entry->countDownTimer : std::string();
    if (m_ProgressBar) {
        // The bar shows the share of a full day, so 21600 seconds left give 0.25.
        m_ProgressBar->SetValue(entry ? static_cast<float>(entry->remainTime) / static_cast<float>(watchads::kFullSeconds)
                                      : 0.0f);
    }
}

}  // namespace vs
