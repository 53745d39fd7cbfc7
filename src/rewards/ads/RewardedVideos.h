#pragma once
// The scene's video hub and the advertising seam while it exists: it passes
// the engine time to the simulated networks every frame, answers the hub's
// questions (is a video on screen, is one playing), plays rewarded videos for
// callers without a button of their own (the collect menu's ×2) through a
// combined button it owns, and shows interstitials on the scene's stand-in
// when the networks are configured.

#include <functional>
#include <string>
#include <utility>

#include "core/seams/Seams.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class CombineRewardedVideoButton;
class InterstitialOverlay;

class RewardedVideos : public Behaviour, public IAds {
public:
    /// The combined button it plays through (a hidden one of its own).
    Ref<CombineRewardedVideoButton> m_Button;
    /// The interstitial stand-in (may be empty: no interstitials).
    Ref<InterstitialOverlay> m_Interstitial;

    static constexpr auto SceneFields() {
        return FieldsOf<RewardedVideos>(field::Required("m_Button", &RewardedVideos::m_Button),
                                        field::Optional("m_Interstitial", &RewardedVideos::m_Interstitial));
    }

    [[nodiscard]] bool IsRewardedVideoShowing() const override;
    void ClearRewardedVideoShowing() override;
    [[nodiscard]] bool IsRewardedVideoPlaying() const override;
    void OnVideoAdPause(bool paused) override;
    [[nodiscard]] std::pair<std::string, std::string> AnalyticsKeys() const override;
    [[nodiscard]] bool HasRewardedVideo() const override;
    bool ShowRewardedVideo(const std::function<void()>& onFinished) override;
    [[nodiscard]] bool HasInterstitial() const override;
    bool ShowInterstitial(const std::function<void()>& onClosed) override;

    /// Installs itself as the advertising seam (the scene makes it after the interstitial
    /// stand-in, so it answers over it).
    void Awake() override;
    /// The networks see the engine time.
    void Update() override;
    void OnDestroy() override;

private:
    SeamToken m_Install;
};

}  // namespace vs
