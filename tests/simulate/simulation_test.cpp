// The economy simulator on the real game: repeatable to the last digit, honest
// about prices and money, and right about which unit limits the chain.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/simulate/Report.h"
#include "app/simulate/Simulation.h"
#include "app/simulate/Summary.h"
#include "platform/prefs/PlayerPrefs.h"
#include "simulate/SimTestSupport.h"

namespace vs::sim {
namespace {

using test::ScratchDir;

// Runs one strategy with default settings on the save in `data`, which the caller owns and can
// prepare beforehand or read afterwards. The seed is fixed by default, so a failing test can be
// run again with the same game.
RunRecord Play(const std::string& strategyName, double hours, const std::filesystem::path& data,
               std::uint32_t seed = 3) {
    std::string error;
    auto strategy = MakeStrategy(strategyName, StrategySettings{}, error);
    EXPECT_TRUE(strategy) << error;
    SimulationSetup setup;
    setup.hours = hours;
    setup.seed = seed;
    setup.dataDir = data;
    return RunSimulation(*strategy, setup);
}

// Binary mode keeps line endings as written, which a byte-for-byte comparison needs. A file that
// cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class SimulationTest : public ::testing::Test {
protected:
    void SetUp() override { test::QuietGameWithAssets(); }
};

// Plays the same nine minutes (0.15 h) twice and compares the written files, so both the game and
// the report writer have to be repeatable.
TEST_F(SimulationTest, TheSameArgumentsGiveTheSameReportToTheLastByte) {
    SimulateOptions options;
    options.hours = 0.15;
    options.seed = 3;
    std::string summaries[2];
    std::string events[2];
    for (int i = 0; i < 2; ++i) {
        // New folders in each pass: the second run must not continue from the save of the first.
        // Both are removed at the end of the pass, so the files are read into strings before that.
        ScratchDir data;
        ScratchDir out;
        const std::vector<RunRecord> runs{Play("payback", options.hours, data.path())};
        // An empty string from `WriteReport` means success; otherwise the returned text appears in
        // the failure message.
        ASSERT_EQ(WriteReport(out.path(), runs, Summarize(runs, options)), "");
        summaries[i] = ReadFile(out.path() / "summary.json");
        events[i] = ReadFile(out.path() / "events.csv");
    }
    // Two missing or empty files would also compare equal, so the summary must first have some
    // content.
    EXPECT_GT(summaries[0].size(), 200u);
    EXPECT_EQ(summaries[0], summaries[1]);
    EXPECT_EQ(events[0], events[1]);
}

TEST_F(SimulationTest, PurchasesPayTheGamesOwnPriceAndNeverMoreThanTheWalletHolds) {
    ScratchDir data;
    const RunRecord run = Play("payback", 0.2, data.path());
    int purchases = 0;
    for (const EventRow& e : run.events) {
        // Every event has to have succeeded, whatever its kind; the price checks below apply to
        // boosts and new shafts.
        ASSERT_TRUE(e.ok) << e.kind << " " << e.target << ": " << e.error;
        if (e.kind != "boost" && e.kind != "build_shaft") continue;
        ++purchases;
        EXPECT_LE(e.price, e.cashBefore) << e.target << " at " << e.clock;
        EXPECT_GE(e.cashAfter, 0.0);
        // What left the wallet is the price the view showed, to the last digit.
        EXPECT_DOUBLE_EQ(e.paid, e.price) << e.target << " at " << e.clock;
    }
    // Without a minimum count the loop could pass by finding no purchase at all.
    EXPECT_GT(purchases, 10);
}

TEST_F(SimulationTest, TheBottleneckIsTheSlowestOfShaftsElevatorAndWarehouse) {
    ScratchDir data;
    const RunRecord run = Play("greedy", 0.2, data.path());
    ASSERT_GT(run.series.size(), 5u);
    for (const SeriesRow& row : run.series) {
        // Before the first shaft there is no chain to compare, so these rows are left out.
        if (row.shafts == 0) continue;
        const double slowest = std::min({row.shaftsSpeed, row.elevatorSpeed, row.warehouseSpeed});
        // Takes the speed of the unit the row names and compares speeds instead of names, so a tie
        // passes either way: with speeds 5, 3 and 3, both the elevator and the warehouse are right
        // answers.
        const double named = row.limit == Bottleneck::Shafts     ? row.shaftsSpeed
                             : row.limit == Bottleneck::Elevator ? row.elevatorSpeed
                                                                 : row.warehouseSpeed;
        EXPECT_DOUBLE_EQ(named, slowest) << "at " << row.clock;
    }
}

TEST_F(SimulationTest, TheOfflineGainIsWhatTheCollectMenuOffersAfterThatTimeAway) {
    ScratchDir data;
    // The save is written before the run starts, with enough cash for the manager, as the run
    // lasts just three minutes of game time (0.05 h).
    vs::test::WriteReturningPlayer(data.path(), 3, [] { PlayerPrefs::SetString(".cash", "45000"); });
    // The payback player buys the manager before anything else while the stage needs taps.
    const RunRecord run = Play("payback", 0.05, data.path());
    ASSERT_FALSE(run.series.empty());
    ASSERT_TRUE(run.series.back().autowork) << "the manager was bought from the 45,000 cash";
    const auto bought = std::find_if(run.events.begin(), run.events.end(),
                                     [](const EventRow& e) { return e.kind == "buy_skill" && e.ok; });
    ASSERT_NE(bought, run.events.end());
    EXPECT_DOUBLE_EQ(bought->paid, bought->price);
    // The stage left in automatic work earns its stored idle rate for every second away.
    const double rate = test::StoredNumber(data.path(), "Country1.idle_cash");
    // An absent key reads as 0. With a zero rate the expected gain and the tolerance below would
    // both be 0, and gains of nothing would pass.
    ASSERT_GT(rate, 0.0);
    ASSERT_EQ(run.away.size(), 3u);
    for (const AwayGain& gain : run.away) {
        // The tolerance is two seconds' worth of income. At a rate of 10, two hours away should
        // give 72,000, give or take 20.
        EXPECT_NEAR(gain.offline, rate * gain.hours * 3600.0, rate * 2.0) << gain.hours << " h";
    }
}

TEST_F(SimulationTest, AnInterruptedRunKeepsWhatItHasAndSaysSo) {
    ScratchDir data;
    // The run holds a pointer to this flag and the progress callback a reference, so it is
    // declared before both and outlives the call.
    std::atomic<bool> interrupted{false};
    std::string error;
    auto strategy = MakeStrategy("greedy", StrategySettings{}, error);
    SimulationSetup setup;
    setup.hours = 5.0;
    setup.dataDir = data.path();
    setup.interrupted = &interrupted;
    // Raises the flag from inside the run once more than 0.05 h (180 s) are done, far short of the
    // five hours asked for.
    setup.progress = [&interrupted](const Progress& p) {
        if (p.hoursDone > 0.05) interrupted = true;
    };
    const RunRecord run = RunSimulation(*strategy, setup);
    EXPECT_FALSE(run.complete);
    ASSERT_FALSE(run.series.empty());
    // The run may take a while to notice the flag, but its last row must lie before 720 s.
    EXPECT_LT(run.series.back().clock, 0.2 * 3600.0);
    SimulateOptions options;
    EXPECT_FALSE(Summarize({run}, options)["complete"].get<bool>());
}

}  // namespace
}  // namespace vs::sim
