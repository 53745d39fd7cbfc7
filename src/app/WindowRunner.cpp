#include "app/WindowRunner.h"

#include <cstdlib>
#include <string_view>
#include <thread>

#include "app/GameRun.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/services/Services.h"
#include "platform/window/DesktopOutlets.h"
#include "platform/window/FontLocator.h"
#include "platform/window/RasterCache.h"
#include "platform/window/Window.h"
#include "platform/window/WindowFrontEnd.h"
#include "scenes/GameScenes.h"
#include "scenes/common/Hotkeys.h"
#include "ui/effects/Ambience.h"
#include "ui/localization/DeviceLanguage.h"
#include "ui/localization/LocalizationManager.h"
#include "worldmap/theme/ThemeManager.h"

namespace vs {

int RunWindow(const Options& options, const std::filesystem::path& dataDir) {
    if (!Window::DisplayAvailable()) {
        log::Error("APP", "No display found: set DISPLAY, or run without a window: voltstack --headless --seconds 60");
        return 2;
    }
    Window window;
    if (!window.Open("Voltstack", 540, 960)) return 2;
    // Fontconfig's set-up runs beside the game's own (the store, the scenes' tables)
    // rather than after it; the front end's font search then finds it done. Started
    // once the window is open: the video system sets the environment while it starts.
    std::jthread fontSearch([] { PrepareFontSearch(); });
    window.SetScreenshotFolder(dataDir / "screenshots");
    if (!options.screenshot.empty()) {
        // A picture for scripts: taken after the delay, then the game closes.
        window.ScheduleScreenshot(options.screenshot, options.screenshotAfter, /*quitWhenSaved=*/true);
    }
    // Addresses (the settings' pages and mail, shared pictures) go to the desktop; the
    // picture is the window's.
    SdlSystemOpener opener;
    WindowScreenGrabber grabber(window);
    const SeamToken openerInstalled = Services::Install(opener);
    const SeamToken grabberInstalled = Services::Install(grabber);
    // The interface's ambient motion is for a player's eyes: only a window shows it
    // (VOLTSTACK_AMBIENCE=0 keeps it still, for measuring what it costs).
    const char* ambience = std::getenv("VOLTSTACK_AMBIENCE");
    Ambience::SetEnabled(ambience == nullptr || std::string_view(ambience) != "0");
    Ambience::SetDeviceDraws(!window.isSoftware());
    GameRun game(options, dataDir, /*windowed=*/true);
    Engine& engine = game.engine();
    FrontEndSettings settings;
    settings.assetsRoot = Resources::Root();
    settings.cacheFolder = ResolveCacheDir(options.dataDir);
    settings.language = options.lang.empty() ? DeviceGameLanguage() : options.lang;
    // The other stages' and lands' looks are made when a stage first shows them, so
    // that the preload holds one stage's scenery, not fifteen.
    settings.preloadSprite = [](std::string_view sprite) {
        ThemeManager* theme = ThemeManager::instance.Get();
        return theme == nullptr || theme->PreloadsPicture(sprite);
    };
    // A first start rasterises the title and loading screens' pictures while the game
    // is still being made, rather than on those screens' first frames.
    settings.firstPictures = FirstScreensPictures();
    WindowFrontEnd frontEnd(window, engine, settings);
    // Texts are set in the fonts of the language the game shows.
    frontEnd.SetLanguageSource([] {
        const LocalizationManager* texts = LocalizationManager::instance.Get();
        return texts ? texts->m_Locale : std::string();
    });
    game.Start();
    // Escape (the back action) closes the top menu, or opens the settings; the other
    // hotkeys act on the stage as the player's clicks would.
    Subscription back = window.onBack.Subscribe([] { hotkeys::Handle(HotKey::Back, {}); });
    Subscription keys = window.onHotKey.Subscribe([](HotKey key, Vector2 pointer) { hotkeys::Handle(key, pointer); });
    window.Run(engine);
    game.Quit();
    if (const auto problem = PlayerPrefs::LastSaveProblem()) {
        log::Error("APP", "the game quit with its last save failed ({})", Describe(*problem));
        return 1;
    }
    return window.scheduledScreenshotFailed() ? 1 : 0;
}

}  // namespace vs
