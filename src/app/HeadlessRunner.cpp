#include "app/HeadlessRunner.h"

#include "app/GameSetup.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace vs {

int RunHeadless(const Options& options, const std::filesystem::path& dataDir) {
    DateTime start = SystemClock().LocalNow();
    if (!options.startTime.empty()) {
        if (auto parsed = DateTime::Parse(options.startTime)) start = *parsed;
    }
    VirtualClock clock(start);
    Clock::SetSource(&clock);
    {
        Engine engine;
        GameSetup game(engine, options, dataDir, /*windowed=*/false);
        game.Start();
        constexpr double kFrame = 1.0 / 60.0;
        const auto frames = static_cast<long long>(options.seconds / kFrame + 0.5);
        for (long long i = 0; i < frames && !engine.hasQuit(); ++i) {
            clock.Advance(kFrame);
            engine.Frame(kFrame);
        }
        engine.Quit();
        game.Shutdown();
    }
    Clock::SetSource(nullptr);
    log::Info("APP", "headless run of {} game seconds done", options.seconds);
    return 0;
}

}  // namespace vs
