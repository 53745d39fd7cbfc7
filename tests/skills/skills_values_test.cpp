// The packaged prices against what each land's first stage earns, from the real
// level tables: the manager is affordable after three shafts and below the fourth,
// and each level of a timed skill costs well under one run's worth of income at the
// shaft count at which it is meant to be bought (docs/skills-catalogue.md). Set
// VOLTSTACK_PRINT_SKILL_VALUES=1 to print the table that page shows.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/stage/StageNumbering.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"
#include "production/model/ProductionContext.h"
#include "production/model/Shaft.h"
#include "production/model/ShaftDatas.h"
#include "skills/model/Skills.h"
#include "support/TestAssets.h"

namespace vs::test {
namespace {

/// Output per second of the first `shafts` shafts of stage `stageId`, each at level 1.
double Income(int stageId, int shafts) {
    double total = 0.0;
    for (int shaft = 1; shaft <= shafts; ++shaft) {
        ShaftDatas table = ShaftDatas::Load("");
        table.id = shaft;
        table.sid = stageId;
        table.gid = StageNumbering::GetGlobalShaftID(stageId, shaft);
        total += table.Item(1).amounts();
    }
    return total;
}

/// The shaft count at which each level of each kind is meant to be bought.
constexpr int kPlannedShafts[5][3] = {
    {3, 0, 0},   // auto-work: one level
    {4, 6, 9},   // watch-ads
    {4, 7, 10},  // speed-up
    {5, 7, 10},  // income-up
    {5, 8, 11},  // cost-down
};

TEST(SkillValues, PricesFitTheIncomeOfEachLandsFirstStage) {
    Resources::SetRoot(PackagedAssets());
    const std::optional<std::string> text = Resources::LoadText(Skills::PACKAGED);
    ASSERT_TRUE(text);
    const std::optional<Skills> catalogue = Skills::FromTexts("", std::string_view(*text));
    ASSERT_TRUE(catalogue);
    const bool print = std::getenv("VOLTSTACK_PRINT_SKILL_VALUES") != nullptr;

    for (int land = 0; land < 3; ++land) {
        const int stageId = land * 5;
        DefaultProductionContext context;
        context.stageId = stageId;
        ScopedProductionContext installed(context);
        if (print) {
            std::printf(
                "\nland %d (stage %d)\n| skill | level | price | shafts | income/s | price in s of income | next shaft "
                "|\n",
                land, stageId);
        }
        for (int kind = 0; kind < SkillKind::COUNT; ++kind) {
            const Skill& skill = catalogue->skills[static_cast<std::size_t>(land * 5 + kind)];
            for (int step = 0; step < skill.MaxLevel(); ++step) {
                SCOPED_TRACE(testing::Message() << "skill " << skill.id << " level " << step + 1);
                const int shafts = kPlannedShafts[kind][step];
                ASSERT_GT(shafts, 0) << "a level without a planned shaft count";
                ASSERT_LT(shafts, StageNumbering::GetMaxShaftNumberForStage(stageId));
                const double price = skill.cash(step);
                const double income = Income(stageId, shafts);
                const double seconds = price / income;
                const double nextShaft = Shaft::CashForNewShaft(shafts + 1);
                if (print) {
                    std::printf("| %s | %d | %.3g | %d | %.3g | %.0f | %.3g |\n",
                                std::string(SkillKind::Name(kind)).c_str(), step + 1, price, shafts, income, seconds,
                                nextShaft);
                }
                if (kind == SkillKind::AUTOWORK) {
                    EXPECT_LT(price, nextShaft) << "the manager comes before the fourth shaft";
                    EXPECT_LE(seconds, 300.0);
                } else {
                    EXPECT_GE(seconds, 20.0) << "not a give-away";
                    EXPECT_LE(seconds, 90.0) << "one run at +50% pays it back";
                    if (step > 0) {
                        EXPECT_GT(price, skill.cash(step - 1));
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace vs::test
