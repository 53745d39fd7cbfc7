#pragma once
// The stage's skills manager: the run-time owner of the skill catalogue and the
// one place the hub and production ask for the current multipliers and whether
// the land works by itself. It sits on the same object as the game manager and
// is the skills seam while it exists. The rates and the mode are virtual so
// that a stage can be run against chosen values.

#include "core/seams/Seams.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceView.h"

namespace vs {

class SkillsManager : public Behaviour, public ISkills {
public:
    /// The installed skills manager, or nullptr.
    [[nodiscard]] static SkillsManager* Installed() { return Seams::Get().skills.InstalledAs<SkillsManager>(); }
    /// The live manager, or empty (read from the skills seam).
    static constexpr InstanceView<SkillsManager, &SkillsManager::Installed> instance{};

    /// Installs the manager as the skills seam until it is destroyed.
    void Awake() override;
    /// Ends the installation.
    void OnDestroy() override;

    /// Factor on the speed of the elevator car and the cargadores; 1 unless the skill runs.
    [[nodiscard]] float SpeedupPromoteRate() const override;
    /// Factor on each delivery into the warehouse; 1 unless the skill runs.
    [[nodiscard]] float IncomeUpRate() const override;
    /// Factor on boost prices; 1 unless the skill runs.
    [[nodiscard]] float CostDownRate() const override;
    /// Added beyond 1 to the income factor while a watch-ads boost runs; 1 unless the skill runs.
    [[nodiscard]] float WatchAdsPromoteRate() const override;
    /// The land works without being tapped.
    [[nodiscard]] bool AutoworkMode() const override { return m_Autowork; }
    /// OnAutoWorkEnabled.
    [[nodiscard]] Event<>* AutoWorkEnabled() override { return &OnAutoWorkEnabled; }

    /// Raised when automatic work turns on.
    Event<> OnAutoWorkEnabled;

    /// The stage has no skills to load or catch up yet, and none that works by itself.
    void InitSkills() override {}
    void ReloadSkills() override {}
    void StartAutoWork() override {}

protected:
    bool m_Autowork = false;

private:
    SeamToken m_Install;
};

}  // namespace vs
