// The preference store on its SQLite file: values by kind, saves as the only
// durable points (also across a killed process), unreadable files moved aside.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/StoreFileAside.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

/// "k7" and the like; built by appending, which also spares GCC 12 a false
/// -Wrestrict warning on `"k" + std::to_string(n)`.
std::string Numbered(std::string_view prefix, int n) {
    // Appends the plain decimal number without padding, so "k" and 7 give "k7".
    std::string key(prefix);
    key += std::to_string(n);
    return key;
}

/// A fresh folder under the system's temporary folder for each test.
class StoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in the string itself, so the folder's path can be
        // taken from `pattern` after the call. Each test thus works in a folder of its own.
        std::string pattern = (fs::temp_directory_path() / "vs-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Dir = pattern;
        m_File = m_Dir / "prefs.db";
    }
    void TearDown() override {
        // Clean-up takes the error code and drops it, so a folder that cannot be removed does not
        // throw out of TearDown.
        std::error_code error;
        fs::remove_all(m_Dir, error);
    }

    static void WriteBytes(const fs::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Reads the file byte for byte, including line ends and NUL bytes, so a moved file can be
    // compared with the bytes once written to it.
    static std::string ReadBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    /// Every entry of the folder except the live store and its companions.
    std::vector<fs::path> AsideFiles() const {
        // Entries are chosen by the ".unreadable-" part of their name. The directory order is not
        // fixed, so the tests use an element after checking that there is exactly one.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(m_Dir)) {
            if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path m_Dir;
    fs::path m_File;
};

TEST(PreferenceStoreTest, ValuesByKindAndDefaults) {
    // This store is not opened in the whole test, so everything here works on the values in
    // memory.
    PreferenceStore store;
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_FALSE(store.HasKey("missing"));

    // The smallest int, written as a subtraction because 2147483648 does not fit an int and the
    // minus sign is not part of the literal.
    store.SetInt("int", -2147483647 - 1);
    store.SetFloat("float", 0.1f);
    // The length is given because a string built from the bare literal would stop at the NUL. The
    // count is 3 + 3 + 4 + 3 + 1 bytes up to the NUL, 1 for the NUL and 10 after it, 25 in all.
    const std::string text("zh \xe4\xb8\xad ja \xe3\x81\x82 \0 after nul", 25);
    store.SetString("string", text);
    EXPECT_EQ(store.GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(store.GetFloat("float"), 0.1f);
    EXPECT_EQ(store.GetString("string"), text);

    // A key read as another kind than it holds reads the default of that kind.
    EXPECT_EQ(store.GetInt("string"), 0);
    EXPECT_EQ(store.GetString("int"), "");
    // Numbers are not converted either: the float 0.1 read as an int gives the default, and so
    // does the int read as a float.
    EXPECT_EQ(store.GetInt("float"), 0);
    EXPECT_EQ(store.GetFloat("int"), 0.0f);

    // Writing another kind replaces the value.
    store.SetString("int", "now text");
    EXPECT_EQ(store.GetString("int"), "now text");
    // A key holds one value of one kind, so after the text was written the old int is gone and not
    // merely hidden.
    EXPECT_EQ(store.GetInt("int"), 0);

    store.DeleteKey("int");
    EXPECT_FALSE(store.HasKey("int"));
    EXPECT_TRUE(store.HasKey("float"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("float"));
    EXPECT_FALSE(store.HasKey("string"));
}

TEST_F(StoreFileTest, OnlySavedWritesSurviveAClose) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(m_File));
        EXPECT_TRUE(store.IsOpen());
        store.SetInt("saved", 1);
        store.SetString("doc", "{\"a\":1}");
        EXPECT_TRUE(store.HasUnsavedWrites());
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedWrites());

        // An overwrite, a new key and a deletion, all left unsaved. They are seen at once by reads
        // of this store, but closing it must drop all three.
        store.SetInt("saved", 2);
        store.SetInt("unsaved", 3);
        store.DeleteKey("doc");
        EXPECT_EQ(store.GetInt("saved"), 2);  // visible at once
        EXPECT_FALSE(store.HasKey("doc"));
        store.Close();
        EXPECT_FALSE(store.IsOpen());
        EXPECT_FALSE(store.HasKey("saved"));  // back in memory, empty
    }
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(m_File));
    EXPECT_EQ(reopened.GetInt("saved"), 1);
    EXPECT_FALSE(reopened.HasKey("unsaved"));
    // The document was deleted without a save, so the reopened store still has the saved text.
    EXPECT_EQ(reopened.GetString("doc"), "{\"a\":1}");
}

TEST_F(StoreFileTest, DeleteAllIsDurableOnlyAfterSave) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(m_File));
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.Save();
    // The first DeleteAll is dropped by the close and both keys come back; the second one further
    // down is followed by a save and stays.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    store.Close();
    ASSERT_TRUE(store.Open(m_File));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
    store.Save();
    store.Close();
    ASSERT_TRUE(store.Open(m_File));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(StoreFileTest, CheckpointEmptiesTheLogOnlyBetweenSaves) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(m_File));
    for (int i = 0; i < 20; ++i) {
        store.SetString(Numbered("doc", i), std::string(300, 'x'));
        store.Save();
    }
    EXPECT_GT(store.WalSize(), 0u);  // background checkpoints keep the log file, reused
    store.SetInt("pending", 1);
    // With a write pending the checkpoint refuses and returns false; after the save the same call
    // succeeds and the log is emptied.
    EXPECT_FALSE(store.Checkpoint());
    store.Save();
    EXPECT_TRUE(store.Checkpoint());
    EXPECT_EQ(store.WalSize(), 0u);
    // With the log at size 0 this value has to be in the main file, which shows that the
    // checkpoint copied the data before it cut the log.
    EXPECT_EQ(store.GetString("doc7"), std::string(300, 'x'));

    store.SetInt("after", 1);
    store.Save();
    store.Close();
    auto wal = m_File;
    wal += "-wal";
    // SQLite usually deletes the log when the last connection closes, but an empty one left behind
    // is accepted as well.
    EXPECT_TRUE(!fs::exists(wal) || fs::file_size(wal) == 0);
}

/// Runs `work` in a child process that reports progress as lines on a pipe, and
/// kills it with SIGKILL once `killAfterLine` lines have arrived. Returns the lines.
std::vector<std::string> RunAndKill(const std::function<void(int fd)>& work, int killAfterLine) {
    // Index 0 is the read end and index 1 the write end. After the fork each process closes the
    // end it does not use.
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        log::SetEnabled(false);
        // `work` may loop forever or return. If it returns, the pause below keeps the child alive,
        // so that the kill is what ends it.
        work(pipeFds[1]);
        pause();  // wait for the kill
        // _exit skips exit handlers and the destructors of static objects, which in a forked child
        // would run a second time on state copied from the parent.
        _exit(0);
    }
    // While the parent held its own copy of the write end, read could not report the end of the
    // pipe, and the loop below would hang if the child died early.
    close(pipeFds[1]);
    std::vector<std::string> lines;
    std::string current;
    char c = 0;
    // Reading one byte at a time stops right after the wanted line end. A last line without its
    // line end is not added, so each returned line is complete.
    while (static_cast<int>(lines.size()) < killAfterLine && read(pipeFds[0], &c, 1) == 1) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // SIGKILL cannot be caught, so from this moment the child runs no destructor and no further
    // save.
    kill(child, SIGKILL);
    int status = 0;
    // Waiting until the child is gone matters for the callers, which open the same file next and
    // must not meet its locks.
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    // Checks that the child ended by this signal. A crash or an early exit would have made the
    // rest of the test meaningless.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return lines;
}

void Report(int fd, const std::string& line) {
    const std::string text = line + "\n";
    // write goes straight to the pipe without a buffer in the process, so a reported line still
    // reaches the parent when the kill comes right after it.
    [[maybe_unused]] const auto written = write(fd, text.data(), text.size());
}

TEST_F(StoreFileTest, KilledProcessLeavesExactlyTheLastSave) {
    RunAndKill(
        [&](int fd) {
            PreferenceStore store;
            store.Open(m_File);
            store.SetInt("level", 3);
            store.SetFloat("speed", 1.25f);
            store.SetString("doc", "saved");
            store.SetInt("removed", 1);
            store.Save();
            store.SetInt("level", 4);
            store.SetString("doc", "unsaved");
            store.SetInt("extra", 9);
            store.DeleteKey("removed");
            // Reported after the save and after the unsaved writes, so the parent cannot kill the
            // child before both have happened.
            Report(fd, "ready");
        },
        1);
    PreferenceStore store;
    ASSERT_TRUE(store.Open(m_File));
    EXPECT_EQ(store.GetInt("level"), 3);
    EXPECT_EQ(store.GetFloat("speed"), 1.25f);
    EXPECT_EQ(store.GetString("doc"), "saved");
    // The deletion of this key was never saved, so the saved value must be back, just as the level
    // is 3 again and not 4.
    EXPECT_EQ(store.GetInt("removed"), 1);
    EXPECT_FALSE(store.HasKey("extra"));
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(StoreFileTest, KillDuringSavesNeverLeavesAMix) {
    // The child saves generation after generation, each writing the same number to
    // many keys; wherever the kill lands, the reopened store holds one whole
    // generation, at least the last one the child saw completed.
    constexpr int kKeys = 60;
    // Different line counts let the kill fall at different ages of the log and the file.
    for (const int killAfter : {1, 3, 8, 20}) {
        SCOPED_TRACE(killAfter);
        fs::remove(m_File);
        const auto lines = RunAndKill(
            [&](int fd) {
                PreferenceStore store;
                store.Open(m_File);
                for (int generation = 1;; ++generation) {
                    for (int k = 0; k < kKeys; ++k) {
                        store.SetInt(Numbered("k", k), generation);
                    }
                    // The length of the text carries the generation too: generation 7 writes 70
                    // characters. A mix of text and numbers from two saves would therefore show.
                    store.SetString("doc", std::string(static_cast<std::size_t>(generation) * 10, 'g'));
                    store.Save();
                    // Reported after Save has returned, so each number the parent reads stands for
                    // a save that has to survive the kill.
                    Report(fd, std::to_string(generation));
                }
            },
            killAfter);
        ASSERT_FALSE(lines.empty());
        const int lastReported = std::stoi(lines.back());
        PreferenceStore store;
        ASSERT_TRUE(store.Open(m_File));
        const int generation = store.GetInt("k0");
        // May be higher than the last reported number, because the child goes on saving between
        // its report and the kill.
        EXPECT_GE(generation, lastReported);
        // The first key is the reference and the others must equal it; one key with another number
        // would mean that a save was half applied.
        for (int k = 1; k < kKeys; ++k) {
            ASSERT_EQ(store.GetInt(Numbered("k", k)), generation) << "key " << k;
        }
        EXPECT_EQ(store.GetString("doc").size(), static_cast<std::size_t>(generation) * 10);
    }
}

TEST_F(StoreFileTest, PendingWritesReadAsTheyWillBeSaved) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(m_File));
    store.SetInt("kept", 1);
    store.SetString("gone", "x");
    store.Save();
    // Delete all, then write: the order counts both for reads before the save and for the rows the
    // save leaves behind. "kept" must end up as the new float and "gone" must not come back.
    store.DeleteAll();
    store.SetFloat("kept", 2.5f);  // after DeleteAll: only this key exists, as a float
    EXPECT_EQ(store.GetFloat("kept"), 2.5f);
    EXPECT_EQ(store.GetInt("kept"), 0);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetString("gone"), "");
    store.Save();
    store.Close();
    ASSERT_TRUE(store.Open(m_File));
    EXPECT_EQ(store.GetFloat("kept"), 2.5f);
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(StoreFileTest, RememberedAnswersFollowEverySave) {
    // Saved values are remembered after a first read; each save must replace what it changed.
    PreferenceStore store;
    ASSERT_TRUE(store.Open(m_File));
    store.SetInt("flag", 0);
    store.SetString("name", "old");
    store.Save();
    // These reads give the store something to remember, including the answer that "later" does not
    // exist. The writes that follow make each remembered answer wrong.
    EXPECT_EQ(store.GetInt("flag"), 0);
    EXPECT_EQ(store.GetString("name"), "old");
    EXPECT_FALSE(store.HasKey("later"));
    EXPECT_EQ(store.GetFloat("later"), 0.0f);

    // One save with three kinds of change: a new value for a known key, a first value for a key
    // known to be absent, and a deletion.
    store.SetInt("flag", 1);
    store.SetFloat("later", 1.5f);
    store.DeleteKey("name");
    store.Save();
    EXPECT_EQ(store.GetInt("flag"), 1);
    EXPECT_TRUE(store.HasKey("later"));
    EXPECT_EQ(store.GetFloat("later"), 1.5f);
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_EQ(store.GetString("name"), "");

    store.DeleteAll();
    store.Save();
    // The remembered 1 must be gone after the saved DeleteAll, although no write named this key.
    EXPECT_EQ(store.GetInt("flag"), 0);
    EXPECT_FALSE(store.HasKey("later"));
    store.SetString("name", "new");
    store.Save();
    store.Close();
    ASSERT_TRUE(store.Open(m_File));
    EXPECT_EQ(store.GetString("name"), "new");
    EXPECT_EQ(store.GetInt("flag"), 0);
}

TEST_F(StoreFileTest, WritesOfWhatTheFileHoldsLeaveNothingToCommit) {
    // Each case starts from a file holding int=1, float=0.0, text="a\0b", "gone" absent,
    // every row known to the store (saved in this session); `act` writes, `pending`
    // is whether the next save has something to commit, `check` reads the reopened file.
    struct Case {
        // std::function is used because some of the lambdas capture `text`, which a plain function
        // pointer could not do.
        const char* name;
        std::function<void(PreferenceStore&)> act;
        bool pending;
        std::function<void(PreferenceStore&)> check;
    };
    // The length 3 keeps the NUL and the "b" behind it, so the cases can tell the full text from
    // one cut at the NUL.
    const std::string text("a\0b", 3);
    // A write is dropped when its kind and its exact value match what the file holds. -0.0f equals
    // 0.0f under == yet counts as another float here, since its sign bit would be lost, and the
    // same number written as another kind counts too. Two writes that cancel out leave nothing
    // pending.
    const Case cases[] = {
        {"same int", [](PreferenceStore& s) { s.SetInt("int", 1); }, false,
         [](PreferenceStore& s) { EXPECT_EQ(s.GetInt("int"), 1); }},
        {"other int", [](PreferenceStore& s) { s.SetInt("int", 2); }, true,
         [](PreferenceStore& s) { EXPECT_EQ(s.GetInt("int"), 2); }},
        {"changed and changed back", [](PreferenceStore& s) { s.SetInt("int", 2); s.SetInt("int", 1); }, false,
         [](PreferenceStore& s) { EXPECT_EQ(s.GetInt("int"), 1); }},
        {"same float", [](PreferenceStore& s) { s.SetFloat("float", 0.0f); }, false,
         [](PreferenceStore& s) { EXPECT_EQ(s.GetFloat("float"), 0.0f); }},
        {"negative zero is another float", [](PreferenceStore& s) { s.SetFloat("float", -0.0f); }, true,
         [](PreferenceStore& s) { EXPECT_TRUE(std::signbit(s.GetFloat("float"))); }},
        {"same text with its NUL", [&](PreferenceStore& s) { s.SetString("text", text); }, false,
         [&](PreferenceStore& s) { EXPECT_EQ(s.GetString("text"), text); }},
        {"text cut at the NUL", [](PreferenceStore& s) { s.SetString("text", "a"); }, true,
         [](PreferenceStore& s) { EXPECT_EQ(s.GetString("text"), "a"); }},
        {"same number as another kind", [](PreferenceStore& s) { s.SetFloat("int", 1.0f); }, true,
         [](PreferenceStore& s) { EXPECT_EQ(s.GetFloat("int"), 1.0f); EXPECT_EQ(s.GetInt("int"), 0); }},
        {"deleting an absent key", [](PreferenceStore& s) { s.DeleteKey("gone"); }, false,
         [](PreferenceStore& s) { EXPECT_FALSE(s.HasKey("gone")); }},
        {"deleting a held key", [](PreferenceStore& s) { s.DeleteKey("int"); }, true,
         [](PreferenceStore& s) { EXPECT_FALSE(s.HasKey("int")); }},
        {"deleted then written back", [](PreferenceStore& s) { s.DeleteKey("int"); s.SetInt("int", 1); }, false,
         [](PreferenceStore& s) { EXPECT_EQ(s.GetInt("int"), 1); }},
        // After DeleteAll the file's rows are going: a write of the same value must stay.
        {"same value after DeleteAll", [](PreferenceStore& s) { s.DeleteAll(); s.SetInt("int", 1); }, true,
         [](PreferenceStore& s) { EXPECT_EQ(s.GetInt("int"), 1); EXPECT_FALSE(s.HasKey("float")); }},
        // SQLite keeps a NaN as NULL: the store must not believe the file holds a NaN.
        {"NaN twice", [](PreferenceStore& s) {
             // The save in the middle puts the NaN into the file. The second write must still
             // count as pending, and the check asks merely for the key and not for its value.
             s.SetFloat("float", std::nanf(""));
             s.Save();
             s.SetFloat("float", std::nanf(""));
         }, true, [](PreferenceStore& s) { EXPECT_TRUE(s.HasKey("float")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code error;
        // Each case starts from an empty folder, so neither the main file nor a log of the case
        // before can play a part.
        fs::remove_all(m_Dir, error);
        fs::create_directories(m_Dir);
        {
            PreferenceStore store;
            ASSERT_TRUE(store.Open(m_File));
            store.SetInt("int", 1);
            store.SetFloat("float", 0.0f);
            store.SetString("text", text);
            store.SetInt("gone", 5);
            ASSERT_TRUE(store.Save());
            // The key is saved once and then deleted with a second save, so the store knows it to
            // be absent. Deleting it again can then be recognised as no change.
            store.DeleteKey("gone");
            ASSERT_TRUE(store.Save());
            c.act(store);
            // Asked before any save, so it shows whether the write was recognised as unchanged at
            // the moment it was made.
            EXPECT_EQ(store.HasUnsavedWrites(), c.pending);
            c.check(store);  // what the game sees before the save...
            // A save with nothing to commit must report success as well.
            ASSERT_TRUE(store.Save());
            c.check(store);  // ...after it...
        }
        PreferenceStore reopened;
        ASSERT_TRUE(reopened.Open(m_File));
        c.check(reopened);  // ...and what the file kept
    }
}

TEST_F(StoreFileTest, RowsReadFromTheFileAreKnownToo) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(m_File));
        store.SetInt("level", 7);
        store.Save();
    }
    // A new store object has no memory of the save above. What it knows about "level" comes from
    // the read that follows.
    PreferenceStore store;
    ASSERT_TRUE(store.Open(m_File));
    EXPECT_EQ(store.GetInt("level"), 7);  // read once: now known without a query
    store.SetInt("level", 7);
    EXPECT_FALSE(store.HasUnsavedWrites());
    store.SetInt("level", 8);
    EXPECT_TRUE(store.HasUnsavedWrites());
}

/// Two saves' worth of documents of the size the game writes.
void SaveGeneration(PreferenceStore& store, int generation) {
    for (int d = 0; d < 30; ++d) {
        // The letter changes from one generation to the next, because a document equal to the
        // saved one would leave nothing to commit and the log would not grow. One generation
        // writes 30 times 300 characters and 40 numbers.
        store.SetString(Numbered("doc", d), std::string(300, static_cast<char>('a' + generation % 26)));
    }
    for (int k = 0; k < 40; ++k) {
        store.SetInt(Numbered("k", k), generation);
    }
    store.Save();
}

TEST_F(StoreFileTest, BackgroundCheckpointsKeepTheLogBelowItsCap) {
    const CheckpointPolicy policy;
    PreferenceStore store(policy);
    ASSERT_TRUE(store.Open(m_File));
    std::uintmax_t largest = 0;
    for (int generation = 1; generation <= 300; ++generation) {
        SaveGeneration(store, generation);
        // The game saves seconds apart; let the worker finish as it would between them.
        store.WaitForBackgroundCheckpoints();
        // Measured after each save and its checkpoint, so the limit is checked against the largest
        // size over all 300 saves and not just the last.
        largest = std::max(largest, store.WalSize());
    }
    // Asks for half of the checkpoints that one per `savesPerCheckpoint` saves would give, which
    // leaves room for saves that share a checkpoint.
    EXPECT_GT(store.BackgroundCheckpoints(), 300u / static_cast<unsigned>(policy.savesPerCheckpoint) / 2);
    EXPECT_GT(largest, 0u);
    EXPECT_LE(largest, static_cast<std::uintmax_t>(policy.walSizeLimit));
    EXPECT_EQ(store.GetInt("k39"), 300);

    // A burst faster than the checkpoints grows the log; the first save after a
    // quiet moment restarts it and cuts the file back to the cap.
    for (int generation = 301; generation <= 600; ++generation) {
        // No waiting here, so saves can outrun the worker.
        SaveGeneration(store, generation);
    }
    // The order matters: the worker first catches up with the whole log, then save 601 can start
    // the log again from its beginning, and the size is checked after one more round.
    store.WaitForBackgroundCheckpoints();
    SaveGeneration(store, 601);
    store.WaitForBackgroundCheckpoints();
    SaveGeneration(store, 602);
    EXPECT_LE(store.WalSize(), static_cast<std::uintmax_t>(policy.walSizeLimit));
    store.Close();
    ASSERT_TRUE(store.Open(m_File));
    EXPECT_EQ(store.GetInt("k0"), 602);
}

TEST_F(StoreFileTest, KillWhileTheWorkerCheckpointsKeepsTheLastSave) {
    // Every save wakes a checkpoint and the kill follows a report at once, so it
    // lands while the worker copies the log into the file or restarts it.
    constexpr int kKeys = 40;
    for (const int killAfter : {2, 5, 13, 40}) {
        SCOPED_TRACE(killAfter);
        for (const char* suffix : {"", "-wal", "-shm"}) {
            // The log and its index go together with the main file, so a round cannot start from
            // what the killed child of the round before left.
            fs::remove(m_File.string() + suffix);
        }
        const auto lines = RunAndKill(
            [&](int fd) {
                PreferenceStore store(CheckpointPolicy{.savesPerCheckpoint = 1});
                store.Open(m_File);
                for (int generation = 1;; ++generation) {
                    for (int k = 0; k < kKeys; ++k) {
                        store.SetString(Numbered("k", k),
                                        Numbered(std::to_string(generation), 0).append(200, 'v'));
                    }
                    store.Save();
                    // One line carries the generation and the number of checkpoints, with a space
                    // between them. std::stoi stops at the space, so the generation is read
                    // without splitting the line.
                    Report(fd, std::to_string(generation) + " " +
                                   std::to_string(store.BackgroundCheckpoints()));
                }
            },
            killAfter);
        ASSERT_FALSE(lines.empty());
        const int lastReported = std::stoi(lines.back());
        // After just a few saves the kill may come before the worker has finished a checkpoint, so
        // the count is required for the longer runs alone.
        if (killAfter >= 13) {
            const auto checkpoints = std::stoi(lines.back().substr(lines.back().find(' ') + 1));
            EXPECT_GT(checkpoints, 0) << "the worker must have been checkpointing";
        }
        PreferenceStore store;
        ASSERT_TRUE(store.Open(m_File));
        const std::string value = store.GetString("k0");
        const int generation = std::atoi(value.c_str());
        EXPECT_GE(generation, lastReported);
        // Each value is compared with the whole text of the first key, so all the keys must come
        // from one and the same save.
        for (int k = 1; k < kKeys; ++k) {
            ASSERT_EQ(store.GetString(Numbered("k", k)), value) << "key " << k;
        }
        // A store left in the middle of a checkpoint must be recovered from its log and not taken
        // for a damaged one.
        EXPECT_TRUE(AsideFiles().empty());
    }
}

TEST_F(StoreFileTest, GarbageFileIsMovedAsideAndTheStoreStartsFresh) {
    std::string garbage;
    for (int i = 0; i < 5000; ++i) {
        // A fixed formula, so each run uses the same bytes: 13 for i = 0, then 7932 % 256 = 252
        // for i = 1.
        garbage += static_cast<char>((i * 7919 + 13) % 256);
    }
    WriteBytes(m_File, garbage);

    log::Capture capture;
    PreferenceStore store;
    ASSERT_TRUE(store.Open(m_File));
    EXPECT_FALSE(store.HasKey("anything"));

    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The file is moved and not altered, so its owner could still try to recover something from
    // it.
    EXPECT_EQ(ReadBytes(aside[0]), garbage);
    EXPECT_EQ(aside[0].extension(), ".db");
    EXPECT_TRUE(capture.Contains(aside[0].string())) << "the log must say where the file went";

    // The fresh store works and keeps what it saves.
    store.SetInt("fresh", 1);
    store.Save();
    store.Close();
    ASSERT_TRUE(store.Open(m_File));
    EXPECT_EQ(store.GetInt("fresh"), 1);
    // Still one file aside: the fresh store was accepted on reopening and not moved away in its
    // turn.
    EXPECT_EQ(AsideFiles().size(), 1u);
}

TEST_F(StoreFileTest, DamagedStoresAreMovedAside) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    // Saves 400 texts of 200 characters and closes the store, so that the data is in the main file
    // when the damage is done and a leftover log cannot mend it.
    const auto makeStore = [](const fs::path& file) {
        PreferenceStore store;
        store.Open(file);
        for (int i = 0; i < 400; ++i) {
            store.SetString(Numbered("doc", i), std::string(200, static_cast<char>('a' + i % 26)));
        }
        store.Save();
        store.Close();
    };
    const Case cases[] = {
        {"cut in half",
         [&](const fs::path& file) {
             makeStore(file);
             fs::resize_file(file, fs::file_size(file) / 2);
         }},
        {"pages overwritten",
         [&](const fs::path& file) {
             makeStore(file);
             // The middle half of the file: whole B-tree pages whatever the page size.
             const auto size = static_cast<std::streamoff>(fs::file_size(file));
             // Opened for reading and writing together, because opening for writing alone would
             // empty the file first.
             std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
             // Starts at a quarter of the size and overwrites half of it: for 80000 bytes that is
             // 20000 up to 60000. The header at the front stays whole.
             io.seekp(size / 4);
             io << std::string(static_cast<std::size_t>(size / 2), '\x5a');
         }},
        {"other table layout",
         [&](const fs::path& file) {
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             // This file is a sound SQLite database. It is refused because its table has other
             // columns than the store's, not because anything in it is broken.
             sqlite3_exec(db, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2)", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"a directory in its place", [&](const fs::path& file) { fs::create_directory(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(m_Dir)) {
            // Removes the files moved aside by the case before, so that the count of exactly one
            // below refers to this case.
            fs::remove_all(entry.path());
        }
        c.damage(m_File);
        // Taken before Open, which moves the file. The directory case has no file size, so it gets
        // 0 and skips the size comparison further down.
        const auto damagedSize = fs::is_regular_file(m_File) ? fs::file_size(m_File) : 0;

        log::Capture capture;
        PreferenceStore store;
        ASSERT_TRUE(store.Open(m_File));
        EXPECT_FALSE(store.HasKey("doc1"));
        const auto aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        if (damagedSize > 0) {
            EXPECT_EQ(fs::file_size(aside[0]), damagedSize);
        }
        EXPECT_TRUE(capture.Contains("moved it aside"));
    }
}

TEST_F(StoreFileTest, AsideNamesNeverReuseATakenName) {
    // One fixed time is used for all the names, which forces them to collide and brings out the
    // numbering.
    const auto when = std::chrono::system_clock::now();
    const fs::path first = AsideNameFor(m_File, when);
    EXPECT_EQ(first.parent_path(), m_Dir);
    EXPECT_NE(first.filename().string().find("prefs.unreadable-"), std::string::npos);
    WriteBytes(first, "one");
    const fs::path second = AsideNameFor(m_File, when);
    EXPECT_NE(second, first);
    EXPECT_NE(second.filename().string().find("-2.db"), std::string::npos);
    // A taken companion name blocks the name too.
    auto wal = second;
    wal += "-wal";
    // Only the companion of the second name exists, not the file itself. Handing out that name
    // would pair a moved store with a log that is not its own, so the next number is taken.
    WriteBytes(wal, "log");
    const fs::path third = AsideNameFor(m_File, when);
    EXPECT_NE(third.filename().string().find("-3.db"), std::string::npos);

    // Moving aside twice in the same second keeps both files.
    WriteBytes(m_File, "bad one");
    // With this same time the first name is taken and the second is blocked, so both moves below
    // have to find later numbers.
    ASSERT_TRUE(MoveStoreFileAside(m_File, when).has_value());
    WriteBytes(m_File, "bad two");
    const auto moved = MoveStoreFileAside(m_File, when);
    ASSERT_TRUE(moved.has_value());
    // The file that already had the first name keeps its content, so neither move overwrote it.
    EXPECT_EQ(ReadBytes(first), "one");
    EXPECT_EQ(ReadBytes(*moved), "bad two");
    EXPECT_FALSE(fs::exists(m_File));
}

TEST_F(StoreFileTest, UnreachableFolderFallsBackToMemoryAndMovesNothing) {
    // A regular file in the place of the parent folder makes the path unreachable for every user,
    // which missing permissions would not do for root.
    WriteBytes(m_Dir / "blocker", "a file where a folder should be");
    const fs::path file = m_Dir / "blocker" / "prefs.db";
    log::Capture capture;
    PreferenceStore store;
    // Open returns false here, unlike for a damaged file, which is moved aside and replaced by a
    // fresh store.
    EXPECT_FALSE(store.Open(file));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(capture.Contains("works in memory"));
    store.SetInt("still", 1);
    EXPECT_EQ(store.GetInt("still"), 1);
    EXPECT_FALSE(store.Save()) << "a save that keeps nothing is a failed save";
    EXPECT_TRUE(store.LastSaveProblem());
    // The failed save drops nothing: the value can still be read from memory for the rest of the
    // run.
    EXPECT_EQ(store.GetInt("still"), 1);
    EXPECT_EQ(ReadBytes(m_Dir / "blocker"), "a file where a folder should be");
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(StoreFileTest, PlayerPrefsWorksInMemoryUntilOpened) {
    // PlayerPrefs is used through static calls on one shared store, so values left by earlier code
    // in this process are cleared first.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("before", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("before"), 1);

    PlayerPrefs::Open(m_File);
    EXPECT_FALSE(PlayerPrefs::HasKey("before"));  // the file's store replaces the one in memory
    PlayerPrefs::SetString("name", "Country1");
    PlayerPrefs::SetFloat("speed", 2.5f);
    PlayerPrefs::Save();
    PlayerPrefs::Checkpoint();
    PlayerPrefs::Close();
    // After Close the shared store is in memory again and empty, although "name" was saved to the
    // file.
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));

    PlayerPrefs::Open(m_File);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Country1");
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 2.5f);
    // Closed at the end because the shared store outlives this test, while TearDown is about to
    // remove the folder with its file.
    PlayerPrefs::Close();
}

}  // namespace
}  // namespace vs
