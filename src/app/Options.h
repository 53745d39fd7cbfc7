#pragma once
// What the command line asks the program to do.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vs {

/// `voltstack save ...`: what to do with the save instead of playing.
struct SaveCommand {
    std::string action;          ///< "list", "restore", "export" or "import"; empty = play
    int backup = 0;              ///< restore: the backup's number in the list (1 = newest)
    std::filesystem::path file;  ///< export, import: the text file
};

struct Options {
    bool headless = false;
    bool control = false;           ///< JSON requests on standard input (headless only)
    double seconds = 0.0;           ///< headless: game seconds to run, 0 = until quit
    std::filesystem::path dataDir;  ///< save, analytics and log; empty = XDG default
    std::filesystem::path assetsDir;  ///< packaged assets; empty = beside the executable
    std::optional<std::uint32_t> seed;
    std::string lang;               ///< language for this run; empty = stored or device
    std::string startTime;          ///< virtual device clock start, "MM/DD/YYYY HH:MM:SS"
    std::filesystem::path screenshot;
    double screenshotAfter = 1.0;
    bool devBuild = false;          ///< development-build rules (also a build option)
    bool noLog = false;
    bool autowork = false;          ///< until skills can be learned: the stage's land works by itself
    bool noGuide = false;           ///< --no-guide: the main scene has no tutorial overlay (scripts)
    bool skipTitle = false;         ///< window: go on from the title screen without a press (benchmarks)
    std::string timeServer;         ///< --time-server: host[:port] of the daytime server; empty = the default
    bool noTimeServer = false;      ///< --no-time-server: the trusted clock asks no server
    SaveCommand save;               ///< `save` subcommand, when given
    std::string openMenu;           ///< --open-menu: shop, store or stars, opened once the stage shows
    std::string storeOutcome = "success";  ///< --store-outcome: how the test store ends purchases
    std::optional<double> adFillRate;  ///< --ad-fill: every simulated video network's fill rate
    std::optional<std::uint32_t> adSeed;  ///< --ad-seed: every simulated video network's seed
};

/// The longest timed headless run, in game seconds (30 days, as one `advance`).
inline constexpr double kMaxHeadlessSeconds = 30.0 * 86400.0;

/// The daytime server a window asks when the command line names none.
inline constexpr const char* kDefaultTimeServer = "time.nist.gov";

/// The server the trusted clock of a run asks, or empty for none: nothing with
/// --no-time-server; else the one --time-server names; else kDefaultTimeServer in a
/// window and none in a headless run (headless runs and tests never touch the network
/// unless asked to, and their clock stays on the virtual time).
[[nodiscard]] std::string TimeServerFor(const Options& options, bool windowed);

/// Parses argv. Returns the exit code to use when the program should stop at once
/// (after --help or --version, or on a bad option); nothing when it should run.
std::optional<int> ParseCommandLine(int argc, char** argv, Options& options);

/// The data folder: --data-dir, else $XDG_DATA_HOME/voltstack, else ~/.local/share/voltstack.
std::filesystem::path ResolveDataDir(const Options& options);

}  // namespace vs
