#pragma once
// The stage a skill's current-stage queries are about, and the clock and texts
// they read. The stage is the live game manager's, else the stored current stage,
// so the catalogue also answers in a test that builds no scene.

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace vs {

struct SkillStage {
    /// Name of the stage being played ("Country1" ... "Future5").
    [[nodiscard]] static std::string Name();
    /// World-map slot of that stage, 0 to 14.
    [[nodiscard]] static int Id();
    /// The stage's place inside its land, 0 to 4: the index of its skill timers.
    [[nodiscard]] static int Slot() { return Id() % 5; }
    /// The stage's land: 0 country, 1 city, 2 future.
    [[nodiscard]] static int Land() { return Id() / 5; }
    /// The trusted now.
    [[nodiscard]] static DateTime Now();
    /// When the stage was last left (its stored quit time); empty when none is stored
    /// or the stored text is not a date.
    [[nodiscard]] static std::optional<DateTime> QuitTime();
    /// The player's text for `key` in the current language.
    [[nodiscard]] static std::string Localize(std::string_view key);
};

}  // namespace vs
