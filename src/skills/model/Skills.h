#pragma once
// The skill catalogue: fifteen skills, five per land in kind order. The stored
// copy "SKILLS" carries the player's progress; the packaged "Config/skills"
// carries the game's design and stands in for whatever part of the stored copy
// cannot be used, entry by entry, so that a damaged store never costs a level
// or a sound timer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "skills/model/Skill.h"

namespace vs {

class Skills {
public:
    /// The preference key of the stored copy.
    static constexpr std::string_view KEY = "SKILLS";
    /// The packaged catalogue's asset name.
    static constexpr std::string_view PACKAGED = "Config/skills";
    /// Skills in a catalogue: a block of five for each of the three lands.
    static constexpr int COUNT = 15;

    std::vector<Skill> skills;  ///< in id order

    VS_JSON_FIELDS(Skills, skills)

    /// LoadFromPrefs(KEY).
    [[nodiscard]] static std::optional<Skills> Load();
    /// The catalogue from the copy stored under `key` and the packaged one (see FromTexts);
    /// empty, with an error line, when there is none to use.
    [[nodiscard]] static std::optional<Skills> LoadFromPrefs(std::string_view key);
    /// Writes `data` under KEY (the store is flushed by the game's backup, not here).
    static void Save(const Skills& data);
    /// Writes `data` under `key`.
    static void SaveToPrefs(std::string_view key, const Skills& data);

    /// The catalogue from a stored text (empty when nothing is stored) and the packaged
    /// text (empty when there is none):
    /// - a packaged catalogue that cannot be read or breaks an invariant is refused: empty,
    ///   with an error line naming the entry;
    /// - nothing stored gives the packaged catalogue;
    /// - a stored text that does not parse gives the packaged catalogue, with a warning;
    /// - otherwise each sound stored entry is kept as it is, and each entry that is missing
    ///   or unsound is the packaged one with the stored entry's sound progress (unlocked, a
    ///   level from 0 to the maximum, with one above cut to the maximum, every timer of 0
    ///   or more), each with a warning; stored entries past the fifteenth are dropped.
    /// Without a packaged catalogue a stored copy is used only when every entry is sound.
    /// Every entry of the result has five slots in each timer list.
    [[nodiscard]] static std::optional<Skills> FromTexts(std::string_view stored,
                                                         std::optional<std::string_view> packaged);

    /// What makes `skill` unfit to stand at index `index` of a catalogue (wrong id or
    /// land, price and multiplier lists that do not fit together, a multiplier on the
    /// wrong side of 1, a level or timer out of range), or empty when it is sound.
    [[nodiscard]] static std::optional<std::string> FaultOf(const Skill& skill, int index);
    /// The first fault of the catalogue, naming the entry; empty when it is sound.
    [[nodiscard]] std::optional<std::string> Fault() const;
};

}  // namespace vs
