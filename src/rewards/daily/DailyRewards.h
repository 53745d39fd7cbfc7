#pragma once
// The daily-rewards page and its HUD button: once per calendar day the player
// claims the diamonds of the next day of the streak; the page shows the seven
// days, masks the claimed ones, outlines today's and pays through the collect
// effect. It is the daily-rewards seam while it exists.

#include <vector>

#include "core/seams/Seams.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class AudioSource;
class CollectButton;
class GameObject;

class DailyRewards : public Behaviour, public IDailyRewards {
public:
    /// One slot per day, each with the children "Cash" (a text), "Mask" and, optionally, "outline".
    std::vector<Ref<GameObject>> m_Rewards;
    /// The claim button with its collect effect.
    Ref<CollectButton> m_RewardButton;
    /// The HUD button that opens the page (shown while a reward waits).
    Ref<GameObject> m_HUDButton;
    /// Played on a claim (found on the page when not set).
    Ref<AudioSource> m_AudioSource;

    static constexpr auto SceneFields() {
        return FieldsOf<DailyRewards>(field::Required("m_Rewards", &DailyRewards::m_Rewards),
                                      field::Required("m_RewardButton", &DailyRewards::m_RewardButton),
                                      field::Optional("m_HUDButton", &DailyRewards::m_HUDButton),
                                      field::Optional("m_AudioSource", &DailyRewards::m_AudioSource));
    }

    /// Is a reward waiting? Shows or hides the HUD button.
    bool Check();
    /// Opens the page when a reward waits.
    void Show();
    /// Claims today's reward (the claim button). False when nothing waits or the page is closed.
    bool Claim();
    /// The index of the next day to claim (0 to 6).
    [[nodiscard]] int currentDay() const { return m_CurrentID; }
    [[nodiscard]] bool isShowing() const;

    // The seam.
    void OpenPage() override { Show(); }
    void HidePage() override;
    void CheckForReward() override { Check(); }
    [[nodiscard]] bool IsShowingAsTutorial() const override { return m_IsGuiding && isShowing(); }
    void SetTutorialMode(bool on) override { m_IsGuiding = on; }

    /// Installs the seam, fills the slots, wires the claim button, hides the page.
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshSlots();

    int m_CurrentID = 0;
    bool m_IsGuiding = false;
    SeamToken m_Install;
};

}  // namespace vs
