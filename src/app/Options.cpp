/*
 * Turns argv into an Options value and works out two settings that are more than a copy of one
 * option. ParseCommandLine binds the options straight to the fields of the caller's Options, so a
 * field whose option is absent keeps the value it came with. Bad values are turned away while
 * parsing, before the caller acts on them. TimeServerFor and ResolveDataDir read the filled
 * Options and change nothing in it, so they belong after a parse that returned nothing.
 */
#include "app/Options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "BuildInfo.h"
#include "platform/time/DateTime.h"

namespace vs {

// An engaged result can hold 0, as after --help, so a caller has to test whether there is a value
// and not whether the value is zero.
std::optional<int> ParseCommandLine(int argc, char** argv, Options& options) {
    CLI::App app{"Voltstack: an idle game of energy, elevators and cash.", "voltstack"};
    app.set_version_flag("--version", std::string("voltstack ") + VOLTSTACK_VERSION_STRING);
    app.add_flag("--headless", options.headless, "Run without a window or sound");
    app.add_flag("--control", options.control,
                 "With --headless: read one JSON request per line on standard input (see docs/control.md)");
    // Both ends of the range are accepted: 0 and 30 * 86400 = 2592000 pass, while 2592001 ends the
    // parse with an error.
    app.add_option("--seconds", options.seconds,
                   "With --headless: game seconds to run on the virtual clock (at most 30 days, 2592000), then quit")
        ->check(CLI::Range(0.0, kMaxHeadlessSeconds));
    app.add_option("--data-dir", options.dataDir, "Folder for the save, the log and the cache");
    app.add_option("--assets", options.assetsDir, "Folder of the packaged assets");
    // The field is an optional, so `--seed 0` stays distinct from no seed given.
    app.add_option("--seed", options.seed, "Seed of the random generator, for repeatable runs");
    app.add_option("--lang", options.lang, "Interface language for this run")
        ->check(CLI::IsMember({"en", "zh", "ja"}));
    // The validator only tests that the text parses; the field keeps the text itself, to be parsed
    // again by whoever uses it. In CLI11 an empty string from a validator means the value is
    // accepted, and other text is the error shown.
    app.add_option("--start-time", options.startTime,
                   "With --headless: start the virtual device clock at \"MM/DD/YYYY HH:MM:SS\"")
        ->check([](const std::string& text) {
            return DateTime::Parse(text) ? std::string() : std::string("expected MM/DD/YYYY HH:MM:SS");
        });
    app.add_option("--screenshot", options.screenshot, "Save a PNG of the window to this file");
    app.add_option("--after", options.screenshotAfter, "Seconds before the screenshot is taken")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--skip-title", options.skipTitle,
                 "Go on from the title screen without a press (for benchmarks and scripts)");
    app.add_flag("--autowork", options.autowork,
                 "The stage's land works by itself, as if its skill were learned (for scripts and pictures)");
    app.add_flag("--no-guide", options.noGuide,
                 "Leave the tutorial overlay out: no step shows or holds presses back; the guided mode of a "
                 "stage still holds its rules (for scripts that play fresh stages by their own taps)");
    app.add_option("--time-server", options.timeServer,
                   std::string("Daytime server (host or host:port, TCP port 13 by default) that the trusted clock "
                               "asks for the true time; default: ") +
                       kDefaultTimeServer + " in the window, none with --headless (give one to ask it there too)");
    // Giving this together with --time-server is not a parse error; TimeServerFor decides which
    // one wins.
    app.add_flag("--no-time-server", options.noTimeServer,
                 "Ask no time server: the trusted clock keeps to the time since boot and the device clock");
    app.add_option("--open-menu", options.openMenu,
                   "Open a menu a moment after the stage shows: shop, store or stars (for scripts and pictures)")
        ->check(CLI::IsMember({"shop", "store", "stars"}));
    app.add_option("--store-outcome", options.storeOutcome,
                   "How the test store ends every purchase: success (default), declined or cancelled")
        ->check(CLI::IsMember({"success", "declined", "cancelled"}));
    app.add_option("--ad-fill", options.adFillRate,
                   "Chance (0 to 1) that a simulated video network fills a request; default: the SDK settings file")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--ad-seed", options.adSeed, "Seed of the simulated video networks' fill draws");
    app.add_flag("--dev", options.devBuild, "Development-build rules for the save format");
    app.add_flag("--quiet", options.noLog, "Switch the log off");
    CLI::App* save = app.add_subcommand("save", "List, restore, export or import the save (see README)");
    // `voltstack save` alone is an error. One action per call also lets export and import share
    // the field save.file.
    save->require_subcommand(1);
    save->fallthrough();  // --data-dir may come after the subcommand
    save->add_subcommand("list", "List the backups of the save, newest first")
        ->fallthrough()
        ->callback([&options] { options.save.action = "list"; });
    CLI::App* restore = save->add_subcommand("restore", "Put backup N of the list in place of the save");
    restore->add_option("N", options.save.backup, "The backup's number in `save list`")
        ->required()
        ->check(CLI::PositiveNumber);
    // An option that restore does not know climbs one level at a time, to save and then to app, so
    // both levels need fallthrough for `save restore 2 --data-dir D` to work.
    restore->fallthrough();
    // The callbacks run inside app.parse, while the reference to options is still valid. Without a
    // save subcommand none runs and action stays empty, which means play.
    restore->callback([&options] { options.save.action = "restore"; });
    CLI::App* exportCommand = save->add_subcommand("export", "Write every key of the save to a text file");
    exportCommand->add_option("FILE", options.save.file, "The text file to write")->required();
    exportCommand->fallthrough();
    exportCommand->callback([&options] { options.save.action = "export"; });
    CLI::App* importCommand = save->add_subcommand("import", "Replace the save with an exported text file");
    importCommand->add_option("FILE", options.save.file, "The text file to read")->required();
    importCommand->fallthrough();
    importCommand->callback([&options] { options.save.action = "import"; });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help and --version as exceptions too. exit prints the matching text and
        // gives 0 for those two and a nonzero code for real errors.
        return app.exit(e);
    }
    // Done after the parse, so the order of the flags on the command line does not matter.
    if (options.control && !options.headless) {
        options.headless = true;  // the control interface has no window
    }
    return std::nullopt;
}

std::string TimeServerFor(const Options& options, bool windowed) {
    // Tested first, so it beats a server named with --time-server.
    if (options.noTimeServer) return {};
    if (!options.timeServer.empty()) return options.timeServer;
    return windowed ? std::string(kDefaultTimeServer) : std::string();
}

std::filesystem::path ResolveDataDir(const Options& options) {
    // An explicit folder is used as it is, with no "voltstack" added below it.
    if (!options.dataDir.empty()) return options.dataDir;
    // A variable that is set but empty counts as unset; otherwise the result would be a path
    // relative to the current folder. With XDG_DATA_HOME=/d the result is /d/voltstack.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "voltstack";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "voltstack";
    }
    // Last resort when neither variable helps: the result then depends on where the program was
    // started.
    return std::filesystem::current_path() / "voltstack-data";
}

}  // namespace vs
