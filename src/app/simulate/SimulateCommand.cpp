/*
 * Runs the requested strategies one after another, each on a scratch save of its own, and writes
 * one report over all of them. The records gather in a list that is summarized after the last run.
 * An interrupt only sets a shared flag: the simulation gets a pointer to it, the loop tests it
 * after each run, and the report is still written with what was played. Progress and errors go to
 * standard error.
 */
#include "app/simulate/SimulateCommand.h"

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/simulate/Report.h"
#include "app/simulate/Simulation.h"
#include "app/simulate/SimulateOptions.h"
#include "app/simulate/Summary.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace vs::sim {
namespace {

// Shared by the signal handler, the running simulation and the command loop.
std::atomic<bool> g_Interrupted{false};

// Does no more than store the flag, because very little is allowed inside a signal handler; the
// reaction happens in normal code.
extern "C" void OnInterrupt(int /*signal*/) { g_Interrupted.store(true); }

/// The progress line on standard error: rewritten in place on a terminal, one line
/// every tenth of the run otherwise (logs of scripts stay short).
class ProgressLine {
public:
    explicit ProgressLine(bool quiet) : m_Quiet(quiet), m_Terminal(isatty(STDERR_FILENO) == 1) {}

    // Must be called before each run: it restarts the clock behind the speed and lets the first
    // step be printed again.
    void Start() { m_Begin = std::chrono::steady_clock::now(); m_Step = -1; }

    // Estimates from the average speed so far. With 2 of 10 hours done in 4 s, the speed is 7200 /
    // 4 = 1800 times real time and 8 * 3600 / 1800 = 16 s are left. Without measurable progress
    // both figures are 0, which avoids a division by zero.
    void Show(const Progress& progress) {
        if (m_Quiet) return;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Begin).count();
        const double speed = wall > 0.0 ? progress.hoursDone * 3600.0 / wall : 0.0;
        const double left = speed > 0.0 ? (progress.hoursTotal - progress.hoursDone) * 3600.0 / speed : 0.0;
        const int step = static_cast<int>(progress.hoursDone / progress.hoursTotal * 10.0);
        if (!m_Terminal && step == m_Step) return;
        m_Step = step;
        // The line on a terminal has no line break, so the next one can return to its start; the
        // trailing spaces cover the rest of a slightly longer line before it.
        std::fprintf(stderr, "%s%s: %.1f of %.1f game hours, %.0fx real time, about %.0f s left%s",
                     m_Terminal ? "\r" : "", progress.strategy.c_str(), progress.hoursDone, progress.hoursTotal, speed,
                     left, m_Terminal ? "   " : "\n");
        std::fflush(stderr);
    }

    void End(const std::string& strategy, double seconds) {
        if (m_Quiet) return;
        // The long run of spaces wipes what is left of the longer progress line.
        std::fprintf(stderr, "%s%s: done in %.1f s%s\n", m_Terminal ? "\r" : "", strategy.c_str(), seconds,
                     m_Terminal ? "                                        " : "");
    }

private:
    bool m_Quiet;
    bool m_Terminal;
    std::chrono::steady_clock::time_point m_Begin;
    int m_Step = -1;
};

/// A scratch folder for one run's save, removed with its owner.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name) {
        // mkdtemp replaces the six X in place and so needs a writable buffer. When it fails, the
        // path stays empty, which the caller has to test.
        std::string pattern = (std::filesystem::temp_directory_path() / ("voltstack-sim-" + name + "-XXXXXX")).string();
        if (char* made = mkdtemp(pattern.data())) m_Path = made;
    }
    ~ScratchFolder() {
        // The error code keeps remove_all from throwing out of a destructor; a failed removal is
        // ignored.
        std::error_code ec;
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
    }
    // A copy would remove the same folder when it is destroyed, while the other still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

/// A strategy name usable in a folder name.
std::string Plain(const std::string& name) {
    std::string out;
    // Taking the stem drops folders and extension, so players/my bot.json becomes my_bot and no
    // slash reaches the scratch path. isalnum requires the cast for characters with negative
    // values.
    for (char c : std::filesystem::path(name).stem().string()) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out.empty() ? "rules" : out;
}

}  // namespace

// Returns 0 on success, 1 for a problem with files, 2 when a strategy cannot be made, 130 after an
// interrupt, or the code the option parser asks for.
int RunSimulateCommand(int argc, char** argv) {
    SimulateOptions options;
    if (auto code = ParseSimulateCommandLine(argc, argv, options)) return *code;
    if (!options.assetsDir.empty()) Resources::SetRoot(options.assetsDir);
    // The game logs every notification and tap; a simulation keeps its log only when asked.
    if (options.verbose) {
        log::Init(options.out / "simulate.log");
    } else {
        log::SetEnabled(false);
    }
    // Cleared before the handler is installed, so an interrupt arriving right afterwards is not
    // lost.
    g_Interrupted.store(false);
    auto previous = std::signal(SIGINT, OnInterrupt);

    std::vector<RunRecord> runs;
    ProgressLine line(options.quiet);
    for (const std::string& name : options.strategies) {
        std::string error;
        auto strategy = MakeStrategy(name, StrategySettings{options.awayHours}, error);
        if (!strategy) {
            std::fprintf(stderr, "voltstack simulate: %s\n", error.c_str());
            return 2;
        }
        // Lives for one turn of the loop, so its folder is gone before the next strategy starts
        // and no run sees the save of another.
        ScratchFolder scratch(Plain(name));
        if (scratch.path().empty()) {
            std::fprintf(stderr, "voltstack simulate: cannot make a scratch folder in %s\n",
                         std::filesystem::temp_directory_path().string().c_str());
            return 1;
        }
        const auto data = scratch.path() / "save";
        std::error_code ec;
        if (!options.dataDir.empty()) {
            // The run works on a copy, and each strategy starts from the same given save.
            std::filesystem::copy(options.dataDir, data, std::filesystem::copy_options::recursive, ec);
            if (ec) {
                std::fprintf(stderr, "voltstack simulate: cannot copy %s: %s\n", options.dataDir.string().c_str(),
                             ec.message().c_str());
                return 1;
            }
        } else {
            std::filesystem::create_directories(data, ec);
        }
        SimulationSetup setup;
        setup.hours = options.hours;
        setup.seed = options.seed;
        setup.dataDir = data;
        setup.progress = [&line](const Progress& p) { line.Show(p); };
        setup.interrupted = &g_Interrupted;
        line.Start();
        const auto begin = std::chrono::steady_clock::now();
        runs.push_back(RunSimulation(*strategy, setup));
        line.End(strategy->Name(), std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        // Tested after the record is stored, so the interrupted run is still part of the report.
        if (g_Interrupted.load()) break;
    }
    // From here on an interrupt is handled as it was before the command, also while the report is
    // written.
    std::signal(SIGINT, previous);

    const auto summary = Summarize(runs, options);
    if (const std::string problem = WriteReport(options.out, runs, summary); !problem.empty()) {
        std::fprintf(stderr, "voltstack simulate: %s\n", problem.c_str());
        return 1;
    }
    std::fprintf(stderr, "voltstack simulate: report in %s (report.html)%s\n", options.out.string().c_str(),
                 g_Interrupted.load() ? ", incomplete: interrupted" : "");
    // 130 is the shell's usual code for a program ended by SIGINT: 128 + 2.
    return g_Interrupted.load() ? 130 : 0;
}

}  // namespace vs::sim
