#pragma once
// The command line of `voltstack simulate`.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vs::sim {

struct SimulateOptions {
    double hours = 24.0;                       ///< device hours each strategy plays
    std::vector<std::string> strategies{"greedy"};  ///< names or rules files
    std::uint32_t seed = 1;
    double awayHours = 8.0;                    ///< the idle strategy's time away
    std::filesystem::path out = "simulation";  ///< the report folder
    std::filesystem::path dataDir;             ///< a save to start from (copied); empty = a fresh game
    std::filesystem::path assetsDir;           ///< packaged assets; empty = beside the executable
    bool quiet = false;                        ///< no progress line
    bool verbose = false;                      ///< the game's log on standard error and in simulate.log
};

/// The longest run a simulation takes: 90 days of device time.
inline constexpr double kMostHours = 24.0 * 90.0;

/// Parses the arguments after "simulate" and checks them: every strategy can be
/// built, the data folder exists, the report folder can be written. Returns the exit
/// code to stop with (0 after --help, 2 for bad arguments, with the reason on
/// standard error), or nothing to run.
[[nodiscard]] std::optional<int> ParseSimulateCommandLine(int argc, char** argv, SimulateOptions& options);

}  // namespace vs::sim
