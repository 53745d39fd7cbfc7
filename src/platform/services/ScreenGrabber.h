#pragma once
// Saving what the screen shows to a PNG file, for sharing. The window installs
// its grabber; a run without a screen keeps the stand-in, which has nothing to
// save and says so.

#include <filesystem>

namespace vs {

class IScreenGrabber {
public:
    /// Where a grab stands.
    enum class Progress { Idle, Writing, Written, Failed };
    virtual ~IScreenGrabber() = default;
    /// Starts saving the frame being drawn to `file` (replacing it); false when
    /// there is no screen to save.
    virtual bool Begin(const std::filesystem::path& file) = 0;
    /// The state of the last grab begun (polled from the frame loop).
    [[nodiscard]] virtual Progress State() const = 0;
};

}  // namespace vs
