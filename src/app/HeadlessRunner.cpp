#include "app/HeadlessRunner.h"

#include <unistd.h>

#include <iostream>
#include <string>

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/LineBounds.h"
#include "app/control/LineReader.h"
#include "platform/engine/QuitSignals.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace vs {
namespace {

/// The exit status after a run has ended: 1 when its last save failed, so that a
/// script never takes a lost session for a finished one.
int ExitStatusAfterRun() {
    const auto problem = PlayerPrefs::LastSaveProblem();
    if (!problem) return 0;
    std::cerr << "voltstack: progress was not saved (" << Describe(*problem) << ")\n";
    return 1;
}

int RunTimed(HeadlessSession& session, double seconds) {
    session.StartRun();
    session.Advance(seconds);
    session.EndRun();
    log::Info("APP", "headless run of {} game seconds done", seconds);
    return ExitStatusAfterRun();
}

int RunControlled(HeadlessSession& session) {
    session.StartRun();
    control::CommandTable table;
    bool stop = false;
    control::RegisterSessionCommands(table, session, stop);
    control::LineReader reader(STDIN_FILENO);
    std::string line;
    while (!stop && !QuitSignals::Requested()) {
        const auto result = reader.Next(line);
        if (result == control::LineReader::Result::End || result == control::LineReader::Result::Interrupted) break;
        if (result == control::LineReader::Result::TooLong) {
            std::cout << control::Json{{"ok", false}, {"error", control::LineTooLongError()}}.dump() << '\n'
                      << std::flush;
            continue;
        }
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;  // blank lines
        std::cout << table.HandleLine(line) << '\n' << std::flush;
    }
    if (QuitSignals::Requested()) log::Info("APP", "signal {}: quitting", QuitSignals::Signal());
    // End of input ends the run as a quit does.
    session.EndRun();
    return ExitStatusAfterRun();
}

}  // namespace

int RunHeadless(const Options& options, const std::filesystem::path& dataDir) {
    HeadlessSession session(options, dataDir);
    return options.control ? RunControlled(session) : RunTimed(session, options.seconds);
}

}  // namespace vs
