/*
 * Opens an SDL window with a renderer, then runs the frame loop that ties SDL events, engine
 * frames, drawing, screenshots and pacing together. Open has to succeed before Run, which uses the
 * renderer without testing it. A pass of the loop drains the events through HandleEvent, advances
 * the engine, calls the drawer, serves screenshots, presents and waits out the rest of the frame
 * time. HandleEvent keeps the paused and focused flags in Impl, and Run reads them to sleep or
 * slow down. The result of a scheduled screenshot comes back through two atomics, since its
 * callback may run on another thread.
 */
#include "platform/window/Window.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/QuitSignals.h"
#include "platform/log/Log.h"
#include "platform/window/FrameLog.h"
#include "platform/window/RendererChoice.h"
#include "platform/window/ScreenCapture.h"

namespace vs {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string title;
    int width = 0;
    int height = 0;
    bool software = false;
    bool paused = false;
    bool focused = true;
    bool fullscreen = false;
    // Start of the time reported with the first frame; it is taken when the Window object is made,
    // so the time spent in Open counts too.
    std::chrono::steady_clock::time_point created = std::chrono::steady_clock::now();
    bool firstFramePresented = false;

    ScreenCapture capture;
    FrameLog frameLog;  // off unless VOLTSTACK_FRAME_LOG is set
    // An empty path means that no screenshot is waiting. One request is held at a time; Run serves
    // it and clears the path.
    std::filesystem::path pendingShot;
    ScreenCapture::Done pendingDone;
    std::filesystem::path scheduledShot;
    // Seconds after the start of Run; negative means nothing is scheduled.
    double scheduledAfter = -1.0;
    bool quitWhenSaved = false;
    // Both are written by the capture callback and read by the loop. scheduledSaved means the
    // attempt is over, whether or not it worked; scheduledFailed tells which.
    std::atomic<bool> scheduledSaved{false};
    std::atomic<bool> scheduledFailed{false};
    std::filesystem::path shotFolder = ".";

    // Captures are flushed while the members their callback writes to still exist. The renderer
    // goes before the window it draws to, and the video system last.
    ~Impl() {
        capture.Flush();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

Window::Window() : m_Impl(std::make_unique<Impl>()) {}
Window::~Window() = default;

// Tests the environment without connecting to a display. A variable that is set but empty counts
// as not set.
bool Window::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without pulling in the GL headers

/// The GL_RENDERER text of the context the renderer just made current, or "".
std::string CurrentGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Keeps the X input method from reading its table of compose sequences while the
/// video system starts. The game reads no typed text, only keys, so the table (half a
/// megabyte parsed a character at a time, some 20 ms of a start before the first
/// frame) serves nothing. A table the player chose is kept; processes the game starts
/// later (a browser for an address) see the environment as it was.
class NoComposeTable {
public:
    // Remembers whether the variable was absent, so that the destructor removes just what was
    // added here. A variable set to an empty text also counts as the player's choice and stays.
    NoComposeTable() : m_Set(std::getenv("XCOMPOSEFILE") == nullptr) {
        if (m_Set) setenv("XCOMPOSEFILE", "/dev/null", 0);
    }
    ~NoComposeTable() {
        if (m_Set) unsetenv("XCOMPOSEFILE");
    }
    NoComposeTable(const NoComposeTable&) = delete;
    NoComposeTable& operator=(const NoComposeTable&) = delete;

private:
    bool m_Set;
};

}  // namespace

// Takes title and size from Impl rather than from parameters, because Open may call it a second
// time after it has thrown the first window away.
bool Window::CreateSdlWindow() {
    m_Impl->window = SDL_CreateWindow(m_Impl->title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      m_Impl->width, m_Impl->height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Impl->window) {
        log::Error("WINDOW", "SDL could not open a window: {}", SDL_GetError());
        return false;
    }
    // In window units, not pixels; 270 by 480 keeps the 9:16 portrait shape.
    SDL_SetWindowMinimumSize(m_Impl->window, 270, 480);
    return true;
}

bool Window::CreateSoftwareRenderer() {
    // Present through the video system's own framebuffer (shared memory on X11):
    // letting SDL upload the frame through GL again would cost more CPU than
    // drawing it. Where there is no such framebuffer (Wayland), SDL's own choice.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    m_Impl->renderer = SDL_CreateRenderer(m_Impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_Impl->renderer) {
        // The hint must be reset before the second try, or SDL would be held to the same
        // framebuffer path that has just failed.
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        m_Impl->renderer = SDL_CreateRenderer(m_Impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    return m_Impl->renderer != nullptr;
}

// Returns nothing: the caller learns the outcome from m_Impl->renderer, which stays null when both
// attempts fail.
void Window::CreateSoftwareRendererOrGl() {
    if (CreateSoftwareRenderer()) return;
    log::Warning("WINDOW", "The software renderer cannot start ({}); trying GL", SDL_GetError());
    CreateAcceleratedRenderer();
}

// Asks for vsync, so presenting may block until the display refreshes; the delay at the end of the
// loop in Run then has little or nothing left to wait for.
bool Window::CreateAcceleratedRenderer() {
    m_Impl->renderer = SDL_CreateRenderer(m_Impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return m_Impl->renderer != nullptr;
}

bool Window::Open(const std::string& title, int width, int height) {
    // Lives until Open returns, so the variable is in place both for the start of the video system
    // and for the creation of the windows.
    const NoComposeTable noCompose;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::Error("WINDOW", "SDL could not start video: {}", SDL_GetError());
        return false;
    }
    // A touch screen sends finger events; the mouse stays the mouse (no doubled taps).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    m_Impl->title = title;
    m_Impl->width = width;
    m_Impl->height = height;
    if (!CreateSdlWindow()) return false;

    const char* requested = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // An empty hint counts as no request. The device search in the next call is skipped when a
    // driver was named, since the request decides by itself.
    const bool driverRequested = requested != nullptr && *requested != '\0';
    switch (ChooseRendererPlan(driverRequested, !driverRequested && RenderDeviceFound())) {
        case RendererPlan::AsRequested:
            // With index -1 SDL picks the driver, and it honours the hint that was just read. If
            // that driver fails, the software attempt further down still follows.
            m_Impl->renderer = SDL_CreateRenderer(m_Impl->window, -1, SDL_RENDERER_PRESENTVSYNC);
            break;
        case RendererPlan::Software:
            log::Info("WINDOW", "No graphics device under /dev/dri: drawing in software");
            CreateSoftwareRendererOrGl();
            break;
        case RendererPlan::Accelerated: {
            CreateAcceleratedRenderer();
            // The name test is a prefix test, so it matches "opengl" as well as "opengles2". Other
            // drivers have no GL context to ask and are kept as they are.
            SDL_RendererInfo info;
            if (m_Impl->renderer && SDL_GetRendererInfo(m_Impl->renderer, &info) == 0 &&
                std::string_view(info.name).rfind("opengl", 0) == 0) {
                const std::string glRenderer = CurrentGlRenderer();
                if (IsSoftwareRasterizer(glRenderer)) {
                    // A fresh window without GL, so that the driver can be let go.
                    log::Info("WINDOW", "GL runs on the CPU here ({}): drawing in software", glRenderer);
                    SDL_DestroyRenderer(m_Impl->renderer);
                    // Both pointers are cleared as their objects go: if the new window cannot be
                    // made, Open returns here and ~Impl must not destroy them twice.
                    m_Impl->renderer = nullptr;
                    SDL_DestroyWindow(m_Impl->window);
                    m_Impl->window = nullptr;
                    if (!CreateSdlWindow()) return false;
                    CreateSoftwareRendererOrGl();
                }
            }
            break;
        }
    }
    // Last resort for whichever plan was followed. A renderer that is still null after this ends
    // Open with false.
    if (!m_Impl->renderer) {
        log::Warning("WINDOW", "No renderer has started yet ({}); trying the software one", SDL_GetError());
        CreateSoftwareRenderer();
    }
    if (!m_Impl->renderer) {
        log::Error("WINDOW", "SDL could not create a renderer: {}", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_Impl->renderer, &info) == 0) {
        // Read from the renderer that really started, not from the plan, because the fallbacks
        // above can end with a different kind.
        m_Impl->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        log::Info("WINDOW", "Drawing with the {} renderer", info.name);
    }
    // Makes alpha count in SDL's fill and line drawing; SDL's default overwrites the target
    // instead.
    SDL_SetRenderDrawBlendMode(m_Impl->renderer, SDL_BLENDMODE_BLEND);
    return true;
}

SDL_Renderer* Window::renderer() const { return m_Impl->renderer; }
SDL_Window* Window::sdlWindow() const { return m_Impl->window; }
bool Window::isSoftware() const { return m_Impl->software; }
bool Window::isFullscreen() const { return m_Impl->fullscreen; }

// Gives 0 by 0 while there is no renderer, so callers can take a zero size as "nothing to draw
// on".
void Window::OutputSize(int& width, int& height) const {
    width = height = 0;
    if (m_Impl->renderer) SDL_GetRendererOutputSize(m_Impl->renderer, &width, &height);
}

// The flag changes after SDL has accepted the switch, so a refused one leaves it true to the
// window and the next press tries again. The desktop variant keeps the display's current mode.
void Window::ToggleFullscreen() {
    if (!m_Impl->window) return;
    const bool want = !m_Impl->fullscreen;
    if (SDL_SetWindowFullscreen(m_Impl->window, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Warning("WINDOW", "Cannot switch full screen: {}", SDL_GetError());
        return;
    }
    m_Impl->fullscreen = want;
}

// One slot, last request wins. The replaced request's callback runs right here, on the calling
// thread, and gets its own old path because the slot is overwritten afterwards.
void Window::RequestScreenshot(const std::filesystem::path& file, ScreenCapture::Done done) {
    // A request that replaces an unserved one tells its asker it was not taken.
    if (m_Impl->pendingDone) m_Impl->pendingDone(m_Impl->pendingShot, false);
    m_Impl->pendingShot = file;
    m_Impl->pendingDone = std::move(done);
}

void Window::ScheduleScreenshot(const std::filesystem::path& file, double afterSeconds, bool quitWhenSaved) {
    m_Impl->scheduledShot = file;
    // A negative delay is raised to 0, since a negative value in this field stands for no
    // schedule. Zero is due on the first frame that Run draws.
    m_Impl->scheduledAfter = afterSeconds < 0.0 ? 0.0 : afterSeconds;
    m_Impl->quitWhenSaved = quitWhenSaved;
}

bool Window::scheduledScreenshotFailed() const { return m_Impl->scheduledFailed.load(); }

void Window::SetScreenshotFolder(const std::filesystem::path& folder) { m_Impl->shotFolder = folder; }

namespace {

/// The game's hotkey on `key`, if it is one.
std::optional<HotKey> GameHotKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_m: return HotKey::WorldMap;
        case SDLK_b: return HotKey::BoostUnderPointer;
        // The digit row and the keypad give the same hotkey. Keycodes follow the keyboard layout,
        // so it is the key's character that counts, not its place.
        case SDLK_1:
        case SDLK_KP_1: return HotKey::SwitchOne;
        case SDLK_0:
        case SDLK_KP_0: return HotKey::SwitchTen;
        case SDLK_x: return HotKey::SwitchMax;
        case SDLK_HOME: return HotKey::JumpTop;
        case SDLK_END: return HotKey::JumpBottom;
        default: return std::nullopt;
    }
}

}  // namespace

// The outside handler sees the event first, whatever its type. After that come quitting, keys and
// window state; `running` is only ever cleared here, so an earlier request to stop is kept.
void Window::HandleEvent(const SDL_Event& event, Engine& engine, bool& running) {
    if (m_EventHandler) m_EventHandler(event);
    if (event.type == SDL_QUIT) running = false;
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        switch (event.key.keysym.sym) {
            case SDLK_F11: ToggleFullscreen(); break;
            case SDLK_F12: {
                const std::time_t now = std::time(nullptr);
                char stamp[32];
                std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
                // The stamp ends at seconds, so the milliseconds of SDL's tick count tell apart
                // shots within one second: at tick 48231 the name ends in -231. The picture is
                // taken by Run, in the next frame it draws.
                RequestScreenshot(m_Impl->shotFolder / fmt::format("voltstack-{}-{}.png", stamp, SDL_GetTicks() % 1000));
                break;
            }
            case SDLK_ESCAPE:
            case SDLK_AC_BACK: onBack(); break;
            default: {
                const std::optional<HotKey> key = GameHotKey(event.key.keysym.sym);
                if (!key) break;
                // The pointer in drawable pixels from the bottom left, as touches are.
                int x = 0;
                int y = 0;
                SDL_GetMouseState(&x, &y);
                int windowW = 1;
                int windowH = 1;
                SDL_GetWindowSize(m_Impl->window, &windowW, &windowH);
                int pixelW = windowW;
                int pixelH = windowH;
                OutputSize(pixelW, pixelH);
                // SDL reports the mouse in window units from the top left. In a 540x960 window
                // with 1080x1920 pixels both scales are 2, so (100, 200) becomes (200, 1920 - 400)
                // = (200, 1520). The max guards against division by zero.
                const float sx = static_cast<float>(pixelW) / static_cast<float>(std::max(windowW, 1));
                const float sy = static_cast<float>(pixelH) / static_cast<float>(std::max(windowH, 1));
                onHotKey(*key, Vector2{static_cast<float>(x) * sx, static_cast<float>(pixelH) - static_cast<float>(y) * sy});
                break;
            }
        }
    }
    if (event.type != SDL_WINDOWEVENT) return;
    const auto e = event.window.event;
    // Making the window can report it hidden and shown again before anything was
    // drawn; that is no player leaving the game, so it pauses nothing.
    if (!m_Impl->firstFramePresented && (e == SDL_WINDOWEVENT_HIDDEN || e == SDL_WINDOWEVENT_SHOWN)) return;
    // The flag makes each change count once: minimised followed by hidden pauses a single time,
    // and restored followed by exposed resumes a single time. The engine is told before the
    // onPause subscribers.
    if ((e == SDL_WINDOWEVENT_MINIMIZED || e == SDL_WINDOWEVENT_HIDDEN) && !m_Impl->paused) {
        m_Impl->paused = true;
        engine.SetApplicationPaused(true);
        onPause(true);
    } else if ((e == SDL_WINDOWEVENT_RESTORED || e == SDL_WINDOWEVENT_SHOWN || e == SDL_WINDOWEVENT_EXPOSED) &&
               m_Impl->paused) {
        m_Impl->paused = false;
        engine.SetApplicationPaused(false);
        onPause(false);
    } else if (e == SDL_WINDOWEVENT_FOCUS_GAINED && !m_Impl->focused) {
        // Besides informing the engine, this flag selects the frame rate that Run holds to.
        m_Impl->focused = true;
        engine.SetApplicationFocus(true);
    } else if (e == SDL_WINDOWEVENT_FOCUS_LOST && m_Impl->focused) {
        m_Impl->focused = false;
        engine.SetApplicationFocus(false);
    }
}

// Runs on the calling thread until it ends. `last` is the start of the previous frame and gives
// each frame its time step; `loopStart` stays fixed and times the scheduled screenshot.
void Window::Run(Engine& engine) {
    Uint64 last = SDL_GetPerformanceCounter();
    const Uint64 loopStart = last;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    bool scheduledTaken = false;
    std::string shownScene;  // the scene of the last frames drawn, and how many of them
    int sceneFrames = 0;
    while (running && !engine.hasQuit()) {
        // The wait wakes at least every 250 ms, so the quit checks below still run while no events
        // arrive. An event it returns is handled first, then the rest of the queue.
        SDL_Event event;
        // Paused (minimised or hidden), the process sleeps in the event wait.
        const bool gotEvent = m_Impl->paused ? SDL_WaitEventTimeout(&event, 250) == 1 : SDL_PollEvent(&event) == 1;
        if (gotEvent) {
            do {
                const bool wasPaused = m_Impl->paused;
                HandleEvent(event, engine, running);
                // Restarts the clock on resume. Without this, 30 seconds spent minimised would
                // reach the engine as one frame of 30 seconds.
                if (wasPaused && !m_Impl->paused) last = SDL_GetPerformanceCounter();
            } while (SDL_PollEvent(&event) == 1);
        }
        if (m_Impl->quitWhenSaved && m_Impl->scheduledSaved.load()) running = false;
        if (QuitSignals::Requested()) running = false;  // quit as a closed window does
        // Goes back to the loop condition, which ends the loop if `running` was cleared; while
        // paused, no frame is run and no screenshot taken.
        if (m_Impl->paused || !running) continue;

        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = static_cast<double>(now - last) / frequency;
        last = now;
        engine.Frame(dt);
        const Uint64 drawStart = SDL_GetPerformanceCounter();

        if (m_Drawer) {
            m_Drawer();  // paints every pixel: clearing first would write the window twice
        } else {
            SDL_SetRenderDrawColor(m_Impl->renderer, 0, 0, 0, 255);
            SDL_RenderClear(m_Impl->renderer);
        }
        const Uint64 drawEnd = SDL_GetPerformanceCounter();

        // Measured to the start of this frame. The local flag limits each Run to one scheduled
        // picture.
        if (!scheduledTaken && m_Impl->scheduledAfter >= 0.0 &&
            static_cast<double>(now - loopStart) / frequency >= m_Impl->scheduledAfter) {
            scheduledTaken = true;
            // Captures come after drawing and before the present, because SDL does not promise
            // what the back buffer holds once it has been shown.
            const bool read = m_Impl->capture.Capture(m_Impl->renderer, m_Impl->scheduledShot,
                                                      [this](const std::filesystem::path&, bool ok) {
                                                          // The result is stored before the "finished" flag,
                                                          // so whoever sees scheduledSaved true also reads the
                                                          // right scheduledFailed.
                                                          m_Impl->scheduledFailed = !ok;
                                                          m_Impl->scheduledSaved = true;
                                                      });
            if (!read) {
                m_Impl->scheduledFailed = true;
                m_Impl->scheduledSaved = true;  // nothing to wait for
            }
        }
        if (!m_Impl->pendingShot.empty()) {
            ScreenCapture::Done done = std::move(m_Impl->pendingDone);
            // Emptied by hand, because a moved-from std::function may still hold something, and
            // RequestScreenshot would then call it for a request already served.
            m_Impl->pendingDone = nullptr;
            // `done` is passed without a move so that it can still be called here when Capture
            // returns false.
            if (!m_Impl->capture.Capture(m_Impl->renderer, m_Impl->pendingShot, done) && done) {
                done(m_Impl->pendingShot, false);
            }
            m_Impl->pendingShot.clear();
        }
        SDL_RenderPresent(m_Impl->renderer);
        const std::string& sceneName = engine.ActiveScene().name();
        m_Impl->frameLog.FrameShown(sceneName);
        // Scenes are told apart by name, so loading one with the same name again does not restart
        // the count.
        if (sceneName != shownScene) {
            shownScene = sceneName;
            sceneFrames = 0;
        }
        ++sceneFrames;
        // From here on, hidden and shown events count as real pauses in HandleEvent.
        if (!m_Impl->firstFramePresented) {
            m_Impl->firstFramePresented = true;
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_Impl->created).count();
            const auto since = [frequency](Uint64 a, Uint64 b) { return static_cast<double>(b - a) * 1000.0 / frequency; };
            log::Info("WINDOW", "First frame shown {:.0f} ms after the window was made (frame {:.0f} ms, drawing {:.0f} ms, "
                      "showing {:.0f} ms)", ms, since(now, drawStart), since(drawStart, drawEnd),
                      since(drawEnd, SDL_GetPerformanceCounter()));
        }

        // Without vsync (or unfocused), cap the frame rate.
        if (sceneFrames <= kUnheldSceneFrames) continue;
        // Focused, the target is 16.7 ms: after 10 ms of work the delay is 6.7, cut to 6 whole
        // milliseconds. Unfocused it is 50 ms. A frame that took longer than its target is not
        // delayed.
        const double target = 1.0 / (m_Impl->focused ? kFocusedFps : kUnfocusedFps);
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
    }
    // Flushed before returning, so that a picture captured in the last frames is dealt with before
    // the caller asks scheduledScreenshotFailed.
    m_Impl->capture.Flush();
}

}  // namespace vs
