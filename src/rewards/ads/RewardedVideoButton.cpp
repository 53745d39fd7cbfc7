/*
 * Hooks the click of a video button at start-up and keeps the stored count of rewarded views.
 * Start initializes the concrete button first and then looks for a Button only if none was set.
 */
#include "rewards/ads/RewardedVideoButton.h"

#include <string>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace vs {

void RewardedVideoButton::Start() {
    Initialize();
    if (!m_Button) {
        m_Button = gameObject().GetComponent<Button>();
    }
    if (m_Button && !m_OverrideOnClick) {
        m_Button->onClick.AddListener(*this, [this] { ShowRewardedViedo(); });
    }
}

void RewardedVideoButton::OnRewarded() {
    // The new total is saved first and then sent: a stored 4 becomes 5 in both.
    const int times = PrefsExt::GetInt(Key::COLLECT_X2_TIMES) + 1;
    PrefsExt::SetInt(Key::COLLECT_X2_TIMES, times);
    s_Playing = false;
    if (GameManager* gm = GameManager::Instance.Get()) {
        gm->LogEvent("COLLECT_X2", {{"times", std::to_string(times)}});
    }
}

}  // namespace vs
