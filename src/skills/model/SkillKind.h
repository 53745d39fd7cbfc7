#pragma once
// The five kinds of skill and their fixed durations. A skill's kind is its id
// modulo 5, so every land lists its skills in this order. Durations are the same
// at every level: a level only raises the skill's multiplier.

#include <cstdint>
#include <limits>
#include <string_view>

namespace vs {

struct SkillKind {
    static constexpr int AUTOWORK = 0;  ///< the land works by itself, for good once learned
    static constexpr int WATCHADS = 1;  ///< a stronger watch-ads income boost, for a while
    static constexpr int SPEEDUP = 2;   ///< faster elevator car and cargadores, for a while
    static constexpr int INCOMEUP = 3;  ///< more cash per delivery, for a while
    static constexpr int COSTDOWN = 4;  ///< cheaper boosts, for a while
    static constexpr int COUNT = 5;     ///< kinds per land

    /// Seconds a timed skill runs after it is started.
    static constexpr std::int64_t RUNNING_TIME = 180;
    /// What a running timer holds when it never ends; a tick leaves it alone.
    static constexpr std::int64_t FOREVER = std::numeric_limits<std::int64_t>::max();

    /// Seconds of cool-down after a run of this kind ends (0 for auto-work, which never runs out).
    [[nodiscard]] static constexpr std::int64_t FrozenTime(int kind) {
        switch (kind) {
            case WATCHADS: return 600;
            case SPEEDUP:
            case INCOMEUP: return 480;
            case COSTDOWN: return 900;
            default: return 0;
        }
    }

    /// The kind's name for log lines ("auto-work", "speed-up", ...).
    [[nodiscard]] static constexpr std::string_view Name(int kind) {
        switch (kind) {
            case AUTOWORK: return "auto-work";
            case WATCHADS: return "watch-ads";
            case SPEEDUP: return "speed-up";
            case INCOMEUP: return "income-up";
            case COSTDOWN: return "cost-down";
            default: return "unknown";
        }
    }
};

}  // namespace vs
