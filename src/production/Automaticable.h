#pragma once
// The flag every production unit and worker carries: whether it works on its
// own (the auto-work skill, or the automation button for a while), and the
// skills' speed-up factor that workers read to pick fast animations and scale
// their speed.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneFields.h"
#include "production/SkillRates.h"

namespace vs {

class Automaticable : public Behaviour {
public:
    /// A copy keeps the flag but not the subscription to the skills manager.
    static constexpr auto SceneFields() {
        return FieldsOf<Automaticable>(field::Kept("m_Automatic", &Automaticable::m_Automatic));
    }

    /// The unit works without being touched. Not stored: off after every load.
    [[nodiscard]] bool Automatic() const { return m_Automatic; }
    /// Sets the flag; subclasses add what switching means for them.
    virtual void SetAutomatic(bool automatic) { m_Automatic = automatic; }

    /// The skills' speed-up factor (1 unless the speed-up skill runs). Inline:
    /// every worker compares it every frame.
    [[nodiscard]] static float Speedup() { return skill_rates::Speedup(); }

    /// Switches on when the land already works by itself (and the stage is not
    /// guided), and in any case follows the auto-work skill when it turns on later.
    void InitAutomatic();

    /// True while the stage is in guided-tutorial mode.
    [[nodiscard]] static bool IsGuidingMode();

private:
    bool m_Automatic = false;
    Subscription m_AutoWorkSubscription;
};

}  // namespace vs
