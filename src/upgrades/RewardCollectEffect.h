#pragma once
// The diamond reward of a boost menu: a burst of diamonds flies from the menu
// to the diamond counter and the reward is credited when the scene's collect
// routine ends, 1.8 s after it starts (EffectionManager). The routine runs on
// the effects layer, so closing the menu mid-flight neither loses nor repeats
// the reward; a pause or quit backup credits it first. Without an effects layer
// the reward is credited at once.

#include <functional>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class RewardCollectEffect : public Behaviour {
public:
    /// The counter icon the reward flies to (the manager's diamond icon takes its place when it has one).
    Ref<GameObject> m_EndMark;
    /// Kept for scenes that set it; the effects layer plays the reward sound.
    AudioClipPtr m_AudioClip;
    /// Runs once when the routine ends; set by the owner just before the effect.
    std::function<void()> OnEffectFinish;

    /// A copy keeps these, not the owner's callback or a pending reward.
    static constexpr auto SceneFields() {
        return FieldsOf<RewardCollectEffect>(field::Optional("m_EndMark", &RewardCollectEffect::m_EndMark),
                                             field::Optional("m_AudioClip", &RewardCollectEffect::m_AudioClip));
    }

    /// Starts the burst and the routine that ends in OnEffectFinish (taken now).
    void ShowCollectEffect();
    /// True while a reward of this effect is still to be credited.
    [[nodiscard]] bool isCollecting() const { return m_Collecting > 0; }

private:
    int m_Collecting = 0;
};

}  // namespace vs
