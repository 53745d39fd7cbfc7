#pragma once
// The collect routine of a reward: the reward is credited when the routine
// ends, 1.8 s after it starts (1 s for the icons to fly, then four pulses of
// the counter icon of 0.2 s each). The flying icons themselves are drawn by the
// effects layer; this component runs the timing, the sound and the pulses.
//
// A reward is never lost: when the menu holding the effect closes (the object
// becomes inactive), a second reward starts before the first has landed, or the
// game backs up to pause or quit, the pending reward is credited at once.

#include <functional>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class RewardCollectEffect : public Behaviour {
public:
    /// Seconds before the counter icon starts to pulse.
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr int kPulses = 4;
    static constexpr float kPulseHalfSeconds = 0.1f;
    static constexpr float kPulseScale = 1.4f;

    /// The counter icon the reward flies to (pulses on arrival), or none.
    Ref<GameObject> m_EndMark;
    /// Played at volume scale 4 when the effect starts (diamonds).
    AudioClipPtr m_AudioClip;
    /// Runs once when the routine ends; set by the owner just before the effect.
    std::function<void()> OnEffectFinish;

    /// A copy keeps these, not the owner's callback or a pending reward.
    static constexpr auto SceneFields() {
        return FieldsOf<RewardCollectEffect>(field::Optional("m_EndMark", &RewardCollectEffect::m_EndMark),
                                             field::Optional("m_AudioClip", &RewardCollectEffect::m_AudioClip));
    }

    /// Starts the routine (credits any reward still pending first).
    void ShowCollectEffect();
    /// True while a routine runs.
    [[nodiscard]] bool isCollecting() const { return m_Collecting; }

    void OnDisable() override;

private:
    Routine Collect();
    void Finish();

    std::function<void()> m_Pending;
    /// Lands the pending reward before a backup with quit; held only while one flies.
    Subscription m_QuitBackup;
    bool m_Collecting = false;
    bool m_Pulsed = false;
};

}  // namespace vs
