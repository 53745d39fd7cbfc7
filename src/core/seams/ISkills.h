#pragma once
// The skills of the stage as the hub and production reach them. The stage's
// skills manager implements it (skills/SkillsManager); each default answers as
// a stage without skills: every rate 1, no automatic work.

#include "platform/engine/Event.h"

namespace vs {

struct ISkills {
    virtual ~ISkills() = default;
    /// Loads the stage's skills; called once while the game manager wakes.
    virtual void InitSkills() {}
    /// Catches the skills up on the time away; called on every resume.
    virtual void ReloadSkills() {}
    /// Starts automatic work (the stage has left guided mode).
    virtual void StartAutoWork() {}
    /// The land works without being tapped.
    [[nodiscard]] virtual bool AutoworkMode() const { return false; }
    /// Raised when automatic work turns on; nullptr where nothing can turn it on.
    [[nodiscard]] virtual Event<>* AutoWorkEnabled() { return nullptr; }
    /// Factor on the speed of the elevator car and the cargadores.
    [[nodiscard]] virtual float SpeedupPromoteRate() const { return 1.0f; }
    /// Factor on each delivery into the warehouse.
    [[nodiscard]] virtual float IncomeUpRate() const { return 1.0f; }
    /// Factor on every boost price.
    [[nodiscard]] virtual float CostDownRate() const { return 1.0f; }
    /// Added beyond 1 to the cash income factor while a watch-ads boost runs.
    [[nodiscard]] virtual float WatchAdsPromoteRate() const { return 1.0f; }
};

}  // namespace vs
