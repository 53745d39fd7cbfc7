/*
 * Checks the player-facing texts of a skill against a small text table installed in place of the
 * game's own. The fixture installs the table before a test body runs, and the skill then looks up
 * its keys there, fills the placeholders and returns the finished line. The brief is the delicate
 * part, since its percentage is derived from a float factor and its text is kept once found.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/seams/Seams.h"
#include "skills/model/Skill.h"

namespace vs::test {
namespace {

/// A text table with a few keys; every other key has no text.
struct TextTable final : ITexts {
    // `std::less<>` lets `find` take the `string_view` as it is, without building a string for
    // each lookup.
    std::map<std::string, std::string, std::less<>> texts{
        {"brief_speedup", "Speed +{}%"},
        {"brief_costdown", "Cost -{}% ({}%)"},
        {"brief_autowork", "Runs by itself"},
        {"skill_speedup", "Faster on {} stages"},
        {"title_skill_speedup", "Speed Up"},
        {"city", "City"},
        {"next_level", "Next: "},
    };
    // Returns an empty string for an unknown key, which is how the skill learns that a text is
    // missing.
    [[nodiscard]] std::string Localize(std::string_view key) const override {
        const auto found = texts.find(key);
        return found == texts.end() ? std::string() : found->second;
    }
};

class SkillTexts : public ::testing::Test {
protected:
    TextTable table;
    // Declared after `table` on purpose: members are built in order and destroyed in reverse, so
    // the table exists before it is installed and outlives the token.
    SeamToken installed = Seams::Get().texts.Install(table);
};

Skill WithPromotion(int kind, float factor, std::string brief) {
    Skill skill;
    skill.id = 5 + kind;
    skill.location = 1;
    skill.level = 1;
    skill.intro = "skill_speedup";
    skill.brief = std::move(brief);
    skill.cashExp = {3};
    skill.supercash = {1};
    // The same factor at both indexes, so the current level and a preview of another level show
    // the same percentage.
    skill.promotion = {factor, factor};
    return skill;
}

struct BriefCase {
    int kind;
    float factor;
    const char* brief;
    const char* expected;
};

TEST_F(SkillTexts, BriefShowsTheDistanceFromOneInWholePercent) {
    const BriefCase cases[] = {
        {SkillKind::SPEEDUP, 2.0f, "brief_speedup", "Speed +100%"},
        {SkillKind::SPEEDUP, 1.5f, "brief_speedup", "Speed +50%"},
        {SkillKind::SPEEDUP, 1.155f, "brief_speedup", "Speed +15%"},
        // 1.15f lies just below 1.15 and 0.7f just above 0.7: a plain floor in single
        // precision would show 14 and 31.
        {SkillKind::SPEEDUP, 1.15f, "brief_speedup", "Speed +15%"},
        {SkillKind::COSTDOWN, 0.7f, "brief_costdown", "Cost -30% (30%)"},
        {SkillKind::COSTDOWN, 0.8f, "brief_costdown", "Cost -20% (20%)"},
        {SkillKind::COSTDOWN, 0.9f, "brief_costdown", "Cost -10% (10%)"},
        {SkillKind::AUTOWORK, 2.0f, "brief_autowork", "Runs by itself"},
        {SkillKind::SPEEDUP, 2.0f, "brief_nothing", "TODO"},
    };
    for (const BriefCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(WithPromotion(c.kind, c.factor, c.brief).GetBrief(), c.expected);
    }
}

TEST_F(SkillTexts, BriefTextIsLookedUpOnceItExists) {
    Skill skill = WithPromotion(SkillKind::SPEEDUP, 2.0f, "brief_late");
    EXPECT_EQ(skill.GetBrief(), "TODO");
    table.texts["brief_late"] = "Late +{}%";
    EXPECT_EQ(skill.GetBrief(), "Late +100%");
    table.texts["brief_late"] = "changed";  // kept for the life of the record
    EXPECT_EQ(skill.GetLevelBrief(0), "Next: Late +100%");
}

TEST_F(SkillTexts, TitleAndIntroNameTheLand) {
    // The title is found under the intro key with "title_" in front; the intro's placeholder takes
    // the name of the land, here "City".
    const Skill skill = WithPromotion(SkillKind::SPEEDUP, 2.0f, "brief_speedup");
    EXPECT_EQ(skill.GetTitle(), "Speed Up");
    EXPECT_EQ(skill.GetIntro(), "Faster on City stages");
}

}  // namespace
}  // namespace vs::test
