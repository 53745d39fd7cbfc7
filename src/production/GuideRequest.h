#pragma once
// How a production unit asks the tutorial overlay to highlight it. The overlay
// fills the slot when it wakes; an empty slot falls back to the game's generic
// guide hook (message and follow-up button only).

#include <functional>
#include <string_view>

namespace vs {

class Button;
class GameObject;

struct GuideRequest {
    /// Highlights `target` with the message `msgKey`, pressing `button` (may be
    /// null) when the copy is pressed. Returns whether the step was shown.
    using ShowFn = std::function<bool(GameObject& target, std::string_view msgKey, Button* button)>;
    static inline ShowFn show;

    /// Forwards to `show`, else to the game's guide hook; false when neither is set.
    static bool Show(GameObject& target, std::string_view msgKey, Button* button);
};

}  // namespace vs
