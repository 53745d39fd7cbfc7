#pragma once
// The game window on SDL2: a resizable portrait window, the frame loop with a
// 60 Hz pace, and the application lifecycle mapped from window events
// (minimised or hidden: pause; restored: resume; closed: quit).

#include <memory>
#include <string>

namespace vs {

class Engine;

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// True when a display can be reached (DISPLAY or WAYLAND_DISPLAY is set).
    [[nodiscard]] static bool DisplayAvailable();

    /// Opens the window; false (with a log line) when SDL cannot.
    bool Open(const std::string& title, int width, int height);
    /// Runs frames until the window is closed or the engine quits.
    void Run(Engine& engine);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace vs
