#pragma once
// One simulated player: the real game headless on the virtual clock, in this
// process, driven through the control interface's commands by a strategy.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/simulate/RunRecord.h"
#include "app/simulate/Strategy.h"

namespace vs::sim {

/// How far a run is, for the progress line.
struct Progress {
    std::string strategy;
    double hoursDone = 0.0;
    double hoursTotal = 0.0;
};

struct SimulationSetup {
    double hours = 24.0;                ///< device hours to play (game time plus time away)
    std::uint32_t seed = 1;
    std::filesystem::path dataDir;      ///< the run's own data folder (a fresh one or a copy)
    std::string startTime = "01/04/2027 09:00:00";  ///< the virtual device clock at the start
    double tick = 1.0;                  ///< game seconds between two looks of the strategy
    std::function<void(const Progress&)> progress;  ///< called about once a game minute
    const std::atomic<bool>* interrupted = nullptr; ///< stops the run early when it becomes true
};

/// Plays `strategy` for setup.hours and returns what it recorded. The data folder
/// holds the run's store afterwards.
[[nodiscard]] RunRecord RunSimulation(Strategy& strategy, const SimulationSetup& setup);

/// The collect menu's offer after `hours` away from the store in `dataDir` (played
/// last at device time `quitTime`), measured on a copy in `scratch`.
[[nodiscard]] double OfflineGain(const std::filesystem::path& dataDir, const std::string& quitTime, double hours,
                                 std::uint32_t seed, const std::filesystem::path& scratch);

}  // namespace vs::sim
