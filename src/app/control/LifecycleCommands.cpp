// Time and application lifecycle through the control interface. Each acts as
// the window front end would: pause and resume are the application events,
// sleep is a pause while device time passes, clock turns the device clock.

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/SaveState.h"
#include "platform/engine/Time.h"

namespace vs::control {

void RegisterLifecycleCommands(CommandTable& table, HeadlessSession& session, bool& stop) {
    table.Register("advance", "runs `seconds` of game time frame by frame (optional `fps`, default 60)",
                   [&session](const Args& args) {
                       std::string error;
                       const auto seconds = args.Number("seconds", error);
                       if (!seconds) return Reply::Error(error);
                       const auto fps = args.OptionalNumber("fps", 60.0, error);
                       if (!fps) return Reply::Error(error);
                       if (*seconds < 0.0 || *seconds > 30.0 * 86400.0) {
                           return Reply::Error("\"seconds\" must be between 0 and 2592000");
                       }
                       if (*fps < 1.0 || *fps > 1000.0) return Reply::Error("\"fps\" must be between 1 and 1000");
                       session.Advance(*seconds, *fps);
                       return Reply::Ok({{"time", Time::time()}});
                   });
    table.Register("pause", "the application goes to the background", [&session](const Args&) {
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
                       if (*seconds < 0.0) return Reply::Error("\"seconds\" must not be negative");
                       const bool wasPaused = session.paused();
                       session.SetPaused(true);
                       session.clock().Sleep(*seconds);
                       if (!wasPaused) session.SetPaused(false);
                       return Reply::Ok();
                   });
    table.Register("clock", "moves the device clock by `shift` seconds (not the time since boot)",
                   [&session](const Args& args) {
                       std::string error;
                       const auto shift = args.Number("shift", error);
                       if (!shift) return Reply::Error(error);
                       session.clock().ShiftDevice(*shift);
                       return Reply::Ok({{"device", session.clock().LocalNow().ToString()}});
                   });
    table.Register("restart", "ends the run as a quit does and starts a new one from the store",
                   [&session](const Args&) {
                       session.EndRun();
                       session.StartRun();
                       return Reply::Ok();
                   });
    table.Register("quit",
                   "the application quits (the game backs up); the process ends, with status 1 when that "
                   "last save failed (`saveError` says why)",
                   [&session, &stop](const Args&) {
                       session.EndRun();
                       stop = true;
                       return Reply::Ok({{"saveError", SaveErrorState()}});
                   });
}

}  // namespace vs::control
