#include "app/WindowRunner.h"

#include "app/GameSetup.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/window/Window.h"

namespace vs {

int RunWindow(const Options& options, const std::filesystem::path& dataDir) {
    if (!Window::DisplayAvailable()) {
        log::Error("APP", "No display found: set DISPLAY, or run without a window: voltstack --headless --seconds 60");
        return 2;
    }
    Window window;
    if (!window.Open("Voltstack", 540, 960)) return 2;
    Engine engine;
    GameSetup game(engine, options, dataDir, /*windowed=*/true);
    game.Start();
    window.Run(engine);
    engine.Quit();
    game.Shutdown();
    return 0;
}

}  // namespace vs
