/*
 * Drives the daily-rewards page from two stored values, the count of claimed days and the date of
 * the last claim. Awake turns the count into m_CurrentID, Check compares the date with the current
 * time and decides whether a reward waits, and Show opens the page only if Check agrees. Claim
 * advances and stores both values, then leaves the payment to the end of the collect effect. In
 * tutorial mode the date is not consulted.
 */
#include "rewards/daily/DailyRewards.h"

#include <string>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/daily/DailyStreak.h"
#include "ui/effects/CollectButton.h"

namespace vs {

void DailyRewards::Awake() {
    m_Install = Seams::Get().dailyRewards.Install(*this);
    if (!m_AudioSource) m_AudioSource = gameObject().GetComponent<AudioSource>();
    m_CurrentID = daily::NextDay(PrefsExt::GetInt(Key::REWARDDAYS));
    RefreshSlots();
    if (m_RewardButton && m_RewardButton->m_Button) {
        m_RewardButton->m_Button->onClick.AddListener(*this, [this] { Claim(); });
    }
    gameObject().SetActive(false);
}

void DailyRewards::OnDestroy() {
    m_Install.Reset();
}

void DailyRewards::RefreshSlots() {
    for (std::size_t i = 0; i < m_Rewards.size(); ++i) {
        GameObject* slot = m_Rewards[i].Get();
        if (!slot) continue;
        const int day = static_cast<int>(i);
        if (GameObject* cash = slot->Find("Cash")) {
            if (Text* text = cash->GetComponent<Text>()) {
                text->text = std::to_string(daily::DAILY_REWARDS[i % daily::DAILY_REWARDS.size()]);
            }
        }
        // After the seventh claim m_CurrentID is 7, so all seven days are masked and none is
        // outlined until Check wraps it.
        if (GameObject* mask = slot->Find("Mask")) mask->SetActive(day < m_CurrentID);
        if (GameObject* outline = slot->Find("outline")) outline->SetActive(day == m_CurrentID);
    }
}

bool DailyRewards::isShowing() const {
    return gameObject().activeSelf();
}

void DailyRewards::HidePage() {
    // During the tutorial the page stays open until Claim clears m_IsGuiding.
    if (!m_IsGuiding) gameObject().SetActive(false);
}

bool DailyRewards::Check() {
    if (m_HUDButton) m_HUDButton->SetActive(false);
    // Claim uses m_CurrentID as an index into DAILY_REWARDS, so the 7 left by the last day has to
    // wrap to 0 before the page opens again.
    if (m_CurrentID >= static_cast<int>(daily::DAILY_REWARDS.size())) {
        m_CurrentID = 0;
        RefreshSlots();
    }
    std::optional<DateTime> baseline = PrefsExt::GetDate(Key::REWARDDATE);
    if (!baseline) {
        // Without a claim date the quit time serves as the baseline, and is stored so that later
        // checks count from the same date. With neither, the check finds Taken.
        baseline = PrefsExt::GetDate(Key::QUITTIME);
        if (baseline) PrefsExt::SetDate(Key::REWARDDATE, *baseline);
    }
    if (!m_IsGuiding) {
        // Calendar days count, not hours: after a claim on Monday at 23:50, Tuesday 00:10 is
        // Claimable and Wednesday is Lost.
        switch (daily::Check(baseline, GameManager::Now())) {
            case daily::Due::Claimable:
                break;
            case daily::Due::Taken:
                return false;
            case daily::Due::Future:
                // A date after now is no progress: today pays nothing, tomorrow counts from now.
                PrefsExt::SetDate(Key::REWARDDATE, GameManager::Now());
                return false;
            case daily::Due::Lost:
                // With the date deleted too, the next Check looks to QUITTIME for a new baseline.
                PrefsExt::DeleteKey(Key::REWARDDAYS);
                PrefsExt::DeleteKey(Key::REWARDDATE);
                m_CurrentID = 0;
                RefreshSlots();
                return false;
        }
    }
    if (m_HUDButton) m_HUDButton->SetActive(true);
    return true;
}

void DailyRewards::Show() {
    if (!Check()) {
        log::Warning("DAILY", "[DialyRewards] failed!");
        gameObject().SetActive(false);
        return;
    }
    if (isShowing()) return;
    log::Warning("DAILY", "[DialyRewards] showed!");
    gameObject().SetActive(true);
    gameObject().SetAsLastSibling();
    if (m_IsGuiding && m_RewardButton) {
        Invoke("GuideClaim", 0.5f, [this] {
            if (m_RewardButton) Seams::Get().tutorial->ShowGuide("", m_RewardButton->m_Button.Get());
        });
    }
}

bool DailyRewards::Claim() {
    if (!isShowing() || !m_RewardButton) return false;
    const int day = m_CurrentID;
    const int diamonds = daily::DAILY_REWARDS[static_cast<std::size_t>(day)];
    // Copied because the member is cleared now, while the effect's callback needs the value later.
    const bool guiding = m_IsGuiding;
    m_IsGuiding = false;
    if (m_HUDButton) m_HUDButton->SetActive(false);
    // Stored before the flight: the claim is taken even if the game goes away meanwhile
    // (the flight itself pays at once when its counter goes away).
    m_CurrentID = day + 1;
    PrefsExt::SetInt(Key::REWARDDAYS, m_CurrentID);
    PrefsExt::SetDate(Key::REWARDDATE, GameManager::Now());
    RefreshSlots();
    // Captures values rather than the page, so paying does not depend on the page still existing.
    // Claiming index 6 stores 7 and pays 100 here.
    m_RewardButton->OnEffectFinish = [diamonds, guiding] {
        GameManager* gm = GameManager::Instance.Get();
        if (!gm) return;
        gm->AddSuperCash(diamonds);
        if (guiding) gm->ShowGuideForLuckyWheel();
    };
    if (GameManager* gm = GameManager::Instance.Get()) gm->PlayAudioSource(m_AudioSource.Get(), 1.0f, false);
    m_RewardButton->ShowCollectEffect(false);
    gameObject().SetActive(false);
    return true;
}

}  // namespace vs
