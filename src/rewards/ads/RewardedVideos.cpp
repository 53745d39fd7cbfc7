/*
 * Answers the advertising seam from three sources: the buttons' shared flags, the combined button,
 * and the manager's settings and clients. Each Show call repeats its Has check and returns false,
 * leaving the callback unused, when that fails.
 */
#include "rewards/ads/RewardedVideos.h"

#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "rewards/ads/CombineRewardedVideoButton.h"
#include "rewards/ads/InterstitialOverlay.h"
#include "rewards/ads/SDKConfigManager.h"

namespace vs {

void RewardedVideos::Awake() {
    m_Install = Seams::Get().ads.Install(*this);
}

void RewardedVideos::OnDestroy() {
    m_Install.Reset();
}

void RewardedVideos::Update() {
    if (const SDKConfigManager* manager = SDKConfigManager::Instance()) {
        manager->Tick(Time::time());
    }
}

bool RewardedVideos::IsRewardedVideoShowing() const {
    return CombineRewardedVideoButton::isShowing;
}

// Resets only the combined button's flag; s_Playing stays as it is, so a running video still
// counts as playing.
void RewardedVideos::ClearRewardedVideoShowing() {
    CombineRewardedVideoButton::isShowing = false;
}

bool RewardedVideos::IsRewardedVideoPlaying() const {
    return RewardedVideoButton::IsPlaying();
}

void RewardedVideos::OnVideoAdPause(bool paused) {
    log::Info("ADS", "video networks {}", paused ? "paused" : "resumed");
}

std::pair<std::string, std::string> RewardedVideos::AnalyticsKeys() const {
    const SDKConfigManager* manager = SDKConfigManager::Instance();
    const SDKConfig* config = manager ? manager->config() : nullptr;
    // Without settings both keys are empty strings.
    if (!config) return {};
    return {config->flurry_apikey_ios, config->flurry_apikey_android};
}

bool RewardedVideos::HasRewardedVideo() const {
    return m_Button && m_Button->IsRewardedVideoReady() && !RewardedVideoButton::IsPlaying();
}

bool RewardedVideos::ShowRewardedVideo(const std::function<void()>& onFinished) {
    if (!HasRewardedVideo()) {
        return false;
    }
    // The callback is set before the press so that it is in place when the video ends.
    // HasRewardedVideo has just required that nothing plays, so a true result below means this
    // press started a video.
    m_Button->OnAdFinished = onFinished;
    m_Button->ShowRewardedViedo();
    return RewardedVideoButton::IsPlaying();
}

bool RewardedVideos::HasInterstitial() const {
    const SDKConfigManager* manager = SDKConfigManager::Instance();
    // Either client is enough: with AdMob switched off, Chartboost alone still allows
    // interstitials.
    return m_Interstitial && manager && manager->config() &&
           (manager->Network(AdNetworkId::AdMob) || manager->Network(AdNetworkId::Chartboost));
}

bool RewardedVideos::ShowInterstitial(const std::function<void()>& onClosed) {
    if (!HasInterstitial()) {
        return false;
    }
    return m_Interstitial->ShowInterstitial(onClosed);
}

}  // namespace vs
