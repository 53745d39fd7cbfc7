// Outside input past its bounds gets an error and the game goes on; a save that
// cannot be written is reported in `state` and by the exit status.

#include <signal.h>

#include <string>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "game_process.h"
#include "support/SmallDisk.h"

namespace vs::e2e {
namespace {

TEST(InputBounds, EachBoundAnswersAnErrorAndTheGameGoesOn) {
    TempDir dir;
    GameProcess game(dir.path(), {"--start-time", "12/22/2026 10:00:00"});
    const std::string deep = std::string(70, '[') + std::string(70, ']');
    // These 120000 brackets stay well below the limit of 1048576 bytes, so the line is refused for
    // its depth and not its length.
    const std::string deepId = R"({"cmd":"state","id":)" + std::string(60000, '[') + std::string(60000, ']') + "}";
    // The shift of -2000000000 is within its own range but leads some 63 years back from 2026,
    // before 1970, so the clock's limit refuses it.
    const struct {
        std::string line;
        const char* error;
    } cases[] = {
        {std::string(2 * 1024 * 1024, ' ') + R"({"cmd":"state"})", "the line is longer than 1048576 bytes"},
        {deepId, "the request is nested deeper than 64 levels"},
        {R"({"cmd":"state","x":)" + deep + "}", "the request is nested deeper than 64 levels"},
        {R"({"cmd":"sleep","seconds":2.8e14})", "\"seconds\" must be between 0 and 3155760000"},
        {R"({"cmd":"clock","shift":-9.2e18})", "\"shift\" must be between -3155760000 and 3155760000"},
        {R"({"cmd":"clock","shift":-2000000000})", "the device clock must stay between 1970 and 9999"},
        {R"({"cmd":"advance","seconds":1e300})", "\"seconds\" must be between 0 and 2592000"},
    };
    for (const auto& c : cases) {
        const Json answer = game.Send(c.line);
        // The default is the wrong answer, so a reply without "ok" fails too.
        EXPECT_FALSE(answer.value("ok", true)) << c.error;
        EXPECT_EQ(answer.value("error", ""), c.error);
    }
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(game.Send(R"({"cmd":"state","note":")" + deep + R"("})").value("ok", false));
    const Json state = game.Send(Json{{"cmd", "state"}});
    EXPECT_TRUE(state.value("ok", false)) << "the game goes on";
    EXPECT_EQ(state.value("now", ""), "12/22/2026 10:00:00") << "refused requests changed no clock";
    EXPECT_TRUE(state.at("saveError").is_null());
    EXPECT_EQ(game.Finish(), 0);
}

TEST(InputBounds, TimedRunLongerThanThirtyDaysIsRefused) {
    TempDir dir;
    // Thirty days are 2592000 seconds, far less than 2.8e14; the refusal shows in the exit status.
    GameProcess game(dir.path(), {"--seconds", "2.8e14"});
    EXPECT_NE(game.Finish(), 0);
}

TEST(QuitSignals, EachQuitsThroughTheQuitBackup) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        TempDir dir;
        GameProcess game(dir.path(), {"--start-time", "12/22/2026 10:00:00"});
        // The answer proves that the game is up and its clock stands 2 seconds past the start
        // before the signal goes out.
        ASSERT_TRUE(game.Send(Json{{"cmd", "advance"}, {"seconds", 2}}).value("ok", false));
        ASSERT_EQ(::kill(game.pid(), signal), 0);
        // Finish returns -1 for a process killed by a signal, so 0 means the game caught the
        // signal and left by itself.
        EXPECT_EQ(game.Finish(), 0);
        // Only the quit's backup stores the quit time.
        sqlite3* db = nullptr;
        // Opened after the process has ended, and read-only, so the check cannot change the store.
        ASSERT_EQ(sqlite3_open_v2((dir.path() / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'quit_time'", -1, &query, nullptr);
        ASSERT_EQ(sqlite3_step(query), SQLITE_ROW) << "the signal skipped the quit backup";
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)), "12/22/2026 10:00:02");
        // The statement must go first: sqlite3_close refuses a connection that still has one open.
        sqlite3_finalize(query);
        sqlite3_close(db);
    }
}

TEST(SaveFailure, ReadOnlyDiskIsReportedAndTheExitStatusSaysSo) {
    test::SmallDisk disk(4 * 1024 * 1024);
    if (!disk.available()) GTEST_SKIP() << "skipped: " << disk.why();
    {
        // The first run leaves a readable save behind; it must end before the disk turns
        // read-only.
        GameProcess game(disk.path());
        ASSERT_TRUE(game.Send(Json{{"cmd", "state"}}).value("ok", false));
        EXPECT_EQ(game.Finish(), 0);
    }
    ASSERT_TRUE(disk.SetReadOnly(true));
    GameProcess game(disk.path());
    const Json state = game.Send(Json{{"cmd", "state"}});
    ASSERT_TRUE(state.value("ok", false));
    EXPECT_EQ(state.value("saveError", ""), "not writable");
    EXPECT_EQ(state.value("stage", ""), "Country1") << "the game plays from the unwritable save";
    const Json quit = game.Send(Json{{"cmd", "quit"}});
    EXPECT_EQ(quit.value("saveError", ""), "not writable");
    // Quitting still works on a disk that takes no writes, and status 1 tells that the save
    // failed.
    EXPECT_EQ(game.Finish(), 1);
    ASSERT_TRUE(disk.SetReadOnly(false));
}

TEST(SaveFailure, FullDiskIsReportedUntilTheNextBackupFindsRoom) {
    test::SmallDisk disk(4 * 1024 * 1024);
    if (!disk.available()) GTEST_SKIP() << "skipped: " << disk.why();
    // No room even for the store file: the game plays in memory and says so.
    disk.Fill();
    GameProcess game(disk.path());
    const Json state = game.Send(Json{{"cmd", "state"}});
    ASSERT_TRUE(state.value("ok", false));
    EXPECT_EQ(state.value("saveError", ""), "disk full");
    // Room must be there before the pause, whose backup is the one that clears the error.
    disk.Free();
    game.Send(Json{{"cmd", "pause"}});  // a backup
    game.Send(Json{{"cmd", "resume"}});
    EXPECT_TRUE(game.Send(Json{{"cmd", "state"}}).at("saveError").is_null()) << "the next backup saves again";
    // An earlier failure no longer counts once a later save has succeeded, so the status is 0.
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace vs::e2e
