/*
 * Passes addresses to SDL's opener and frame captures to the window, whose callback leaves its
 * result in an atomic for State().
 */
#include "platform/window/DesktopOutlets.h"

#include <SDL.h>

#include <string>

#include "platform/log/Log.h"
#include "platform/window/Window.h"

namespace vs {

bool SdlSystemOpener::Open(std::string_view address) {
    const std::string url(address);
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::Warning("OPEN", "the desktop could not open {}: {}", url, SDL_GetError());
        return false;
    }
    log::Info("OPEN", "opened {}", url);
    return true;
}

WindowScreenGrabber::WindowScreenGrabber(Window& window) : m_Window(window) {}

bool WindowScreenGrabber::Begin(const std::filesystem::path& file) {
    // Set before the request, so that even a callback run at once could not have its result
    // overwritten by Writing.
    m_Progress->store(Progress::Writing);
    std::shared_ptr<std::atomic<Progress>> progress = m_Progress;
    m_Window.RequestScreenshot(file, [progress](const std::filesystem::path&, bool ok) {
        progress->store(ok ? Progress::Written : Progress::Failed);
    });
    return true;
}

}  // namespace vs
