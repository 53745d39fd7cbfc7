#include "platform/window/Window.h"

#include <cstdlib>

#include <SDL.h>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace vs {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool paused = false;

    ~Impl() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

Window::Window() : m_Impl(std::make_unique<Impl>()) {}
Window::~Window() = default;

bool Window::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

bool Window::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::Error("WINDOW", "SDL could not start video: {}", SDL_GetError());
        return false;
    }
    m_Impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Impl->window) {
        log::Error("WINDOW", "SDL could not open a window: {}", SDL_GetError());
        return false;
    }
    m_Impl->renderer = SDL_CreateRenderer(m_Impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m_Impl->renderer) {
        log::Warning("WINDOW", "No accelerated renderer ({}), using the software one", SDL_GetError());
        m_Impl->renderer = SDL_CreateRenderer(m_Impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_Impl->renderer) {
        log::Error("WINDOW", "SDL could not create a renderer: {}", SDL_GetError());
        return false;
    }
    return true;
}

void Window::Run(Engine& engine) {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    while (running && !engine.hasQuit()) {
        SDL_Event event;
        // Paused (minimised or hidden), the process sleeps in the event wait.
        const bool gotEvent = m_Impl->paused ? SDL_WaitEventTimeout(&event, 250) == 1 : SDL_PollEvent(&event) == 1;
        if (gotEvent) {
            do {
                if (event.type == SDL_QUIT) running = false;
                if (event.type == SDL_WINDOWEVENT) {
                    const auto e = event.window.event;
                    if ((e == SDL_WINDOWEVENT_MINIMIZED || e == SDL_WINDOWEVENT_HIDDEN) && !m_Impl->paused) {
                        m_Impl->paused = true;
                        engine.SetApplicationPaused(true);
                    } else if ((e == SDL_WINDOWEVENT_RESTORED || e == SDL_WINDOWEVENT_SHOWN ||
                                e == SDL_WINDOWEVENT_EXPOSED) && m_Impl->paused) {
                        m_Impl->paused = false;
                        engine.SetApplicationPaused(false);
                        last = SDL_GetPerformanceCounter();
                    }
                }
            } while (SDL_PollEvent(&event) == 1);
        }
        if (m_Impl->paused || !running) continue;

        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = static_cast<double>(now - last) / frequency;
        last = now;
        engine.Frame(dt);

        SDL_SetRenderDrawColor(m_Impl->renderer, 120, 190, 235, 255);
        SDL_RenderClear(m_Impl->renderer);
        SDL_RenderPresent(m_Impl->renderer);

        // Without vsync, cap at about 60 frames a second.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
    }
}

}  // namespace vs
