#pragma once
// The tutorial overlay, which shows one guide step at a time over the game. No
// overlay exists yet; the defaults answer as a game without one: no step is
// showing, and asking for a step shows nothing.

#include <string_view>

namespace vs {

class Button;
class GameObject;

struct ITutorial {
    virtual ~ITutorial() = default;
    /// True while a step holds the screen (pop-ups stay open, no idle offer).
    [[nodiscard]] virtual bool IsGuideShowing() const { return false; }
    /// Shows the step with the message `msgKey` (empty: highlight only) pointing at
    /// `target` (may be null). Returns whether it was shown.
    virtual bool ShowGuide(std::string_view /*msgKey*/, Button* /*target*/) { return false; }
    /// Highlights the scene object `target` with `msgKey`; pressing the highlight
    /// presses `button` (may be null). Default: the step of ShowGuide for `button`,
    /// for an overlay that can only point at buttons.
    virtual bool ShowGuideOn(GameObject& /*target*/, std::string_view msgKey, Button* button) {
        return ShowGuide(msgKey, button);
    }
};

}  // namespace vs
