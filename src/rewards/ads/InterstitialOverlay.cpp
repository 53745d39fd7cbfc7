/*
 * Serves as the ads implementation by showing an overlay: Awake() installs it and hides it,
 * ShowInterstitial() brings it up in front of its siblings, and Close() hides it and reports back.
 */
#include "rewards/ads/InterstitialOverlay.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"

namespace vs {

void InterstitialOverlay::Awake() {
    m_Install = Seams::Get().ads.Install(*this);
    if (m_CloseButton) {
        m_CloseButton->onClick.AddListener(*this, [this] { Close(); });
    }
    gameObject().SetActive(false);
}

void InterstitialOverlay::OnDestroy() {
    m_Install.Reset();
}

bool InterstitialOverlay::ShowInterstitial(const std::function<void()>& onClosed) {
    Open(onClosed);
    return true;
}

void InterstitialOverlay::Open(std::function<void()> onClosed) {
    m_OnClosed = std::move(onClosed);
    ++m_TimesOpened;
    log::Info("ADS", "interstitial shown");
    gameObject().SetActive(true);
    gameObject().SetAsLastSibling();
}

void InterstitialOverlay::Close() {
    gameObject().SetActive(false);
    // The callback is taken out before it runs, so a second Close() cannot repeat it, and one set
    // by reopening from inside it survives.
    if (auto closed = std::exchange(m_OnClosed, nullptr)) {
        closed();
    }
}

bool InterstitialOverlay::isOpen() const {
    return gameObject().activeSelf();
}

}  // namespace vs
