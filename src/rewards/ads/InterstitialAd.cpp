#include "rewards/ads/InterstitialAd.h"

#include "platform/log/Log.h"
#include "rewards/ads/InterstitialOverlay.h"

namespace vs {

void InterstitialAd::LoadAd() {
    m_Loaded = static_cast<bool>(InterstitialOverlay::instance);
    if (!m_Loaded) {
        log::Info("ADS", "interstitial {} failed to load: no ad available", m_AdUnitId);
        // The handler may destroy this ad; nothing may touch it afterwards.
        if (auto failed = OnAdFailedToLoad) {
            failed();
        }
    }
}

bool InterstitialAd::Show() {
    InterstitialOverlay* overlay = InterstitialOverlay::instance.Get();
    if (!m_Loaded || !overlay) {
        return false;
    }
    m_Loaded = false;  // an interstitial is shown once
    overlay->Open(OnAdClosed);
    return true;
}

bool InterstitialAd::ShowFallback() {
    InterstitialOverlay* overlay = InterstitialOverlay::instance.Get();
    if (!overlay) {
        return false;
    }
    overlay->Open(nullptr);
    return true;
}

}  // namespace vs
