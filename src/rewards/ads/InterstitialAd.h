#pragma once
// An interstitial advertisement as the game sees one: created for an ad unit,
// loaded, shown once, then closed, through the advertising seam. The desktop
// build has no ad network: a load succeeds when the scene's InterstitialOverlay
// is installed, and showing opens it.

#include <functional>
#include <string>

namespace vs {

class InterstitialAd {
public:
    explicit InterstitialAd(std::string adUnitId) : m_AdUnitId(std::move(adUnitId)) {}

    /// Runs when the shown ad is closed.
    std::function<void()> OnAdClosed;
    /// Runs when a load fails (no interstitial available).
    std::function<void()> OnAdFailedToLoad;

    /// Loads the ad; reports a failure through OnAdFailedToLoad.
    void LoadAd();
    [[nodiscard]] bool IsLoaded() const { return m_Loaded; }
    /// Shows a loaded ad; false (nothing happens) when it is not loaded.
    bool Show();
    [[nodiscard]] const std::string& adUnitId() const { return m_AdUnitId; }

    /// The second network's interstitial at its main-menu location: shown when one
    /// is available; false otherwise.
    static bool ShowFallback();

private:
    std::string m_AdUnitId;
    bool m_Loaded = false;
};

}  // namespace vs
