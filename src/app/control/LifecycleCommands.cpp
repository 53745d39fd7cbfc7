// Time and application lifecycle through the control interface. Each acts as
// the window front end would: pause and resume are the application events,
// sleep is a pause while device time passes, clock turns the device clock.

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/SaveState.h"
#include <optional>
#include <string>

#include "platform/engine/Time.h"
#include "platform/time/DateTime.h"

namespace vs::control {
namespace {

/// The device clock stays within these years, so that every date and tick the
/// game computes from it (100-ns ticks from year 1, four-digit years) is in range.
constexpr int kFirstDeviceYear = 1970;
constexpr int kLastDeviceYear = 9999;
/// The longest sleep and the largest clock turn, in seconds (100 years).
constexpr double kMaxDeviceJump = 100.0 * 365.25 * 86400.0;

/// An error text when moving the device clock by `seconds` leaves its years.
std::optional<std::string> DeviceTimeError(const HeadlessSession& session, double seconds) {
    // Both bounds and the target are compared as doubles. Second counts for four-digit years are
    // far below 2^53, so the conversion loses nothing.
    const auto first = static_cast<double>(DateTime::FromCivil(kFirstDeviceYear, 1, 1, 0, 0, 0).seconds);
    const auto last = static_cast<double>(DateTime::FromCivil(kLastDeviceYear, 12, 31, 23, 59, 59).seconds);
    const double target = static_cast<double>(session.clockView().LocalNow().seconds) + seconds;
    // Both ends are allowed. This check is needed besides the jump limit: from a clock in 2024, a
    // shift of -3155760000 passes that limit but lands around 1924, before 1970, and is refused.
    if (target < first || target > last) {
        return "the device clock must stay between " + std::to_string(kFirstDeviceYear) + " and " +
               std::to_string(kLastDeviceYear);
    }
    return std::nullopt;
}

}  // namespace

// The handlers keep `session` and `stop` by reference, so both must outlive the table. `stop` is
// only ever set here, by quit; acting on it is left to the caller.
void RegisterLifecycleCommands(CommandTable& table, HeadlessSession& session, bool& stop) {
    table.Register("advance", "runs `seconds` of game time frame by frame (optional `fps`, default 60)",
                   [&session](const Args& args) {
                       std::string error;
                       const auto seconds = args.Number("seconds", error);
                       if (!seconds) return Reply::Error(error);
                       // A missing `fps` gives 60; an empty result means the value given was
                       // unusable, and `error` says why.
                       const auto fps = args.OptionalNumber("fps", 60.0, error);
                       if (!fps) return Reply::Error(error);
                       // The limit is 30 days, 30 * 86400 = 2592000 seconds. At 60 frames a second
                       // that is already 155520000 frames for one request.
                       if (*seconds < 0.0 || *seconds > 30.0 * 86400.0) {
                           return Reply::Error("\"seconds\" must be between 0 and 2592000");
                       }
                       // The lower bound also keeps out zero and negative rates. A frame thus
                       // lasts between 1 millisecond and 1 second.
                       if (*fps < 1.0 || *fps > 1000.0) return Reply::Error("\"fps\" must be between 1 and 1000");
                       session.Advance(*seconds, *fps);
                       return Reply::Ok({{"time", Time::time()}});
                   });
    table.Register("pause", "the application goes to the background", [&session](const Args&) {
        // A second pause is an error, not a silent success, so the game is not told twice that it
        // went to the background. Resume mirrors this.
        if (session.paused()) return Reply::Error("already paused");
        session.SetPaused(true);
        return Reply::Ok();
    });
    table.Register("resume", "the application comes back to the foreground", [&session](const Args&) {
        if (!session.paused()) return Reply::Error("not paused");
        session.SetPaused(false);
        return Reply::Ok();
    });
    table.Register("sleep", "pause, let `seconds` of device time and time since boot pass, resume",
                   [&session](const Args& args) {
                       std::string error;
                       const auto seconds = args.Number("seconds", error);
                       if (!seconds) return Reply::Error(error);
                       if (*seconds < 0.0 || *seconds > kMaxDeviceJump) {
                           return Reply::Error("\"seconds\" must be between 0 and 3155760000");
                       }
                       // Checked before the pause, so a refused sleep leaves both the session and
                       // the clock untouched.
                       if (auto bad = DeviceTimeError(session, *seconds)) return Reply::Error(*bad);
                       // Remembers the state before the sleep: a session that was already paused
                       // stays paused afterwards and needs its own `resume`.
                       const bool wasPaused = session.paused();
                       session.SetPaused(true);
                       // The time must pass between pause and resume, so that the game meets it on
                       // coming back, as time spent in the background.
                       session.clock().Sleep(*seconds);
                       if (!wasPaused) session.SetPaused(false);
                       return Reply::Ok();
                   });
    table.Register("clock", "moves the device clock by `shift` seconds (not the time since boot)",
                   [&session](const Args& args) {
                       std::string error;
                       const auto shift = args.Number("shift", error);
                       if (!shift) return Reply::Error(error);
                       // The range is the same both ways, because the clock may be turned back as
                       // well as forward; sleep accepts no negative time.
                       if (*shift < -kMaxDeviceJump || *shift > kMaxDeviceJump) {
                           return Reply::Error("\"shift\" must be between -3155760000 and 3155760000");
                       }
                       if (auto bad = DeviceTimeError(session, *shift)) return Reply::Error(*bad);
                       session.clock().ShiftDevice(*shift);
                       // Reads the clock again after the shift, so the answer shows the new device
                       // time.
                       return Reply::Ok({{"device", session.clock().LocalNow().ToString()}});
                   });
    table.Register("restart", "ends the run as a quit does and starts a new one from the store",
                   [&session](const Args&) {
                       // The old run has to end before the new one starts, because the new one
                       // begins from what the store holds by then.
                       session.EndRun();
                       session.StartRun();
                       return Reply::Ok();
                   });
    table.Register("quit",
                   "the application quits (the game backs up); the process ends, with status 1 when that "
                   "last save failed (`saveError` says why)",
                   [&session, &stop](const Args&) {
                       // Ending the run comes before SaveErrorState is read, so the answer tells
                       // how the last save went. Setting `stop` interrupts nothing: the handler
                       // still returns its reply.
                       session.EndRun();
                       stop = true;
                       return Reply::Ok({{"saveError", SaveErrorState()}});
                   });
}

}  // namespace vs::control
