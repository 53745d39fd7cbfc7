// The store when its file fails it: a full or read-only disk (saves report why,
// the progress stays in memory and in the file, nothing is moved aside), a
// damaged B-tree that only the full integrity check sees, and a log that
// belongs to another store.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/StoreBackups.h"
#include "support/SmallDisk.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

// Reads through stream buffer iterators, which skip no whitespace and translate nothing, so the
// bytes come back exactly. A file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Looks at the folder's direct entries, and counts those whose file name contains `part` anywhere.
int CountNamed(const fs::path& folder, std::string_view part) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        count += entry.path().filename().string().find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

/// Keys "key000" to "key599" with long values: a store of several B-tree pages.
void WriteManyKeys(PreferenceStore& store) {
    for (int i = 0; i < 600; ++i) {
        char key[16];
        // Three padded digits make the text order of the keys the same as their number order. The
        // flipped key test relies on this: "key950" sorts after "key599" and so cannot stand where
        // "key150" was.
        std::snprintf(key, sizeof key, "key%03d", i);
        store.SetString(key, std::string(120, static_cast<char>('a' + i % 26)));
    }
}

class SmallDiskStore : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so machines that cannot provide the
        // small disk report a skip and not a failure.
        if (!disk.available()) GTEST_SKIP() << "skipped: " << disk.why();
    }
    test::SmallDisk disk{2 * 1024 * 1024};
    fs::path file() const { return disk.path() / "prefs.db"; }
};

TEST_F(SmallDiskStore, FullDiskFailsTheSaveKeepsTheWritesAndRetries) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file()));
    store.SetInt("cash", 7381);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.LastSaveProblem());

    // The disk is filled after one good save, so the store's files already exist and the failure
    // comes from growing them, not from creating them.
    disk.Fill();
    store.SetInt("cash", 10611);
    WriteManyKeys(store);  // more than the log's preallocated room
    EXPECT_FALSE(store.Save());
    ASSERT_TRUE(store.LastSaveProblem());
    EXPECT_EQ(*store.LastSaveProblem(), SaveProblem::DiskFull);
    EXPECT_EQ(store.GetInt("cash"), 10611) << "the unsaved state stays in memory";
    EXPECT_TRUE(store.HasUnsavedWrites());

    // Nothing is written between freeing the disk and the next save, so that save can only succeed
    // by committing the writes the failed one kept.
    disk.Free();
    EXPECT_TRUE(store.Save()) << "the next save retries";
    EXPECT_FALSE(store.LastSaveProblem());
    store.Close();
    // Reopening drops the state in memory, so the value read next has to come from the file.
    ASSERT_TRUE(store.Open(file()));
    EXPECT_EQ(store.GetInt("cash"), 10611);
    EXPECT_EQ(CountNamed(disk.path(), ".unreadable-"), 0);
}

TEST_F(SmallDiskStore, ReadOnlyDiskIsPlayedReadOnlyAndNothingIsMovedAside) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(file()));
        store.SetInt("shafts", 15);
        ASSERT_TRUE(store.Save());
    }
    ASSERT_TRUE(disk.SetReadOnly(true));
    PreferenceStore store;
    log::Capture capture;
    // Open succeeds on a read-only disk, since the progress can still be read. What marks the
    // state is IsReadOnly and the save problem.
    ASSERT_TRUE(store.Open(file()));
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_EQ(store.GetInt("shafts"), 15) << "the progress is read from the unwritable file";
    ASSERT_TRUE(store.LastSaveProblem()) << "the problem is known before the first save";
    EXPECT_EQ(*store.LastSaveProblem(), SaveProblem::NotWritable);
    EXPECT_EQ(CountNamed(disk.path(), ".unreadable-"), 0) << "an unwritable file is not a damaged file";

    // Writes are still accepted while the file is read-only. The failed save leaves 16 in memory,
    // and the later save commits it without being told again.
    store.SetInt("shafts", 16);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("shafts"), 16);

    ASSERT_TRUE(disk.SetReadOnly(false));
    EXPECT_TRUE(store.Save()) << "a save tries the file again";
    EXPECT_FALSE(store.IsReadOnly());
    store.Close();
    ASSERT_TRUE(store.Open(file()));
    EXPECT_EQ(store.GetInt("shafts"), 16);
}

TEST_F(SmallDiskStore, ReadOnlyDiskWithAKilledRunsLogStillShowsTheProgress) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(file()));
        store.SetInt("shafts", 15);
        ASSERT_TRUE(store.Save());
        // Puts 15 into the main file, so the 16 saved next is at first in the log alone. That
        // makes 15 the least the read-only open has to show.
        ASSERT_TRUE(store.Checkpoint());
        store.SetInt("shafts", 16);
        ASSERT_TRUE(store.Save());
        // A killed process leaves its log; here without the log's index.
        fs::copy_file(file().string() + "-wal", disk.path() / "kept-wal");
    }
    // The log was copied while the store was open, because SQLite normally removes it when the
    // last connection closes. Putting it back after the close recreates what a killed process
    // leaves behind.
    fs::rename(disk.path() / "kept-wal", file().string() + "-wal");
    // SQLite keeps the log's index in the -shm file and cannot create a new one on a read-only
    // disk, so this is the hard case for reading the log.
    fs::remove(file().string() + "-shm");
    ASSERT_TRUE(disk.SetReadOnly(true));
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file()));
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_GE(store.GetInt("shafts"), 15) << "the main file's progress, not a fresh game";
    ASSERT_TRUE(disk.SetReadOnly(false));
}

class StoreFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vs-prefs-XXXXXX").string();
        // mkdtemp writes the final name into the pattern in place, so `dir` is set from it
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code error;
        // The overload with an error code does not report a file system error by throwing, so a
        // failed clean-up cannot hide the test's own result.
        fs::remove_all(dir, error);
    }
    fs::path dir;
};

TEST_F(StoreFolder, FlippedBitThatOnlyBreaksKeyOrderIsCaughtAndTheNewestGoodBackupRestored) {
    const fs::path file = dir / "prefs.db";
    const auto now = std::chrono::system_clock::now();
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(file));
        WriteManyKeys(store);
        store.SetInt("elevator.level", 52);
        ASSERT_TRUE(store.Save());
        // The older copy holds level 52 and the later one 53, so the level read after a restore
        // tells which copy was used.
        ASSERT_TRUE(BackUpStore(file, now - std::chrono::hours(2)));
        store.SetInt("elevator.level", 53);
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(BackUpStore(file, now - std::chrono::minutes(10)));
    }
    // The newest copy is damaged too: the one before it is taken.
    const auto newest = ListBackups(file);
    // The list is sorted newest first: index 0 is the copy from 10 minutes ago with 53, index 1
    // the one from 2 hours ago with 52.
    ASSERT_EQ(newest.size(), 2u);
    WriteBytes(dir / "spare.db", ReadBytes(newest[0].file));
    {
        std::string damaged = ReadBytes(newest[0].file);
        // Overwrites 4096 bytes in the middle and keeps the length. The 600 values of 120
        // characters make the copy far longer than twice that.
        damaged.replace(damaged.size() / 2, 4096, std::string(4096, '\x5a'));
        WriteBytes(newest[0].file, damaged);
    }
    // "key150" becomes "key950" (one bit: '1' is 0x31, '9' 0x39): every page still
    // parses, only the order of the keys is wrong, which the quick check never sees.
    std::string bytes = ReadBytes(file);
    const std::string from = "key150";
    std::size_t flipped = 0;
    // A key's bytes can occur more than once in a B-tree file, so every occurrence is changed.
    // Offset 3 is the first digit, as "key" takes offsets 0 to 2.
    for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1)) {
        bytes[at + 3] = static_cast<char>(bytes[at + 3] ^ 0x08);
        ++flipped;
    }
    ASSERT_GT(flipped, 0u);
    WriteBytes(file, bytes);

    log::Capture capture;
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(file));
        EXPECT_TRUE(capture.Contains("integrity check failed"));
        EXPECT_EQ(CountNamed(dir, ".unreadable-"), 1) << "the damaged file is kept aside, never written back";
        ASSERT_TRUE(store.RestoredBackup());
        EXPECT_EQ(store.RestoredBackup()->file, newest[1].file);
        EXPECT_EQ(store.GetInt("elevator.level"), 52);
        // The key is back under its right name, because the whole store came from the backup and
        // was not repaired in place.
        EXPECT_TRUE(store.HasKey("key150"));
    }
    // With a good newest copy, that one is restored.
    fs::rename(dir / "spare.db", newest[0].file);
    // This time the file is no database at all, and the restored level must be 53, from the
    // undamaged copy that was set aside earlier.
    WriteBytes(file, "not a store at all");
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    ASSERT_TRUE(store.RestoredBackup());
    EXPECT_EQ(store.GetInt("elevator.level"), 53);
}

TEST_F(StoreFolder, BackupsAreKeptByAge) {
    const fs::path file = dir / "prefs.db";
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("k", 1);
        ASSERT_TRUE(store.Save());
    }
    const auto now = std::chrono::system_clock::now();
    using std::chrono::hours;
    using std::chrono::minutes;
    // Ten copies a minute apart, then one every 30 minutes over 2 days, then a daily one for 10 days.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(BackUpStore(file, now - minutes(i)));
    // The offsets run from 40 minutes to 2890 minutes, a little over 48 hours. With the ten copies
    // before and the ten daily ones after, 116 copies exist before pruning.
    for (int i = 1; i <= 96; ++i) ASSERT_TRUE(BackUpStore(file, now - minutes(10 + 30 * i)));
    for (int d = 3; d <= 12; ++d) ASSERT_TRUE(BackUpStore(file, now - hours(24 * d)));
    PruneBackups(file, now);
    const auto kept = ListBackups(file);
    int lastHour = 0;
    int lastDay = 0;
    int older = 0;
    for (const auto& backup : kept) {
        const auto age = now - backup.when;
        // Sorts the kept copies by age: up to an hour, more than a week, and between one day and
        // one week, which `lastDay` counts. Copies between an hour and a day are covered by the
        // size limits alone.
        if (age <= hours(1)) ++lastHour;
        else if (age > hours(24 * 7)) ++older;
        else if (age > hours(24)) ++lastDay;
    }
    // Backup times come back in whole seconds, so the newest one equals `now` rounded down and not
    // `now` itself.
    EXPECT_EQ(kept.front().when, std::chrono::floor<std::chrono::seconds>(now)) << "the newest copy is kept";
    EXPECT_GE(lastHour, 5) << "the last 5 are kept";
    EXPECT_LE(kept.size(), 5u + 25u + 8u) << "one an hour for a day, one a day for a week";
    EXPECT_GE(kept.size(), 5u + 20u);
    EXPECT_EQ(older, 0) << "nothing older than a week";
    EXPECT_GE(lastDay, 5);
}

TEST_F(StoreFolder, LogOfAnotherStoreIsNeverApplied) {
    // The live store's log, as a killed process leaves it.
    const fs::path live = dir / "live";
    const fs::path other = dir / "other";
    const fs::path mixed = dir / "mixed";
    for (const auto& folder : {live, other, mixed}) fs::create_directory(folder);
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(live / "prefs.db"));
        WriteManyKeys(store);
        store.SetInt("which", 1);
        ASSERT_TRUE(store.Save());
        // Log and owner note are copied while the store is still open, because a normal close
        // would leave no such log behind.
        fs::copy_file(live / "prefs.db-wal", mixed / "prefs.db-wal");
        fs::copy_file(live / "prefs.db-wal-owner", mixed / "prefs.db-wal-owner");
    }
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(other / "prefs.db"));
        // This store is closed before its file is copied, so the main file alone holds the 2 and
        // no log has to travel with it.
        store.SetInt("which", 2);
        ASSERT_TRUE(store.Save());
    }
    // Another store's file copied in beside that log.
    fs::copy_file(other / "prefs.db", mixed / "prefs.db");

    log::Capture capture;
    PreferenceStore store;
    ASSERT_TRUE(store.Open(mixed / "prefs.db"));
    EXPECT_EQ(store.GetInt("which"), 2) << "the file is read as it is";
    // "key001" was written to the live store and not to the other one, so finding it here would
    // mean the foreign log had been applied.
    EXPECT_FALSE(store.HasKey("key001"));
    EXPECT_TRUE(capture.Contains("belongs to store"));
    EXPECT_EQ(CountNamed(mixed, ".unreadable-"), 0);
    EXPECT_EQ(CountNamed(mixed, "foreign"), 1) << "the foreign log is kept aside";

    // The store's own log after a kill is still applied.
    store.SetInt("which", 3);
    ASSERT_TRUE(store.Save());
    // The three files are copied under a new name while the store is still open, as a kill would
    // leave them. Reading 3 afterwards shows that the log is matched to the store itself and not
    // to its path.
    fs::copy_file(mixed / "prefs.db", dir / "own.db");
    fs::copy_file(mixed / "prefs.db-wal", dir / "own.db-wal");
    fs::copy_file(mixed / "prefs.db-wal-owner", dir / "own.db-wal-owner");
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(dir / "own.db"));
    EXPECT_EQ(reopened.GetInt("which"), 3);
}

}  // namespace
}  // namespace vs
