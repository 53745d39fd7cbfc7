// Skills end to end, through the buttons a player presses: the manager bought
// in the laboratory makes the whole stage work untapped and earn while the game
// is closed; timed skills start from the skills menu and then cool down.

#include <gtest/gtest.h>

#include "game_process.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/DateTime.h"
#include "saved_game.h"

namespace vs::e2e {
namespace {

/// The country's manager: 4 × 10^4.
constexpr double kManagerPrice = 40000.0;

const Json& SkillOf(const Json& state, int id) {
    for (const Json& skill : state["skills"]) {
        if (skill["id"] == id) return skill;
    }
    static const Json none;
    ADD_FAILURE() << "no skill " << id << " in " << state["skills"].dump();
    return none;
}

/// Cash earned with no tap at all over `seconds`.
double EarnedUntapped(GameProcess& game, double seconds) {
    const double before = State(game)["cash"].get<double>();
    Cmd(game, {{"cmd", "advance"}, {"seconds", seconds}});
    return State(game)["cash"].get<double>() - before;
}

// The hours of tapping that earn the manager's price are skipped: the stage starts with three
// shafts and the price plus a little in the wallet, as a player has it after them.
TEST(SkillsEndToEnd, TheManagerBoughtInTheLaboratoryRunsTheStageAndEarnsWhileTheGameIsClosed) {
    TempDir dir;
    WriteReturningPlayer(dir.path(), 3, [] { PlayerPrefs::SetString(".cash", "45000"); });
    std::string quitAt;
    double rate = 0.0;
    {
        GameProcess game(dir.path(), kScriptedStart);
        const Json fresh = State(game);
        EXPECT_FALSE(fresh["autowork"].get<bool>());
        EXPECT_EQ(SkillOf(fresh, 0)["level"], 0);
        EXPECT_EQ(EarnedUntapped(game, 30.0), 0.0) << "nothing works by itself before the manager";
        EXPECT_EQ(game.Send({{"cmd", "lab_buy"}, {"id", 1}, {"pay", "cash"}}).value("error", ""),
                  "that skill is still locked in the laboratory");

        const Json bought = Cmd(game, {{"cmd", "lab_buy"}, {"id", 0}, {"pay", "cash"}});
        EXPECT_TRUE(bought["bought"].get<bool>()) << bought.dump();
        EXPECT_EQ(bought["level"], 1);
        Cmd(game, {{"cmd", "advance"}, {"seconds", 1.5}});
        const Json learned = State(game);
        EXPECT_DOUBLE_EQ(learned["cash"].get<double>(), 45000.0 - kManagerPrice);
        EXPECT_TRUE(learned["autowork"].get<bool>()) << "the first tick after the purchase";
        EXPECT_TRUE(SkillOf(learned, 1)["unlocked"].get<bool>()) << "the manager unlocks the land's next skill";
        EXPECT_EQ(learned["menu"], nullptr) << "the laboratory was closed";

        EXPECT_GT(EarnedUntapped(game, 60.0), 0.0) << "every unit works untapped";
        Cmd(game, {{"cmd", "pause"}});
        Cmd(game, {{"cmd", "resume"}});
        rate = State(game)["idleCashRate"].get<double>();
        EXPECT_GT(rate, 0.0) << "a pause in automatic work computes the idle rate";
        Cmd(game, {{"cmd", "advance"}, {"seconds", 2}});  // the short absence's offer carries over
        quitAt = State(game)["now"].get<std::string>();
        Cmd(game, {{"cmd", "quit"}});
        EXPECT_EQ(game.Finish(), 0);
    }

    const std::optional<DateTime> quit = DateTime::Parse(quitAt);
    ASSERT_TRUE(quit) << quitAt;
    const std::string hourLater = quit->AddSeconds(3600).ToString();
    GameProcess game(dir.path(), {"--seed", "7", "--start-time", hourLater, "--no-guide"});
    Cmd(game, {{"cmd", "advance"}, {"seconds", 1.5}});  // the offer waits a second
    const Json back = State(game);
    EXPECT_TRUE(back["autowork"].get<bool>()) << "the learned manager is kept";
    const Json& offer = back["offer"];
    ASSERT_TRUE(offer.is_object()) << back.dump();
    const double seconds = offer["seconds"].get<double>();
    EXPECT_NEAR(seconds, 3600.0, 2.0);
    EXPECT_NEAR(offer["cash"].get<double>(), rate * 3600.0, rate * 2.0) << "the idle rate for the hour away";
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace vs::e2e
