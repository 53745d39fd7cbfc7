/*
 * Builds a usable skill catalogue from two JSON texts, the player's stored copy and the packaged
 * design, and writes catalogues back to the preferences. Load goes through LoadFromPrefs, which
 * fetches both texts, to FromTexts, which makes the decisions. A packaged text must pass Fault as
 * a whole or loading ends there; when it does pass, stored entries are judged one by one with
 * FaultOf, and an unsound one is rebuilt by Repaired. EnsureTimers runs last, so the timer lists
 * leave with a fixed length.
 */
#include "skills/model/Skills.h"

#include <cmath>
#include <fmt/format.h>

#include "core/prefs/PrefsExt.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace vs {
namespace {

constexpr std::string_view kTag = "SKILLS";

// Index 7 gives "skill 7 (speed-up of land 1)", as 7 % 5 = 2 and 7 / 5 = 1.
std::string Describe(int index) {
    return fmt::format("skill {} ({} of land {})", index, SkillKind::Name(index % SkillKind::COUNT),
                       index / SkillKind::COUNT);
}

std::optional<std::string> TimerFault(const std::vector<std::int64_t>& timers, std::string_view name) {
    // An empty list passes because FromTexts fills it through EnsureTimers afterwards; any other
    // length than five is a fault.
    if (!timers.empty() && timers.size() != static_cast<std::size_t>(Skill::SLOTS)) {
        return fmt::format("{} has {} slots; it needs {}", name, timers.size(), Skill::SLOTS);
    }
    for (const std::int64_t seconds : timers) {
        if (seconds < 0) {
            return fmt::format("{} holds {} seconds", name, seconds);
        }
    }
    return std::nullopt;
}

/// The packaged entry with the progress of the stored one that can be trusted.
Skill Repaired(const Skill& packaged, const Skill& stored) {
    // Prices, multipliers and text keys stay those of the packaged entry; the steps below
    // overwrite just the level, the unlocked flag and the timers.
    Skill result = packaged;
    const int most = packaged.MaxLevel();
    // With a maximum of 3, a stored 9 becomes 3 and a stored 2 stays 2. A negative level fails
    // both tests and leaves the packaged level.
    if (stored.level > most) {
        result.level = most;  // the highest level there is, rather than none
    } else if (stored.level >= 0) {
        result.level = stored.level;
    }
    // A learned skill was selectable in the laboratory, whatever the record says.
    result.unlocked = packaged.unlocked || stored.unlocked || result.level > 0;
    // Both lists start from zeros, so a stored value that is missing or negative costs its own
    // slot and leaves the others intact.
    result.remain_times.assign(Skill::SLOTS, 0);
    result.remain_frozens.assign(Skill::SLOTS, 0);
    for (int slot = 0; slot < Skill::SLOTS; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        if (index < stored.remain_times.size() && stored.remain_times[index] >= 0) {
            result.remain_times[index] = stored.remain_times[index];
        }
        if (index < stored.remain_frozens.size() && stored.remain_frozens[index] >= 0) {
            result.remain_frozens[index] = stored.remain_frozens[index];
        }
    }
    return result;
}

std::optional<Skills> PackagedCatalogue(std::optional<std::string_view> text) {
    // A missing or blank text returns empty without a log line; FromTexts repeats this test to
    // tell it from a refused catalogue.
    if (!text || text->find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<Skills> catalogue = json::ReadRecord<Skills>(*text, Skills::PACKAGED);
    if (!catalogue) {
        log::Error(kTag, "{} cannot be read; the skill catalogue is refused", Skills::PACKAGED);
        return std::nullopt;
    }
    if (const std::optional<std::string> fault = catalogue->Fault()) {
        log::Error(kTag, "{}: {}; the skill catalogue is refused", Skills::PACKAGED, *fault);
        return std::nullopt;
    }
    return catalogue;
}

}  // namespace

std::optional<std::string> Skills::FaultOf(const Skill& skill, int index) {
    const std::string who = Describe(index);
    // Checked first because kind() is derived from the id, and the multiplier rule further down
    // depends on the kind.
    if (skill.id != index) {
        return fmt::format("{} has id {}", who, skill.id);
    }
    if (skill.location != index / SkillKind::COUNT) {
        return fmt::format("{} has location {}", who, skill.location);
    }
    if (skill.intro.empty() || skill.brief.empty()) {
        return fmt::format("{} has no intro or no brief", who);
    }
    const std::size_t levels = skill.cashExp.size();
    if (levels == 0) {
        return fmt::format("{} has no levels (cashExp is empty)", who);
    }
    for (const double exponent : skill.cashExp) {
        if (!std::isfinite(exponent)) {
            return fmt::format("{} has a cash exponent that is not a number", who);
        }
    }
    // Prices count steps, multipliers count levels. A skill with 3 levels needs at least 3
    // super-cash prices and 4 multipliers, for levels 0 to 3; longer lists are accepted.
    if (skill.supercash.size() < levels) {
        return fmt::format("{} has {} super-cash prices for {} levels", who, skill.supercash.size(), levels);
    }
    for (const int price : skill.supercash) {
        if (price < 0) {
            return fmt::format("{} has a super-cash price of {}", who, price);
        }
    }
    if (skill.promotion.size() < levels + 1) {
        return fmt::format("{} has {} multipliers for levels 0 to {}; it needs {}", who, skill.promotion.size(), levels,
                           levels + 1);
    }
    const bool discount = skill.kind() == SkillKind::COSTDOWN;
    for (const float factor : skill.promotion) {
        // A cost-down multiplier must shrink and the other kinds' must raise, so exactly 1 is
        // refused for both. A NaN fails either comparison; positive infinity passes the "above 1"
        // test and is caught by isfinite.
        const bool sided = discount ? (factor > 0.0f && factor < 1.0f) : factor > 1.0f;
        if (!std::isfinite(factor) || !sided) {
            return fmt::format("{} has the multiplier {}, which is not {}", who, factor,
                               discount ? "between 0 and 1" : "above 1");
        }
    }
    if (skill.level < 0 || skill.level > skill.MaxLevel()) {
        return fmt::format("{} is at level {} of 0 to {}", who, skill.level, skill.MaxLevel());
    }
    if (auto fault = TimerFault(skill.remain_times, "remain_times")) {
        return who + ": " + *fault;
    }
    if (auto fault = TimerFault(skill.remain_frozens, "remain_frozens")) {
        return who + ": " + *fault;
    }
    return std::nullopt;
}

std::optional<std::string> Skills::Fault() const {
    if (skills.size() != static_cast<std::size_t>(COUNT)) {
        return fmt::format("the catalogue has {} skills; it needs {}", skills.size(), COUNT);
    }
    for (int index = 0; index < COUNT; ++index) {
        if (auto fault = FaultOf(skills[static_cast<std::size_t>(index)], index)) {
            return fault;
        }
    }
    return std::nullopt;
}

std::optional<Skills> Skills::FromTexts(std::string_view stored, std::optional<std::string_view> packagedText) {
    const bool hasPackaged = packagedText && packagedText->find_first_not_of(" \t\r\n") != std::string_view::npos;
    std::optional<Skills> packaged = PackagedCatalogue(packagedText);
    // A packaged text that is present but unsound ends the load even if the stored copy is good,
    // whereas a missing one lets the stored copy stand alone below.
    if (hasPackaged && !packaged) {
        return std::nullopt;  // refused, already said why
    }
    std::optional<Skills> result;
    if (stored.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        // `packaged` may be empty here; the check after this chain reports that case.
        result = std::move(packaged);
    } else if (std::optional<Skills> saved = json::ReadRecord<Skills>(stored, KEY); !saved) {
        log::Warning(kTag, "the stored {} cannot be read; using the packaged catalogue", KEY);
        result = std::move(packaged);
    } else if (!packaged) {
        // No design exists to replace a bad entry, so a single fault, including a count other than
        // 15, refuses the whole stored copy.
        if (const std::optional<std::string> fault = saved->Fault()) {
            log::Error(kTag, "stored {}: {}, and there is no packaged {} to repair it from", KEY, *fault, PACKAGED);
            return std::nullopt;
        }
        result = std::move(saved);
    } else {
        if (saved->skills.size() > static_cast<std::size_t>(COUNT)) {
            log::Warning(kTag, "the stored {} has {} skills; the ones past {} are dropped", KEY, saved->skills.size(),
                         COUNT);
        }
        if (saved->skills.size() < static_cast<std::size_t>(COUNT)) {
            log::Warning(kTag, "the stored {} has {} skills; skills {} to {} are the packaged ones", KEY,
                         saved->skills.size(), saved->skills.size(), COUNT - 1);
        }
        Skills merged;
        merged.skills.reserve(COUNT);
        for (int index = 0; index < COUNT; ++index) {
            const Skill& design = packaged->skills[static_cast<std::size_t>(index)];
            if (static_cast<std::size_t>(index) >= saved->skills.size()) {
                merged.skills.push_back(design);
                continue;
            }
            const Skill& mine = saved->skills[static_cast<std::size_t>(index)];
            if (const std::optional<std::string> fault = FaultOf(mine, index)) {
                log::Warning(kTag, "stored {}: {}; using the packaged skill with the sound progress", KEY, *fault);
                merged.skills.push_back(Repaired(design, mine));
            } else {
                // A sound entry is kept whole, stored prices and multipliers included, so changed
                // packaged values do not reach it.
                merged.skills.push_back(mine);
            }
        }
        result = std::move(merged);
    }
    if (!result) {
        log::Error(kTag, "no stored {} to use and no packaged {}", KEY, PACKAGED);
        return std::nullopt;
    }
    for (Skill& skill : result->skills) {
        // Entries can arrive with empty timer lists, which FaultOf accepts, so each successful
        // path passes through this loop.
        skill.EnsureTimers();
    }
    return result;
}

std::optional<Skills> Skills::Load() {
    return LoadFromPrefs(KEY);
}

std::optional<Skills> Skills::LoadFromPrefs(std::string_view key) {
    const std::string stored = PrefsExt::GetString(key);
    const std::optional<std::string> packaged = Resources::LoadText(PACKAGED);
    if (packaged) {
        // The view points into `packaged`, which outlives the call.
        return FromTexts(stored, std::string_view(*packaged));
    }
    return FromTexts(stored, std::nullopt);
}

void Skills::Save(const Skills& data) {
    SaveToPrefs(KEY, data);
}

void Skills::SaveToPrefs(std::string_view key, const Skills& data) {
    // The record holds the full catalogue, prices and multipliers included, not just the progress.
    PrefsExt::SetString(key, json::WriteRecord(data));
}

}  // namespace vs
