/*
 * Turns termination signals into a flag that the rest of the program polls, so that the handler
 * itself does no quitting work.
 */
#include "platform/engine/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace vs {
namespace {

// A type that a handler may write while normal code reads it; a later signal overwrites an earlier
// one.
volatile std::sig_atomic_t g_Signal = 0;

extern "C" void RecordQuitSignal(int signal) { g_Signal = signal; }

}  // namespace

void QuitSignals::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = RecordQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocked read returns with EINTR
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitSignals::Requested() { return g_Signal != 0; }

int QuitSignals::Signal() { return g_Signal; }

void QuitSignals::Reset() { g_Signal = 0; }

}  // namespace vs
