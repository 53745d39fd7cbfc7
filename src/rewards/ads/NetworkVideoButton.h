#pragma once
// The button of one video network. The client reports from its own thread, so
// its handlers only set atomic flags (and clear the initiator, the button whose
// video is on screen); the reward is delivered in LateUpdate, on the game's
// loop after the frame's updates, and only for a video watched to the end.
// The four networks share this rule; their buttons differ in the client they
// talk to and in how they ask for a new ad.

#include <array>
#include <atomic>

#include "rewards/ads/RewardedVideoButton.h"
#include "rewards/ads/SDKConfig.h"
#include "rewards/ads/SimulatedAdNetwork.h"

namespace vs {

class NetworkVideoButton : public RewardedVideoButton, public AdNetworkListener {
public:
    /// Nothing beyond the base's fields; flags, client and pending reward are a fresh button's.
    static constexpr auto SceneFields() { return FieldsOf<NetworkVideoButton>(RewardedVideoButton::SceneFields()); }

    /// The screen every network plays its videos on (the scene's stand-in), or null.
    static void SetScreen(AdVideoScreen* screen) { s_Screen = screen; }
    [[nodiscard]] static AdVideoScreen* Screen() { return s_Screen; }

    [[nodiscard]] AdNetworkId network() const { return m_Network; }
    /// The client, or null without settings (or with the network switched off).
    [[nodiscard]] SimulatedAdNetwork* client() const { return m_Client; }

    /// Asks the client for an ad.
    void Initialize() override;
    /// Plays the ready ad (see the network's rules); alerts "video_not_available" without one.
    void ShowRewardedViedo() override;
    [[nodiscard]] bool IsRewardedVideoReady() const override;
    /// Asks the client for a new ad (also the first request of AdColony on every combined press).
    void Request();

    void Awake() override;
    /// Becoming active asks for an ad when none is ready.
    void OnEnable() override;
    /// Delivers a finished video's reward; asks again after a close or an expiry.
    void LateUpdate() override;
    void OnDestroy() override;

    // The client's thread.
    void OnAdRewarded(bool completed) override;
    void OnAdClosed() override;
    void OnAdExpiring() override;
    void OnAdFailedToLoad(const std::string& message) override;

protected:
    explicit NetworkVideoButton(AdNetworkId network) : m_Network(network) {}

private:
    [[nodiscard]] std::atomic<NetworkVideoButton*>& Initiator() const;

    const AdNetworkId m_Network;
    SimulatedAdNetwork* m_Client = nullptr;
    std::atomic<bool> m_AdFinished{false};
    std::atomic<bool> m_AdClosed{false};
    /// Set on the client's thread by a close or an expiry: ask for the next ad on the loop.
    std::atomic<bool> m_RequestWanted{false};
    /// This button's video is on screen (game thread; the close is this button's to deliver).
    std::atomic<bool> m_Showing{false};

    static inline std::array<std::atomic<NetworkVideoButton*>, kAdNetworkCount> s_Initiators{};
    static inline AdVideoScreen* s_Screen = nullptr;
};

/// The four networks' buttons (the combined button adds them to its object).
class AdColonyRewardedVideoButton final : public NetworkVideoButton {
public:
    AdColonyRewardedVideoButton() : NetworkVideoButton(AdNetworkId::AdColony) {}
    static constexpr auto SceneFields() {
        return FieldsOf<AdColonyRewardedVideoButton>(NetworkVideoButton::SceneFields());
    }
};
class AdMobRewardedVideoButton final : public NetworkVideoButton {
public:
    AdMobRewardedVideoButton() : NetworkVideoButton(AdNetworkId::AdMob) {}
    static constexpr auto SceneFields() {
        return FieldsOf<AdMobRewardedVideoButton>(NetworkVideoButton::SceneFields());
    }
};
class ChartboostRewardedVideoButton final : public NetworkVideoButton {
public:
    ChartboostRewardedVideoButton() : NetworkVideoButton(AdNetworkId::Chartboost) {}
    static constexpr auto SceneFields() {
        return FieldsOf<ChartboostRewardedVideoButton>(NetworkVideoButton::SceneFields());
    }
};
class VungleRewardedVideoButton final : public NetworkVideoButton {
public:
    VungleRewardedVideoButton() : NetworkVideoButton(AdNetworkId::Vungle) {}
    static constexpr auto SceneFields() {
        return FieldsOf<VungleRewardedVideoButton>(NetworkVideoButton::SceneFields());
    }
};

}  // namespace vs
