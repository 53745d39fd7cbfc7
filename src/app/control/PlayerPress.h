#pragma once
// What the control commands share to act as a player does: pressing a control
// only when a finger could, and catching the alert a press raised (an alert is
// how the game says why a press did nothing).

#include <optional>
#include <string>
#include <string_view>

#include "app/control/ControlProtocol.h"
#include "platform/engine/Event.h"

namespace vs {
class Button;
}

namespace vs::control {

/// Presses `button` as a finger would: empty when it was pressed, else why a player
/// could not ("there is no <what>", "the <what> is not shown", "... cannot be pressed now").
std::string Press(Button* button, std::string_view what);

/// The last alert the running game manager shows while this lives.
class AlertCatch {
public:
    /// Starts listening (catches nothing when no main scene runs).
    AlertCatch();
    /// The last alert's text, or null when none was shown.
    [[nodiscard]] Json Value() const;

private:
    Subscription m_Subscription;
    std::optional<std::string> m_Text;
};

}  // namespace vs::control
