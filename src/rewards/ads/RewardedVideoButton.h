#pragma once
// A button that plays a rewarded video. Its owner sets OnAdFinished just before
// the video and grants the reward there; that callback is the only signal of
// success and always runs on the game's loop, after the frame's updates. The
// combined button (CombineRewardedVideoButton) picks one of the four network
// buttons; each network button talks to its simulated client.

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Button;

class RewardedVideoButton : public Behaviour {
public:
    /// Runs once when a video has earned its reward. Set by the owner; not copied.
    std::function<void()> OnAdFinished;
    /// The reward the stand-in video promises (shown with the network's name).
    std::string m_RewardText;
    /// True: the click is the owner's to wire (it decides when to play).
    bool m_OverrideOnClick = false;
    /// The button (else the Button on this object, taken at set-up).
    Ref<Button> m_Button;

    /// What a scene builder may set.
    static constexpr auto SceneFields() {
        return FieldsOf<RewardedVideoButton>(
            field::Optional("m_RewardText", &RewardedVideoButton::m_RewardText),
            field::Optional("m_OverrideOnClick", &RewardedVideoButton::m_OverrideOnClick),
            field::Optional("m_Button", &RewardedVideoButton::m_Button));
    }

    /// True while a video started by any button is on screen.
    [[nodiscard]] static bool IsPlaying() { return s_Playing; }
    /// The button component.
    [[nodiscard]] Button* button() const { return m_Button.Get(); }

    /// Sets the network client up (once, before the first frame).
    virtual void Initialize() = 0;
    /// Plays a video; a press while one plays is ignored.
    virtual void ShowRewardedViedo() = 0;
    /// True when a video can be played now.
    [[nodiscard]] virtual bool IsRewardedVideoReady() const = 0;

    /// Initializes, finds the button and wires its click unless overridden.
    void Start() override;

protected:
    /// Bookkeeping after a rewarded view: the count of rewarded views and its event.
    static void OnRewarded();
    static inline bool s_Playing = false;
};

}  // namespace vs
