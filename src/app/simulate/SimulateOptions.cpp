/*
 * Turns the command line into a checked SimulateOptions before any game session starts. CLI11
 * writes each value straight into the caller's struct, except the strategies, which arrive as one
 * text and are split afterwards. The checks then run in order and the first failure ends parsing
 * with its reason. Making and probing the report folder comes last, so arguments refused earlier
 * leave no new folder behind.
 */
#include "app/simulate/SimulateOptions.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/simulate/Strategy.h"

namespace vs::sim {
namespace {

// Empty pieces are dropped but spaces are kept: "greedy,,idle," gives two names, while "greedy,
// idle" gives "greedy" and " idle", which MakeStrategy does not know.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ',')) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

int Refuse(const std::string& reason) {
    std::fprintf(stderr, "voltstack simulate: %s\n", reason.c_str());
    return 2;
}

/// Whether files can be made in `folder` (made if missing); the reason when not.
std::string CheckWritable(const std::filesystem::path& folder) {
    // The error_code overloads report failure as a value instead of throwing; a folder that
    // already exists is not an error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot make the report folder " + folder.string() + ": " + ec.message();
    const auto probe = folder / ".voltstack-write-check";
    {
        // The inner block closes the probe before it is removed, since Windows does not delete a
        // file that is still open this way.
        std::ofstream file(probe);
        if (!file || !(file << "ok")) return "cannot write in the report folder " + folder.string();
    }
    std::filesystem::remove(probe, ec);
    return {};
}

}  // namespace

std::optional<int> ParseSimulateCommandLine(int argc, char** argv, SimulateOptions& options) {
    CLI::App app{"Plays the real game headless on the virtual clock with one or more strategies and writes a "
                 "report of its economy (events.csv, series.csv, summary.json, report.html and PNG plots).",
                 "voltstack simulate"};
    // This default, not the one in SimulateOptions, applies without --strategy, because the list
    // is overwritten after parsing.
    std::string strategies = "greedy";
    app.add_option("--hours", options.hours, "Device hours each strategy plays (game time plus time away)")
        ->capture_default_str();
    app.add_option("--strategy", strategies,
                   "Strategies, comma separated: greedy, payback, idle, or a JSON rules file (name.json)")
        ->capture_default_str();
    app.add_option("--seed", options.seed, "Seed of the game's random generator")->capture_default_str();
    app.add_option("--away", options.awayHours, "Hours the idle strategy stays away between visits")
        ->capture_default_str();
    app.add_option("--out", options.out, "Folder the report is written to")->capture_default_str();
    app.add_option("--data-dir", options.dataDir,
                   "Start from this save instead of a fresh game (it is copied; the original is never changed)");
    app.add_option("--assets", options.assetsDir, "Folder of the packaged assets");
    app.add_flag("--quiet", options.quiet, "No progress line");
    app.add_flag("--verbose", options.verbose, "The game's log on standard error and in simulate.log in the report folder");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it must be caught first; otherwise --help would
        // end as a refusal with code 2.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return Refuse(e.what());
    }
    // Written as a negated comparison so that NaN is refused too; exactly 2160 hours passes.
    if (!(options.hours > 0.0) || options.hours > kMostHours) {
        return Refuse("--hours must be above 0 and at most " + std::to_string(static_cast<int>(kMostHours)) +
                      " (90 days)");
    }
    if (!(options.awayHours > 0.0) || options.awayHours > 24.0 * 30.0) {
        return Refuse("--away must be above 0 and at most 720 hours");
    }
    options.strategies = SplitList(strategies);
    if (options.strategies.empty()) return Refuse("--strategy names no strategy");
    for (std::size_t i = 0; i < options.strategies.size(); ++i) {
        const std::string& name = options.strategies[i];
        // Compares with the earlier names only: "greedy,idle,greedy" is refused at the third.
        for (std::size_t j = 0; j < i; ++j) {
            if (options.strategies[j] == name) return Refuse("--strategy names " + name + " twice");
        }
        std::string error;
        // The strategy built here is thrown away; building it shows a wrong name or rules file
        // before anything is played.
        if (!MakeStrategy(name, StrategySettings{options.awayHours}, error)) return Refuse(error);
    }
    if (!options.dataDir.empty() && !std::filesystem::is_directory(options.dataDir)) {
        return Refuse("the data folder " + options.dataDir.string() + " does not exist");
    }
    if (const std::string problem = CheckWritable(options.out); !problem.empty()) return Refuse(problem);
    return std::nullopt;
}

}  // namespace vs::sim
