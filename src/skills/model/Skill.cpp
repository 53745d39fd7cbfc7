/*
 * Computes a skill's prices and texts, and moves each stage slot from running through cool-down to
 * idle. Run fills the slot's running timer, UpdateTime drains it and hands over to the cool-down,
 * and OnResume feeds an absence through that same UpdateTime, so ticks and catch-up share one set
 * of rules. Queries read the timer lists through At, which accepts short lists, while writers go
 * through TimeSlot and FrozenSlot, which size them first. The overloads without a slot take it
 * from SkillStage and delegate.
 */
#include "skills/model/Skill.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "platform/log/Log.h"
#include "skills/model/SkillStage.h"

namespace vs {
namespace {

constexpr std::string_view kLandWords[] = {"country", "city", "future"};

// The search resumes after the inserted text, so a replacement that itself holds the pattern is
// not expanded again. `from` must not be empty, since an empty pattern matches at every position.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool ValidSlot(int slot) {
    return slot >= 0 && slot < Skill::SLOTS;
}

}  // namespace

double Skill::cash(int index) const {
    if (index < 0 || index >= MaxLevel()) {
        return std::numeric_limits<double>::infinity();
    }
    const double factor = isAutowork() ? 4.0 : 10.0;
    // With an exponent of 3 the step costs 1000 * 10 = 10000, or 4000 for auto-work.
    return std::pow(10.0, cashExp[static_cast<std::size_t>(index)]) * factor;
}

std::string Skill::GetTitle() const {
    return SkillStage::Localize("title_" + intro);
}

std::string Skill::GetIntro() const {
    const bool known = location >= 0 && location < static_cast<int>(std::size(kLandWords));
    const std::string land = known ? SkillStage::Localize(kLandWords[location]) : std::string();
    return ReplaceAll(SkillStage::Localize(intro), "{}", land);
}

float Skill::PromotionAt(int atLevel) const {
    if (promotion.empty()) {
        return 1.0f;
    }
    // With four multipliers, level 9 reads entry 3 and level -1 reads entry 0.
    const int last = static_cast<int>(promotion.size()) - 1;
    return promotion[static_cast<std::size_t>(std::clamp(atLevel, 0, last))];
}

int Skill::BriefPercent(int atLevel) const {
    // The distance from 1 in whole percent, cut toward zero. The float multiplier is
    // widened first and given a thousandth of a percent of slack, so that 0.7f (just
    // above 0.7) shows 30 and 1.15f (just below 1.15) shows 15 rather than 31 and 14.
    const double distance = std::abs(static_cast<double>(PromotionAt(atLevel)) - 1.0) * 100.0;
    return static_cast<int>(std::floor(distance + 1e-3));
}

std::string Skill::GetBrief(int atLevel) const {
    // The cache keeps the raw text with its "{}" in place, because each call may ask for a
    // different level.
    if (briefTemplate.empty()) {
        briefTemplate = SkillStage::Localize(brief);
        if (briefTemplate.empty()) {
            return "TODO";  // looked up again next time
        }
    }
    if (isAutowork()) {
        return briefTemplate;
    }
    return ReplaceAll(briefTemplate, "{}", std::to_string(BriefPercent(atLevel)));
}

std::string Skill::GetLevelBrief(int atLevel) const {
    return SkillStage::Localize("next_level") + GetBrief(atLevel);
}

// ---- timers of one slot -------------------------------------------------------------

std::int64_t Skill::At(const std::vector<std::int64_t>& timers, int slot) {
    // A list not yet sized by EnsureTimers reads as idle, so the const queries need not change it.
    if (slot < 0 || slot >= static_cast<int>(timers.size())) {
        return 0;
    }
    return timers[static_cast<std::size_t>(slot)];
}

std::int64_t& Skill::TimeSlot(int slot) {
    // Sizing comes first because the index below is unchecked; callers must pass a slot from 0 to
    // 4.
    EnsureTimers();
    return remain_times[static_cast<std::size_t>(slot)];
}

std::int64_t& Skill::FrozenSlot(int slot) {
    EnsureTimers();
    return remain_frozens[static_cast<std::size_t>(slot)];
}

void Skill::EnsureTimers() {
    // Longer lists are cut to five as well. On a list that already has five entries this changes
    // nothing.
    remain_times.resize(SLOTS, 0);
    remain_frozens.resize(SLOTS, 0);
}

bool Skill::isRunning(int slot) const {
    return isAutowork() ? isLearned() : At(remain_times, slot) > 0;
}

bool Skill::isFrozen(int slot) const {
    return At(remain_frozens, slot) > 0;
}

bool Skill::isEnabled(int slot) const {
    if (isAutowork() && isLearned()) {
        return true;
    }
    return At(remain_times, slot) > 0 || isFrozen(slot);
}

std::int64_t Skill::remain_time(int slot) const {
    return isAutowork() ? SkillKind::FOREVER : At(remain_times, slot);
}

std::int64_t Skill::remain_frozen(int slot) const {
    return At(remain_frozens, slot);
}

float Skill::GetPromoteRate(int slot) const {
    // Auto-work's slot timers stay 0, so it never multiplies anything.
    return At(remain_times, slot) > 0 ? PromotionAt(level) : 1.0f;
}

bool Skill::Run(int slot) {
    assert(ValidSlot(slot) && "Skill::Run: a stage slot is 0 to 4");
    if (isAutowork()) {
        return isLearned();
    }
    // Where assert is compiled out, a bad slot is still refused here, before TimeSlot would index
    // with it.
    if (!ValidSlot(slot) || isFrozen(slot)) {
        return false;
    }
    TimeSlot(slot) = SkillKind::RUNNING_TIME;
    return true;
}

void Skill::UpdateTime(int slot, std::int64_t seconds) {
    assert(ValidSlot(slot) && "Skill::UpdateTime: a stage slot is 0 to 4");
    if (!ValidSlot(slot) || seconds < 0) {
        return;
    }
    // FrozenSlot calls EnsureTimers again, but both lists have SLOTS entries by then, so the
    // `running` reference stays valid.
    std::int64_t& running = TimeSlot(slot);
    std::int64_t& frozen = FrozenSlot(slot);
    if (running > 0) {
        if (running == SkillKind::FOREVER) {
            frozen = 0;
        } else if (seconds < running) {
            running -= seconds;
            frozen = 0;
        } else {
            // Time past the end of the run is taken off the cool-down. An income-up skill with 100
            // seconds left and 250 to pass overshoots by 150, leaving 480 - 150 = 330. After 700
            // seconds the difference is -120, which becomes 0, so the slot is idle.
            const std::int64_t overshoot = seconds - running;
            frozen = std::max<std::int64_t>(0, SkillKind::FrozenTime(kind()) - overshoot);
            running = 0;
        }
    } else if (frozen > 0) {
        frozen = seconds >= frozen ? 0 : frozen - seconds;
        running = 0;
    }
}

std::int32_t Skill::CatchUpSeconds(double totalSeconds) {
    if (!(totalSeconds > 0.0)) {  // also a NaN
        return 0;
    }
    constexpr double kMost = std::numeric_limits<std::int32_t>::max();
    // Tested before the cast, since converting a double beyond the 32-bit range is undefined
    // behaviour.
    if (totalSeconds >= kMost) {
        return std::numeric_limits<std::int32_t>::max();
    }
    // Nearest whole second, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    const double whole = std::floor(totalSeconds);
    const double rest = totalSeconds - whole;
    double rounded = whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        rounded = whole + 1.0;
    }
    return static_cast<std::int32_t>(std::min(rounded, kMost));
}

void Skill::OnResume(int slot, DateTime now, std::optional<DateTime> quit) {
    // An idle slot leaves before the quit time is looked at, so it logs no warning.
    if (At(remain_times, slot) == 0 && At(remain_frozens, slot) == 0) {
        return;
    }
    if (!quit) {
        // Nothing says how long the stage was away: the timers stay as they were stored.
        log::Warning("SKILLS", "skill {}: no quit time stored for this stage; its timers are not caught up", id);
        return;
    }
    UpdateTime(slot, CatchUpSeconds(static_cast<double>(now.seconds - quit->seconds)));
}

// ---- the current stage ----------------------------------------------------------------

bool Skill::isCurrent() const {
    return location == SkillStage::Land();
}
bool Skill::isRunning() const {
    return isRunning(SkillStage::Slot());
}
bool Skill::isFrozen() const {
    return isFrozen(SkillStage::Slot());
}
bool Skill::isEnabled() const {
    return isEnabled(SkillStage::Slot());
}
std::int64_t Skill::remain_time() const {
    return remain_time(SkillStage::Slot());
}
std::int64_t Skill::remain_frozen() const {
    return remain_frozen(SkillStage::Slot());
}
float Skill::GetPromoteRate() const {
    return GetPromoteRate(SkillStage::Slot());
}
bool Skill::Run() {
    return Run(SkillStage::Slot());
}
void Skill::UpdateTime() {
    UpdateTime(SkillStage::Slot(), 1);
}

void Skill::OnResume() {
    // Sizing precedes the idle check's early return, so the lists get five entries even when
    // nothing needs catching up.
    EnsureTimers();
    OnResume(SkillStage::Slot(), SkillStage::Now(), SkillStage::QuitTime());
}

}  // namespace vs
