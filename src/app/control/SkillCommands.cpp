// The skills through the control interface: `skill` starts one of the current
// land's skills through the stage's skills manager, as the skills menu does.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/control/ControlCommands.h"
#include "skills/SkillsManager.h"

namespace vs::control {
namespace {

/// The `kind` words, indexed by kind.
constexpr std::array<std::string_view, SkillKind::COUNT> kKindWords{"autowork", "watchads", "speedup", "incomeup",
                                                                    "costdown"};

/// The skill's timers and rate on the current stage, as the answer shows them.
Json Describe(const Skill& skill, std::string_view kind) {
    return {{"kind", kind},
            {"id", skill.id},
            {"level", skill.level},
            {"running", skill.isAutowork() ? Json(nullptr) : Json(skill.remain_time())},
            {"frozen", skill.remain_frozen()},
            {"rate", skill.GetPromoteRate()}};
}

}  // namespace

void RegisterSkillCommands(CommandTable& table) {
    table.Register("skill",
                   "starts the current land's skill of `kind` (autowork, watchads, speedup, incomeup, costdown) "
                   "on this stage through the skills manager",
                   [](const Args& args) {
                       std::string error;
                       const std::optional<std::string> word = args.String("kind", error);
                       if (!word) return Reply::Error(error);
                       int kind = -1;
                       for (int k = 0; k < SkillKind::COUNT; ++k) {
                           if (kKindWords[static_cast<std::size_t>(k)] == *word) kind = k;
                       }
                       if (kind < 0) {
                           return Reply::Error("\"kind\" must be autowork, watchads, speedup, incomeup or costdown");
                       }
                       SkillsManager* manager = SkillsManager::Installed();
                       if (!manager) return Reply::Error("no skills manager answers for the skills (a stand-in may)");
                       Skill* skill = manager->CurrentSkill(kind);
                       if (!skill) return Reply::Error("the catalogue has no skills for this land");
                       const bool started = manager->Run(kind);
                       Json answer = Describe(*skill, *word);
                       answer["started"] = started;
                       if (!started) answer["reason"] = !skill->isLearned() ? "not learned" : "frozen";
                       return Reply::Ok(std::move(answer));
                   });
}

}  // namespace vs::control
