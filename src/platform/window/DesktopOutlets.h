#pragma once
// The window's ways out of the game: the SDL opener for addresses and files
// (SDL starts the desktop's opener with the address as its one argument, never
// through a shell) and the grabber that saves the window's next frame as PNG.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/services/ScreenGrabber.h"
#include "platform/services/SystemOpener.h"

namespace vs {

class Window;

class SdlSystemOpener final : public ISystemOpener {
public:
    /// Opens `address` with SDL_OpenURL; false (logged) when the desktop could not.
    bool Open(std::string_view address) override;
};

class WindowScreenGrabber final : public IScreenGrabber {
public:
    /// Saves the frames of `window`, which must outlive the grabber's installation.
    explicit WindowScreenGrabber(Window& window);

    bool Begin(const std::filesystem::path& file) override;
    [[nodiscard]] Progress State() const override { return m_Progress->load(); }

private:
    Window& m_Window;
    // Shared with the writing thread's callback, which may run after the grabber is gone.
    std::shared_ptr<std::atomic<Progress>> m_Progress = std::make_shared<std::atomic<Progress>>(Progress::Idle);
};

}  // namespace vs
