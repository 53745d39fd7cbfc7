/*
 * Picks one mode for the process and returns its exit status, setting up only what that mode
 * needs. Simulation leaves before options are parsed, and a save command leaves once the data
 * folder exists, before logging starts. Only the game itself, headless or windowed, goes through
 * the whole sequence.
 */
#include "app/App.h"

#include <cstdio>
#include <ctime>
#include <string_view>

#include "BuildInfo.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/SaveCommands.h"
#include "platform/engine/QuitSignals.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "app/WindowRunner.h"
#include "app/simulate/SimulateCommand.h"

namespace vs {

int RunApp(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "simulate") return sim::RunSimulateCommand(argc - 1, argv + 1);
    Options options;
    // Tests for presence, not value, so a code of 0 also ends the process here.
    if (auto code = ParseCommandLine(argc, argv, options)) return *code;
    if (VOLTSTACK_DEV_BUILD) options.devBuild = true;

    const auto dataDir = ResolveDataDir(options);
    // With an error code this call reports failure without throwing, and an existing folder is no
    // error.
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "voltstack: cannot create the data folder %s: %s\n",
                     dataDir.string().c_str(), ec.message().c_str());
        return 1;
    }
    if (!options.save.action.empty()) {
        log::SetEnabled(false);  // the command says what it did on its own
        return RunSaveCommand(options.save, dataDir);
    }
    log::Init(dataDir / "voltstack.log");
    if (options.noLog) log::SetEnabled(false);
    log::Info("APP", "voltstack {} starting, data folder {}", VOLTSTACK_VERSION_STRING, dataDir.string());
    if (!options.assetsDir.empty()) Resources::SetRoot(options.assetsDir);
    // A given seed of 0 is kept; without one, runs started within the same second share a seed.
    Random::InitState(options.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr))));

    // A terminal closed or a service stopped quits as the player would: with a backup.
    QuitSignals::Install();
    if (options.headless) return RunHeadless(options, dataDir);
    return RunWindow(options, dataDir);
}

}  // namespace vs
