#pragma once
// The full-screen stand-in for an interstitial advertisement: a sponsor panel
// over everything that the player closes with its close button. One per scene;
// it is the advertising seam while it exists (interstitials only: rewarded
// videos keep the seam's defaults).

#include <functional>

#include "core/seams/Seams.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Button;

class InterstitialOverlay : public Behaviour, public IAds {
public:
    /// The button that closes the overlay (set by the scene).
    Ref<Button> m_CloseButton;

    /// A copy keeps the button, not the pending close callback or the count.
    static constexpr auto SceneFields() {
        return FieldsOf<InterstitialOverlay>(field::Required("m_CloseButton", &InterstitialOverlay::m_CloseButton));
    }

    /// Shows the overlay; `onClosed` runs once when the player closes it.
    void Open(std::function<void()> onClosed);
    /// Closes the overlay (the close button).
    void Close();
    [[nodiscard]] bool isOpen() const;
    /// How many times the overlay was opened in this scene.
    [[nodiscard]] int timesOpened() const { return m_TimesOpened; }

    /// The overlay can always be shown.
    [[nodiscard]] bool HasInterstitial() const override { return true; }
    /// Open(onClosed).
    bool ShowInterstitial(const std::function<void()>& onClosed) override;

    /// Installs itself as the advertising seam, wires the close button and hides the overlay.
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> m_OnClosed;
    int m_TimesOpened = 0;
    SeamToken m_Install;
};

}  // namespace vs
