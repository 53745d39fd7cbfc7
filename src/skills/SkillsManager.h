#pragma once
// The stage's skills manager: the run-time owner of the skill catalogue and the
// one place production asks for the current multipliers and whether the land
// works by itself. It sits on the same object as the game manager. The rates
// and the mode are virtual so that a stage can be run against chosen values.

#include "core/game/GameHooks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace vs {

class SkillsManager : public Behaviour, public ISkillsManagerHook {
public:
    /// The live manager, or empty.
    static inline Ref<SkillsManager> instance;

    /// Becomes `instance` unless a live one exists.
    void Init();

    /// Factor on the speed of the elevator car and the cargadores; 1 unless the skill runs.
    [[nodiscard]] virtual float SpeedupPromoteRate() const;
    /// Factor on each delivery into the warehouse; 1 unless the skill runs.
    [[nodiscard]] virtual float IncomeUpRate() const;
    /// Factor on boost prices; 1 unless the skill runs.
    [[nodiscard]] float CostDownRate() const override;
    /// Added beyond 1 to the income factor while a watch-ads boost runs; 1 unless the skill runs.
    [[nodiscard]] float WatchAdsPromoteRate() const override;
    /// The land works without being tapped.
    [[nodiscard]] bool AutoworkMode() const override { return m_Autowork; }

    /// Raised when automatic work turns on.
    Event<> OnAutoWorkEnabled;

    // ISkillsManagerHook
    void InitSkills() override { Init(); }
    void ReloadSkills() override {}
    void StartAutoWork() override {}

    void OnDestroy() override;

protected:
    bool m_Autowork = false;
};

}  // namespace vs
