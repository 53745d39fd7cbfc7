#pragma once
// The game window on SDL2: a resizable portrait window, the frame loop with a
// 60 Hz pace (slower while unfocused), and the application lifecycle mapped
// from window events (minimised or hidden: pause; restored: resume; closed:
// quit). F11 toggles full screen, F12 saves a screenshot, Escape is "back";
// M, B, 1, 0 and X are the game's hotkeys (onHotKey).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/input/HotKey.h"
#include "platform/math/Vector.h"
#include "platform/window/ScreenCapture.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace vs {

class Engine;

class Window {
public:
    /// Frames a second while focused, and while another window has the focus.
    static constexpr double kFocusedFps = 60.0;
    static constexpr double kUnfocusedFps = 20.0;
    /// The first frames of each scene are not held back to the frame rate: the
    /// start-up and loading scenes last a frame or two each, and waiting out the rest
    /// of each one's 1/60 s only delays the game's first picture.
    static constexpr int kUnheldSceneFrames = 2;

    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// True when a display can be reached (DISPLAY or WAYLAND_DISPLAY is set).
    [[nodiscard]] static bool DisplayAvailable();

    /// Opens the window; false (with a log line) when SDL cannot. Draws with the
    /// renderer SDL_RENDER_DRIVER names; otherwise with the accelerated one where
    /// a graphics device renders, and with the software one where there is none
    /// or GL turns out to run on the CPU (or the accelerated one cannot start).
    bool Open(const std::string& title, int width, int height);
    /// Runs frames until the window is closed or the engine quits.
    void Run(Engine& engine);

    /// Draws one frame's picture; called after the engine's frame, before the picture
    /// is shown. It paints every pixel (the window is not cleared for it: what the last
    /// frame left is there) and must not change game state. Without one the window is black.
    void SetDrawer(std::function<void()> drawer) { m_Drawer = std::move(drawer); }
    /// Sees every SDL event before the window's own handling (input goes here).
    void SetEventHandler(std::function<void(const SDL_Event&)> handler) { m_EventHandler = std::move(handler); }

    /// Escape (or the back key of a phone): the menus close their top page.
    Event<> onBack;
    /// A game hotkey was pressed (M, B, 1, 0, X; not repeated while held), with the
    /// mouse position in window pixels, origin bottom-left.
    Event<HotKey, Vector2> onHotKey;
    /// The application was paused (true) or resumed (false) by the window.
    Event<bool> onPause;

    void ToggleFullscreen();
    [[nodiscard]] bool isFullscreen() const;

    /// Saves the next frame's picture to `file` (PNG, written off the frame); `done`, if
    /// given, is called once with the result, on the writing thread.
    void RequestScreenshot(const std::filesystem::path& file, ScreenCapture::Done done = {});
    /// Saves a picture `afterSeconds` of wall time after the loop starts; when
    /// `quitWhenSaved`, the window closes once the file is written.
    void ScheduleScreenshot(const std::filesystem::path& file, double afterSeconds, bool quitWhenSaved);
    /// True when the scheduled picture could not be taken or written.
    [[nodiscard]] bool scheduledScreenshotFailed() const;
    /// Where F12 saves its pictures (default: the current folder).
    void SetScreenshotFolder(const std::filesystem::path& folder);

    /// The drawable size in pixels.
    void OutputSize(int& width, int& height) const;
    [[nodiscard]] SDL_Renderer* renderer() const;
    [[nodiscard]] SDL_Window* sdlWindow() const;
    /// True when the software renderer is in use.
    [[nodiscard]] bool isSoftware() const;

private:
    struct Impl;
    void HandleEvent(const SDL_Event& event, Engine& engine, bool& running);
    bool CreateSdlWindow();
    bool CreateSoftwareRenderer();
    bool CreateAcceleratedRenderer();
    /// The software renderer, or GL where it cannot start.
    void CreateSoftwareRendererOrGl();
    std::unique_ptr<Impl> m_Impl;
    std::function<void()> m_Drawer;
    std::function<void(const SDL_Event&)> m_EventHandler;
};

}  // namespace vs
