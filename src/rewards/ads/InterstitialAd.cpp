#include "rewards/ads/InterstitialAd.h"

#include "core/seams/Seams.h"
#include "platform/log/Log.h"

namespace vs {

void InterstitialAd::LoadAd() {
    m_Loaded = Seams::Get().ads->HasInterstitial();
    if (!m_Loaded) {
        log::Info("ADS", "interstitial {} failed to load: no ad available", m_AdUnitId);
        // The handler may destroy this ad; nothing may touch it afterwards.
        if (auto failed = OnAdFailedToLoad) {
            failed();
        }
    }
}

bool InterstitialAd::Show() {
    IAds& ads = Seams::Get().ads.Get();
    if (!m_Loaded || !ads.HasInterstitial()) {
        return false;
    }
    m_Loaded = false;  // an interstitial is shown once
    return ads.ShowInterstitial(OnAdClosed);
}

bool InterstitialAd::ShowFallback() {
    IAds& ads = Seams::Get().ads.Get();
    return ads.HasInterstitial() && ads.ShowInterstitial(nullptr);
}

}  // namespace vs
