// `voltstack save ...` on a played save: export then import gives the same save;
// a truncated or tampered export changes nothing; backups list and restore.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "game_process.h"

namespace vs::e2e {
namespace {

namespace fs = std::filesystem;

/// Runs `voltstack <args>` and returns its exit status; its output goes to `output`.
int RunVoltstack(const std::string& args, const fs::path& output) {
    // An unset or empty variable falls back to the name "voltstack", which the shell then looks up
    // on its path.
    const char* bin = std::getenv("VOLTSTACK_BIN");
    // The arguments reach the shell as they are, so callers must quote their paths. Error output
    // goes to the same file, which lets the tests find messages on either stream.
    const std::string command = std::string(bin && *bin ? bin : "voltstack") + " " + args + " > '" +
                                output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // system returns a wait status that has to be unpacked. Anything but a normal exit gives -1,
    // which matches neither the 0 nor the 1 the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const fs::path& file) {
    // Binary mode keeps the bytes unchanged for exact comparisons. A file that cannot be opened
    // reads as empty text.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& file, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before a command reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// A save with a built shaft and a few seconds of play, by the test's own presses (the
/// tutorial overlay is left out; guide_test.cpp follows its steps).
void PlayASave(const fs::path& dataDir) {
    // The helper returns void because the ASSERT macros leave a function with a plain return.
    GameProcess game(dataDir, {"--no-guide"});
    ASSERT_TRUE(game.Send(Json{{"cmd", "build_shaft"}, {"pay", "cash"}}).value("ok", false));
    game.Send(Json{{"cmd", "advance"}, {"seconds", 5}});
    game.Send(Json{{"cmd", "quit"}});
    // The game must have ended before a save command works on the same directory.
    ASSERT_EQ(game.Finish(), 0);
}

std::string Dir(const fs::path& dataDir) { return "--data-dir '" + dataDir.string() + "'"; }

// The save goes from the first directory to a file, into the unused second directory and out
// again. Equal text at the end shows that nothing was lost and that an export depends on the save
// alone, not on where it lies.
TEST(SaveCommands, ExportThenImportGivesTheSameSave) {
    TempDir first;
    TempDir second;
    const fs::path out = first.path() / "out.txt";
    PlayASave(first.path());
    const fs::path exported = first.path() / "save.txt";
    ASSERT_EQ(RunVoltstack("save export '" + exported.string() + "' " + Dir(first.path()), out), 0) << ReadText(out);
    ASSERT_EQ(RunVoltstack("save import '" + exported.string() + "' " + Dir(second.path()), out), 0) << ReadText(out);
    const fs::path again = first.path() / "again.txt";
    ASSERT_EQ(RunVoltstack("save export '" + again.string() + "' " + Dir(second.path()), out), 0);
    EXPECT_EQ(ReadText(again), ReadText(exported));
    // The export names the kind of each such value, so an integer need not come back as text.
    EXPECT_NE(ReadText(exported).find("\"kind\": \"int\""), std::string::npos);

    // The imported save plays as the exported one.
    GameProcess game(second.path(), {"--no-guide"});
    const Json state = game.Send(Json{{"cmd", "state"}});
    EXPECT_EQ(state.at("shafts").size(), 1u);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(SaveCommands, BadImportsChangeNothingAndSayWhy) {
    TempDir dir;
    const fs::path out = dir.path() / "out.txt";
    PlayASave(dir.path());
    const fs::path exported = dir.path() / "save.txt";
    ASSERT_EQ(RunVoltstack("save export '" + exported.string() + "' " + Dir(dir.path()), out), 0);
    const std::string good = ReadText(exported);
    // The bytes of the store before any import; each refused import must leave exactly these.
    const std::string before = ReadText(dir.path() / "prefs.db");
    std::string tampered = good;
    // Swaps one digit, the 10 characters of "value": 0 for as many with a 9. The text keeps its
    // length and form, so only the checksum can tell.
    tampered.replace(tampered.find("\"value\": 0"), 10, "\"value\": 9");
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "not a save export"},
        {"tampered", tampered, "checksum does not match"},
        {"another version", [&] {
             std::string text = good;
             // The 12 characters replaced end in the version digit, so the rest of the export
             // stays as it was.
             text.replace(text.find("\"version\": 1"), 12, "\"version\": 2");
             return text;
         }(), "version"},
        {"empty", "", "not a save export"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path bad = dir.path() / "bad.txt";
        WriteText(bad, c.text);
        // Exit status 1 is a refusal by the program itself; a crash would give another number and
        // fail here.
        EXPECT_EQ(RunVoltstack("save import '" + bad.string() + "' " + Dir(dir.path()), out), 1);
        EXPECT_NE(ReadText(out).find(c.says), std::string::npos) << ReadText(out);
        EXPECT_NE(ReadText(out).find("the save was not changed"), std::string::npos);
        EXPECT_EQ(ReadText(dir.path() / "prefs.db"), before);
    }
}

TEST(SaveCommands, ListAndRestoreBackups) {
    TempDir dir;
    const fs::path out = dir.path() / "out.txt";
    PlayASave(dir.path());  // the quit makes a backup
    ASSERT_EQ(RunVoltstack("save list " + Dir(dir.path()), out), 0);
    // The spaces around the number keep a 1 inside a date or a size from passing as the entry.
    EXPECT_NE(ReadText(out).find("  1  "), std::string::npos) << ReadText(out);
    // The number does not exist after a single played run. The refusal comes before the real
    // restore, which must still work after it.
    EXPECT_EQ(RunVoltstack("save restore 7 " + Dir(dir.path()), out), 1);
    EXPECT_NE(ReadText(out).find("there is no backup 7"), std::string::npos);
    ASSERT_EQ(RunVoltstack("save restore 1 " + Dir(dir.path()), out), 0) << ReadText(out);
    GameProcess game(dir.path(), {"--no-guide"});
    EXPECT_EQ(game.Send(Json{{"cmd", "state"}}).at("shafts").size(), 1u) << "the restored save plays";
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace vs::e2e
