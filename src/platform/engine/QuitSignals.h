#pragma once
// SIGTERM, SIGINT and SIGHUP as a request to quit: the handler only records the
// signal, and the front ends' loops end through their normal quit, so the game
// backs up as it does when the player closes it. A blocking read interrupted by
// one of them returns (the handlers do not restart system calls).

namespace vs {

class QuitSignals {
public:
    /// Installs the handlers for the whole process (once; later calls do nothing).
    static void Install();
    /// True once one of the signals has arrived.
    [[nodiscard]] static bool Requested();
    /// The signal that arrived, or 0.
    [[nodiscard]] static int Signal();
    /// Forgets an arrived signal (tests).
    static void Reset();
};

}  // namespace vs
