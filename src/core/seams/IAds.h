#pragma once
// Advertising: rewarded videos, interstitials and the network's configuration.
// The desktop build has no ad network: the main scene's interstitial stand-in
// (rewards/ads/InterstitialOverlay) implements the interstitials, and each
// other default answers as a game without videos.

#include <functional>
#include <string>
#include <utility>

namespace vs {

struct IAds {
    virtual ~IAds() = default;
    /// The combined video button's "a video took the screen" flag: the pause that
    /// follows is the video, not the player leaving.
    [[nodiscard]] virtual bool IsRewardedVideoShowing() const { return false; }
    /// Clears that flag (the video's screen has closed).
    virtual void ClearRewardedVideoShowing() {}
    /// True while a rewarded video plays (it holds the screen).
    [[nodiscard]] virtual bool IsRewardedVideoPlaying() const { return false; }
    /// Tells the video network that the application pauses (true) or resumes (false).
    virtual void OnVideoAdPause(bool /*paused*/) {}
    /// The analytics application keys (iOS, Android) of the advertising configuration;
    /// empty without one.
    [[nodiscard]] virtual std::pair<std::string, std::string> AnalyticsKeys() const { return {}; }
    /// True when a rewarded video can be shown now (the video buttons are disabled otherwise).
    [[nodiscard]] virtual bool HasRewardedVideo() const { return false; }
    /// Plays a rewarded video; `onFinished` runs once when it was watched to the end.
    /// False, and `onFinished` never runs, when none can be shown.
    virtual bool ShowRewardedVideo(const std::function<void()>& /*onFinished*/) { return false; }
    /// True when an interstitial can be shown now.
    [[nodiscard]] virtual bool HasInterstitial() const { return false; }
    /// Shows an interstitial; `onClosed` (may be empty) runs once when the player
    /// closes it. False, and `onClosed` never runs, when none can be shown.
    virtual bool ShowInterstitial(const std::function<void()>& /*onClosed*/) { return false; }
};

}  // namespace vs
