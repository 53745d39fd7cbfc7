#pragma once
// The clock the game's rules trust (one a player cannot move by changing the
// device's time). The run owner installs UnbiasedTime (core/clock/) for the
// whole run; without it (tests that build no run) the default answers with the
// device's local time.

#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

namespace vs {

struct ITrustedClock {
    virtual ~ITrustedClock() = default;
    /// The trusted now.
    [[nodiscard]] virtual DateTime Now() const { return Clock::LocalNow(); }
};

}  // namespace vs
