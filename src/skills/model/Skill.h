#pragma once
// One skill of the catalogue: its land, its level (shared by the land's five
// stages), its prices and multipliers per level, its texts, and a running and a
// cool-down timer for each of the land's five stages. The plain-argument forms
// (`isRunning(slot)`, `UpdateTime(slot, seconds)`, `OnResume(slot, now, quit)`)
// hold every rule; the forms without a slot apply them to the current stage
// (SkillStage).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "platform/time/DateTime.h"
#include "skills/model/SkillKind.h"

namespace vs {

class Skill {
public:
    /// Timer slots per skill: one per stage of its land.
    static constexpr int SLOTS = 5;

    bool unlocked = false;                     ///< the laboratory lets the player select and buy it
    int location = 0;                          ///< the land: 0 country, 1 city, 2 future
    int id = 0;                                ///< 0 to 14, also its index in the catalogue
    int level = 0;                             ///< 0 = not learned; up to MaxLevel()
    std::vector<std::int64_t> remain_times;    ///< seconds left to run, per stage slot
    std::vector<std::int64_t> remain_frozens;  ///< seconds of cool-down left, per stage slot
    std::string intro;                         ///< text key of the introduction; stem of the title key
    std::vector<double> cashExp;               ///< decimal exponent of each level step's cash price
    std::vector<int> supercash;                ///< super-cash price of each level step
    std::vector<float> promotion;              ///< multiplier at each level, 0 to MaxLevel()
    std::string brief;                         ///< text key of the one-line effect

    VS_JSON_FIELDS(Skill, unlocked, location, id, level, remain_times, remain_frozens, intro, cashExp, supercash,
                   promotion, brief)

    // ---- levels and prices -----------------------------------------------------------
    /// id % 5: SkillKind::AUTOWORK ... SkillKind::COSTDOWN.
    [[nodiscard]] int kind() const { return id % SkillKind::COUNT; }
    /// The highest level: one per entry of cashExp.
    [[nodiscard]] int MaxLevel() const { return static_cast<int>(cashExp.size()); }
    /// Cash price of the step from level `index` to `index` + 1: 10^cashExp[index], times 4
    /// for auto-work and times 10 for the other kinds. A step that does not exist (below 0,
    /// or from the last level) has no price: +infinity, which no wallet reaches.
    [[nodiscard]] double cash(int index) const;
    /// The skill is at its highest level.
    [[nodiscard]] bool IsLastLevel() const { return level == MaxLevel(); }
    /// `level` as decimal text.
    [[nodiscard]] std::string GetLevel() const { return std::to_string(level); }
    /// Bought at least once: level above 0.
    [[nodiscard]] bool isLearned() const { return level > 0; }
    /// The land's manager, which works for good once learned.
    [[nodiscard]] bool isAutowork() const { return kind() == SkillKind::AUTOWORK; }

    // ---- texts ----------------------------------------------------------------------
    /// The text for "title_" + intro.
    [[nodiscard]] std::string GetTitle() const;
    /// The text for intro, with "{}" replaced by the land's name.
    [[nodiscard]] std::string GetIntro() const;
    /// The effect at `atLevel`: the brief's text with "{}" replaced by the multiplier's
    /// distance from 1 in whole percent (1.5 and 0.5 both show 50); auto-work's brief as
    /// it stands. "TODO" while the brief has no text.
    [[nodiscard]] std::string GetBrief(int atLevel) const;
    /// GetBrief at the skill's own level.
    [[nodiscard]] std::string GetBrief() const { return GetBrief(level); }
    /// The text for "next_level" followed by GetBrief(atLevel).
    [[nodiscard]] std::string GetLevelBrief(int atLevel) const;
    /// The whole percent that GetBrief shows for the multiplier at `atLevel`.
    [[nodiscard]] int BriefPercent(int atLevel) const;

    // ---- timers of one stage slot ---------------------------------------------------
    /// Time left to run in `slot`; for auto-work, learned.
    [[nodiscard]] bool isRunning(int slot) const;
    /// Cool-down left in `slot`.
    [[nodiscard]] bool isFrozen(int slot) const;
    /// Running or frozen in `slot`, or auto-work that is learned.
    [[nodiscard]] bool isEnabled(int slot) const;
    /// Seconds left to run in `slot`; SkillKind::FOREVER for auto-work.
    [[nodiscard]] std::int64_t remain_time(int slot) const;
    /// Seconds of cool-down left in `slot`.
    [[nodiscard]] std::int64_t remain_frozen(int slot) const;
    /// promotion[level] while running in `slot`, else 1.
    [[nodiscard]] float GetPromoteRate(int slot) const;
    /// The multiplier at `atLevel` (clamped to the levels the skill has; 1 without any).
    [[nodiscard]] float PromotionAt(int atLevel) const;
    /// Starts the skill in `slot` for RUNNING_TIME seconds (again from the full time when it
    /// runs already); false, with nothing changed, while the slot cools down. Auto-work
    /// never runs on a timer: the answer is isLearned().
    bool Run(int slot);
    /// Advances `slot` by `seconds`: a run that ends within them turns into the kind's
    /// cool-down, less what is left of the span; a cool-down counts down to 0. A span
    /// below 0 changes nothing.
    void UpdateTime(int slot, std::int64_t seconds);
    /// Catches `slot` up on the time between `quit` and `now` (see CatchUpSeconds);
    /// nothing changes without a quit time or when the slot is idle.
    void OnResume(int slot, DateTime now, std::optional<DateTime> quit);
    /// Gives both timer lists exactly SLOTS entries (missing ones as 0).
    void EnsureTimers();

    // ---- the same for the current stage -----------------------------------------------
    /// The skill belongs to the land being played.
    [[nodiscard]] bool isCurrent() const;
    /// isRunning(slot) of the current stage.
    [[nodiscard]] bool isRunning() const;
    /// isFrozen(slot) of the current stage.
    [[nodiscard]] bool isFrozen() const;
    /// isEnabled(slot) of the current stage.
    [[nodiscard]] bool isEnabled() const;
    /// remain_time(slot) of the current stage.
    [[nodiscard]] std::int64_t remain_time() const;
    /// remain_frozen(slot) of the current stage.
    [[nodiscard]] std::int64_t remain_frozen() const;
    /// GetPromoteRate(slot) of the current stage.
    [[nodiscard]] float GetPromoteRate() const;
    /// Run(slot) on the current stage.
    bool Run();
    /// One tick of one second.
    void UpdateTime();
    /// Gives missing timer lists five zeros, then catches the current stage's slot up
    /// from its stored quit time to the trusted now.
    void OnResume();

    /// Whole seconds of an absence of `totalSeconds`, rounded to the nearest (halves to
    /// the even neighbour) and kept within 0 and the largest 32-bit value: a clock that
    /// stands before the quit time means no time away, never time given back.
    [[nodiscard]] static std::int32_t CatchUpSeconds(double totalSeconds);

private:
    [[nodiscard]] static std::int64_t At(const std::vector<std::int64_t>& timers, int slot);
    [[nodiscard]] std::int64_t& TimeSlot(int slot);
    [[nodiscard]] std::int64_t& FrozenSlot(int slot);

    /// The brief's text in the current language, looked up on first use.
    mutable std::string briefTemplate;
};

}  // namespace vs
