// The control interface survives bad input and ends cleanly.

#include <gtest/gtest.h>

#include "game_process.h"

namespace vs::e2e {
namespace {

// All bad lines go to one process, so each answer also proves that the line before it did not end
// the run. The error texts are compared whole, which makes their wording part of the interface.
TEST(ControlProtocol, BadLinesGetErrorsAndTheRunGoesOn) {
    TempDir dir;
    GameProcess game(dir.path());
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"this is not json", "the line is not JSON"},
        {"[1, 2]", "a request must be a JSON object"},
        {R"({"id": 4})", "missing \"cmd\" (a string)"},
        {R"({"cmd": "fly"})", "unknown command \"fly\""},
        {R"({"cmd": "advance"})", "missing argument \"seconds\""},
        {R"({"cmd": "advance", "seconds": "ten"})", "argument \"seconds\" must be a number"},
        {R"({"cmd": "advance", "seconds": -1})", "\"seconds\" must be between 0 and 2592000"},
        {R"({"cmd": "resume"})", "not paused"},
    };
    for (const auto& c : cases) {
        // Sent as plain text and not as a Json value, since the first line could not be built as
        // one.
        const Json answer = game.Send(std::string(c.line));
        EXPECT_EQ(answer.value("ok", true), false) << c.line;
        EXPECT_EQ(answer.value("error", ""), c.error) << c.line;
    }
    // A good request after eight bad ones shows that commands are still carried out.
    const Json ok = game.Send(Json{{"cmd", "advance"}, {"seconds", 1}, {"id", "x"}});
    EXPECT_TRUE(ok.value("ok", false));
    EXPECT_EQ(ok.value("id", ""), "x") << "the answer echoes the id";
    EXPECT_EQ(game.Finish(), 0) << "end of input ends the run as a quit does";
}

// A shift adds to the device clock as it stands: 10:00 less 7200 seconds is 08:00, and an hour of
// sleep makes it 09:00. The shift of 0 only reads the clock; if shifts replaced each other it
// would give 11:00.
TEST(ControlProtocol, DeviceClockAndSleep) {
    TempDir dir;
    GameProcess game(dir.path(), {"--start-time", "12/22/2026 10:00:00"});
    EXPECT_EQ(game.Send(Json{{"cmd", "clock"}, {"shift", -7200}}).value("device", ""),
              "12/22/2026 08:00:00");
    EXPECT_TRUE(game.Send(Json{{"cmd", "sleep"}, {"seconds", 3600}}).value("ok", false));
    EXPECT_EQ(game.Send(Json{{"cmd", "clock"}, {"shift", 0}}).value("device", ""), "12/22/2026 09:00:00");
    EXPECT_TRUE(game.Send(Json{{"cmd", "quit"}}).value("ok", false));
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace vs::e2e
