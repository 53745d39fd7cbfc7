#pragma once
// The picture of a skill: its kind's badge in the ring of its land
// (assets/sprites/icons/skill_<kind>_<land>.svg).

#include <array>
#include <string>
#include <string_view>

#include "skills/model/Skill.h"

namespace vs {

/// The sprite name of `skill`'s icon; a land or kind out of range shows the country's auto-work badge.
[[nodiscard]] inline std::string SkillIconName(const Skill& skill) {
    constexpr std::array<std::string_view, SkillKind::COUNT> kinds{"autowork", "watchads", "speedup", "incomeup",
                                                                   "costdown"};
    constexpr std::array<std::string_view, 3> lands{"country", "city", "future"};
    const int land = skill.location >= 0 && skill.location < 3 ? skill.location : 0;
    const int kind = skill.kind() >= 0 ? skill.kind() : 0;
    return "icons/skill_" + std::string(kinds[static_cast<std::size_t>(kind)]) + "_" +
           std::string(lands[static_cast<std::size_t>(land)]);
}

}  // namespace vs
