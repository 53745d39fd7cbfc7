#pragma once
// The rewarded-video button owners put in their menus. On a press it plays the
// first of the four networks with a video ready (AdColony, AdMob, Chartboost,
// Vungle) and alerts "video_not_available" when none has one; it is enabled only
// while one is ready. Without advertising settings it is inert and disabled.

#include "platform/engine/Object.h"
#include "rewards/ads/NetworkVideoButton.h"
#include "rewards/ads/RewardedVideoButton.h"

namespace vs {

class CombineRewardedVideoButton final : public RewardedVideoButton {
public:
    /// A video chosen by a combined button holds the screen: the pause it causes is not
    /// the player leaving. Cleared when the video's screen closes, and at the next resume.
    static inline bool isShowing = false;

    /// The four network buttons it made (AdMob empty when switched off; all empty when inert).
    Ref<AdColonyRewardedVideoButton> m_AdColonyRVButton;
    Ref<AdMobRewardedVideoButton> m_AdMobRVButton;
    Ref<ChartboostRewardedVideoButton> m_CharboostRVButton;
    Ref<VungleRewardedVideoButton> m_VungleRewaredButton;

    /// The base's fields; the network buttons are made at waking.
    static constexpr auto SceneFields() {
        return FieldsOf<CombineRewardedVideoButton>(RewardedVideoButton::SceneFields());
    }

    /// Switches itself off without settings.
    void Awake() override;
    /// Adds the network buttons before its first frame.
    void Start() override;
    void Initialize() override {}
    /// Plays the first ready network's video (see the header comment).
    void ShowRewardedViedo() override;
    [[nodiscard]] bool IsRewardedVideoReady() const override;
    /// The button takes presses only while a video is ready.
    void LateUpdate() override;
    /// The network chosen by the last press that played (empty before).
    [[nodiscard]] NetworkVideoButton* lastChosen() const { return m_LastChosen.Get(); }

private:
    void RefreshButton();
    void AddNetworkButtons();
    Ref<NetworkVideoButton> m_LastChosen;
};

}  // namespace vs
