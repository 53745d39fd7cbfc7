#pragma once
// The stage's skills manager: the run-time owner of the skill catalogue and the
// one place the hub and production ask for the current multipliers and whether
// the land works by itself. It sits on the same object as the game manager and
// is the skills seam while it exists. It loads the catalogue when the game
// manager wakes and again on every resume (catching the current stage's timers
// up on the time away), ticks the land's skills once a second by engine time,
// switches the land into automatic work on the first tick after its auto-work
// skill is learned and the tutorial is done, and saves the catalogue with every
// backup of the game manager and when it goes away.

#include <optional>
#include <string>

#include "core/seams/Seams.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceView.h"
#include "skills/model/SkillKind.h"
#include "skills/model/Skills.h"

namespace vs {

class SkillsManager : public Behaviour, public ISkills {
public:
    /// The installed skills manager, or nullptr.
    [[nodiscard]] static SkillsManager* Installed() { return Seams::Get().skills.InstalledAs<SkillsManager>(); }
    /// The live manager, or empty (read from the skills seam).
    static constexpr InstanceView<SkillsManager, &SkillsManager::Installed> instance{};

    /// Kinds of skill, also the indexes of the current land's skills.
    static constexpr int AUTOWORK = SkillKind::AUTOWORK;
    static constexpr int WATCHADS = SkillKind::WATCHADS;
    static constexpr int SPEEDUP = SkillKind::SPEEDUP;
    static constexpr int INCOMEUP = SkillKind::INCOMEUP;
    static constexpr int COSTDOWN = SkillKind::COSTDOWN;

    /// Installs the manager as the skills seam until it is destroyed.
    void Awake() override;
    /// The tick: once a second of engine time, at most once a frame.
    void Update() override;
    /// Saves the catalogue (if one is loaded) and ends the installation.
    void OnDestroy() override;

    /// Loads the catalogue and saves it with every backup of the live game manager.
    void InitSkills() override;
    /// Loads the catalogue again, catching the current stage up on the time away.
    void ReloadSkills() override { LoadSkills(); }
    /// The tutorial is over: automatic work starts with the next tick if the land's
    /// auto-work skill is learned.
    void StartAutoWork() override;

    /// Loads the stored (or packaged) catalogue, collects the current land's skills and
    /// catches their current-stage timers up; the next tick is due now and the land
    /// leaves automatic work until that tick finds the auto-work skill learned.
    void LoadSkills();
    /// The catalogue, loaded first if none is; empty without any catalogue.
    [[nodiscard]] Skills* GetSkills();
    /// Catalogue entry `id` (0 to 14), or nullptr without a catalogue or for an id out of range.
    [[nodiscard]] Skill* GetSkill(int id);
    /// The current land's skill of `kind` (AUTOWORK ... COSTDOWN), or nullptr without a
    /// catalogue or for a kind out of range.
    [[nodiscard]] Skill* CurrentSkill(int kind);
    /// The current land's auto-work skill is learned (loading the catalogue first if needed).
    [[nodiscard]] bool IsAutoworkMode();
    /// Price of the current land's first manager (level 0 to 1 of its auto-work skill);
    /// +infinity without a catalogue.
    [[nodiscard]] double CashForAutowork();
    /// Starts the current land's skill of `kind` on the current stage: false, with nothing
    /// changed, when it is not learned, cools down, or there is no such skill. Auto-work
    /// answers whether it is learned.
    bool Run(int kind);

    /// The current land's skill of `kind`'s multiplier while it runs on this stage, else 1.
    [[nodiscard]] float GetPromoteRateFor(int kind) const;
    /// Factor on the speed of the elevator car and the cargadores; 1 unless the skill runs.
    [[nodiscard]] float SpeedupPromoteRate() const override { return GetPromoteRateFor(SPEEDUP); }
    /// Factor on each delivery into the warehouse; 1 unless the skill runs.
    [[nodiscard]] float IncomeUpRate() const override { return GetPromoteRateFor(INCOMEUP); }
    /// Factor on boost prices; 1 unless the skill runs.
    [[nodiscard]] float CostDownRate() const override { return GetPromoteRateFor(COSTDOWN); }
    /// The watch-ads boost's factor while the skill runs (the wallet adds what lies beyond 1); else 1.
    [[nodiscard]] float WatchAdsPromoteRate() const override { return GetPromoteRateFor(WATCHADS); }
    /// The land works without being tapped.
    [[nodiscard]] bool AutoworkMode() const override { return m_Autowork; }
    /// OnAutoWorkEnabled.
    [[nodiscard]] Event<>* AutoWorkEnabled() override { return &OnAutoWorkEnabled; }

    /// Raised when automatic work turns on.
    Event<> OnAutoWorkEnabled;

protected:
    /// The land is in automatic work (a test's manager may set it directly).
    bool m_Autowork = false;

private:
    /// One second on the land's skills that are enabled on this stage.
    void Tick();
    [[nodiscard]] const Skill* CurrentSkill(int kind) const;
    /// Writes the catalogue into the store unless the store holds it as it is already.
    void SaveIfChanged();

    std::optional<Skills> m_Skills;
    /// The catalogue as last written into the store, and its text.
    std::optional<Skills> m_Written;
    std::string m_WrittenText;
    /// Catalogue index of the current land's first skill (kind AUTOWORK); empty while
    /// the catalogue has no block for the current land. Indexes, not pointers: a reload
    /// replaces the catalogue.
    std::optional<int> m_CurrentFirst;
    /// Engine time of the next tick.
    double m_NextTime = 0.0;
    Subscription m_BackupSaves;
    SeamToken m_Install;
};

}  // namespace vs
