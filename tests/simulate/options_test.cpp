// The simulator's command line: every bad argument is refused with exit code 2
// before anything runs, and rules files are checked rule by rule.

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "app/simulate/SimulateOptions.h"
#include "app/simulate/Strategy.h"
#include "simulate/SimTestSupport.h"

namespace vs::sim {
namespace {

using test::ScratchDir;

// Builds the argument vector as a process would receive it, with a program name in front because
// parsing starts after `argv[0]`. `args` is taken by value so that the parser gets writable
// characters, and the pointers are collected after the insert, which may move the strings. They
// stay good until the call returns.
std::optional<int> Parse(std::vector<std::string> args, SimulateOptions& options) {
    args.insert(args.begin(), "simulate");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ParseSimulateCommandLine(static_cast<int>(argv.size()), argv.data(), options);
}

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// the path is handed to a reader.
std::filesystem::path WriteRules(const ScratchDir& dir, const std::string& name, const std::string& text) {
    const auto path = dir.path() / name;
    std::ofstream(path) << text;
    return path;
}

// An empty optional means that no exit code was decided and the program may carry on; the parsed
// values are then in `options`. The comma list must keep its order.
TEST(SimulateOptionsTest, GoodArgumentsAreTaken) {
    ScratchDir out;
    SimulateOptions options;
    EXPECT_EQ(Parse({"--hours", "24", "--strategy", "greedy,payback,idle", "--seed", "7", "--away", "2", "--out",
                     out.path().string()},
                    options),
              std::nullopt);
    EXPECT_EQ(options.hours, 24.0);
    EXPECT_EQ(options.strategies, (std::vector<std::string>{"greedy", "payback", "idle"}));
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.awayHours, 2.0);
}

TEST(SimulateOptionsTest, BadArgumentsAreRefusedWithCodeTwo) {
    ScratchDir dir;
    // Three different obstacles: text that does not parse as JSON, valid JSON with an action that
    // does not exist, and a plain file that later stands where a parent folder is needed, so
    // `--out` below it cannot be created.
    const auto notJson = WriteRules(dir, "broken.json", "{ rules: ");
    const auto unknownAction = WriteRules(dir, "fly.json", R"({"rules": [{"do": "fly"}]})");
    const auto fileAsFolder = WriteRules(dir, "plain-file", "x");
    const std::string out = (dir.path() / "out").string();
    const std::vector<std::vector<std::string>> cases = {
        {"--strategy", "lucky"},
        {"--strategy", "greedy,greedy"},
        {"--strategy", ","},
        {"--strategy", notJson.string()},
        {"--strategy", unknownAction.string()},
        {"--strategy", (dir.path() / "missing.json").string()},
        {"--hours", "-1"},
        {"--hours", "0"},
        {"--hours", "1e9"},
        {"--hours", "many"},
        {"--away", "0"},
        {"--data-dir", (dir.path() / "no-such-save").string()},
        {"--out", (fileAsFolder / "report").string()},
        {"--no-such-option"},
    };
    for (const auto& args : cases) {
        // Fresh options for every case, so nothing parsed from one bad line can carry over into
        // the next.
        SimulateOptions options;
        std::vector<std::string> full = args;
        // A case without its own `--out` gets a usable one, which leaves the argument under test
        // as the reason for the refusal.
        if (std::find(full.begin(), full.end(), "--out") == full.end()) {
            full.push_back("--out");
            full.push_back(out);
        }
        // The last case has a single argument, hence the size check before the second one is
        // printed.
        EXPECT_EQ(Parse(full, options), 2) << args.front() << " " << (args.size() > 1 ? args[1] : "");
    }
}

TEST(RulesStrategyTest, EachMistakeIsNamedWithItsRule) {
    ScratchDir dir;
    struct Case {
        const char* text;
        const char* expected;  // a part of the error
    };
    // Rules are counted from 1 in the messages: in the second text the first rule is good and the
    // unknown condition sits in the next, so the error must say "rule 2". Keys outside the rules,
    // such as `tapEvery`, are checked too.
    const Case cases[] = {
        {R"({"rules": []})", "non-empty \"rules\""},
        {R"({"rules": [{"do": "cheapest"}, {"when": {"rich": true}, "do": "cheapest"}]})", "rule 2: the condition \"rich\""},
        {R"({"rules": [{"when": {"shaftsBelow": "five"}, "do": "cheapest"}]})", "rule 1: the condition \"shaftsBelow\""},
        {R"({"rules": [{"do": "boost", "unit": "roof"}]})", "rule 1: \"unit\""},
        {R"({"rules": [{"do": "boost", "unit": "shaft"}]})", "needs an \"index\""},
        {R"({"rules": [{"do": "boost", "levels": 3}]})", "\"levels\" must be 1, 10 or \"max\""},
        {R"({"rules": [{"do": "sleep"}]})", "\"sleep\" needs \"hours\""},
        {R"({"rules": [{"do": "cheapest", "colour": "red"}]})", "unknown key \"colour\""},
        {R"({"tapEvery": 0, "rules": [{"do": "cheapest"}]})", "\"tapEvery\""},
    };
    // The counter gives each text its own file: rules0.json, rules1.json and so on.
    int n = 0;
    for (const Case& c : cases) {
        const auto path = WriteRules(dir, "rules" + std::to_string(n++) + ".json", c.text);
        std::string error;
        EXPECT_EQ(MakeStrategy(path.string(), StrategySettings{}, error), nullptr) << c.text;
        // Looks for a fragment, so the rest of the message can be reworded without touching this
        // test.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
    }
    // One file that uses the accepted forms together: several conditions in one `when`, levels as
    // a number and as "max", a shaft with its index, and a rule with no condition.
    const auto good = WriteRules(dir, "careful.json", R"({"name": "careful", "tapEvery": 2, "rules": [
        {"when": {"automated": false, "bottleneck": "elevator"}, "do": "boost", "unit": "elevator", "levels": 10},
        {"when": {"shaftsBelow": 5}, "do": "build_shaft"},
        {"do": "boost", "unit": "shaft", "index": 1, "levels": "max"},
        {"do": "sleep", "hours": 8},
        {"do": "cheapest"}]})");
    std::string error;
    const auto strategy = MakeStrategy(good.string(), StrategySettings{}, error);
    // Stops here on failure, because the next line dereferences the strategy.
    ASSERT_NE(strategy, nullptr) << error;
    EXPECT_EQ(strategy->Name(), "careful");
}

}  // namespace
}  // namespace vs::sim
