#pragma once
// The key-value store behind PlayerPrefs: int, float and string values in one
// SQLite table (key TEXT PRIMARY KEY, kind, value). Writes are kept in memory,
// visible at once, and become durable together at the next Save(), in one
// transaction. The file runs in WAL mode with synchronous=FULL: a process killed
// at any instant leaves the last completed save intact. A checkpoint worker
// (CheckpointWorker.h) folds the log back into the file in the background after
// saves, so the log stays below a small cap without a checkpoint on the frame.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/CheckpointWorker.h"
#include "platform/prefs/PendingWrites.h"
#include "platform/prefs/SaveProblem.h"
#include "platform/prefs/StoreBackups.h"

struct sqlite3;

namespace vs {

namespace detail {
class StoreDatabase;
}  // namespace detail

/// One store, either in memory (after construction and after Close()) or backed by
/// a file (after Open()). Every method may be called from any thread; calls are
/// serialized by an internal lock. Failures of the file are logged, never thrown.
class PreferenceStore {
public:
    /// Starts in memory: everything works, nothing is kept past the process.
    /// `policy` rules the background checkpoints of every file opened later.
    explicit PreferenceStore(const CheckpointPolicy& policy = CheckpointPolicy());
    /// Closes the file as Close() does.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// Opens (or creates) the store file, replacing the current store (unsaved writes
    /// of the current store are dropped). A file that cannot be written (permissions,
    /// read-only disk, disk full) but can be read is opened read-only: the game reads
    /// its progress, LastSaveProblem() says why nothing is kept, and every Save()
    /// tries the file again. A file that cannot be read as a store (not a database,
    /// corrupt, failing the integrity check, wrong table layout) is moved aside under
    /// a name with a timestamp, a log line says where, and a fresh store starts at
    /// `file`. A log beside it that belongs to another store is moved aside first
    /// (LogOwner.h). Returns true when the store is now backed by `file`; false when
    /// it had to fall back to memory (also logged): then every Save() fails with a
    /// problem and tries to make `file` again, as long as it is missing or empty.
    bool Open(const std::filesystem::path& file);
    /// Drops unsaved writes (as a crash would), ends the checkpoint worker, checkpoints
    /// the write-ahead log into the main file (TRUNCATE), closes it and goes back to an
    /// empty store in memory.
    void Close();
    /// True while the store is backed by a file.
    [[nodiscard]] bool IsOpen() const;
    /// The file given to the last successful Open(), empty while in memory.
    [[nodiscard]] std::filesystem::path File() const;

    /// Writes `value` under `key`, visible at once and durable at the next Save(). A
    /// write of the value the file is known to hold already (same kind, same value;
    /// a float by its bits) leaves nothing pending, and takes back a pending change.
    void SetInt(std::string_view key, int value);
    /// As SetInt, for a float.
    void SetFloat(std::string_view key, float value);
    /// As SetInt, for a text (any bytes, NUL included).
    void SetString(std::string_view key, std::string_view value);
    /// Absent keys, and keys holding a value of another kind, read 0, 0.0 and "".
    [[nodiscard]] int GetInt(std::string_view key) const;
    [[nodiscard]] float GetFloat(std::string_view key) const;
    [[nodiscard]] std::string GetString(std::string_view key) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;
    /// Removes `key` at the next Save(); nothing is pending when the file is known
    /// not to hold it.
    void DeleteKey(std::string_view key);
    /// Removes every key at the next Save().
    void DeleteAll();

    /// Commits every write since the last save in one transaction and returns once it
    /// is on disk, then wakes the checkpoint worker when a checkpoint is due (never
    /// waiting for one). Returns false (and logs) when the commit failed; the writes
    /// then stay pending for the next save.
    bool Save();
    /// Why the last Save() failed, or empty when it worked (or none has run since
    /// Open()); a store opened read-only reports NotWritable or DiskFull from the start.
    /// Kept through Close(), so a front end can still ask after the game has quit.
    [[nodiscard]] std::optional<SaveProblem> LastSaveProblem() const;
    /// True while the file is open for reading only (it could not be written).
    [[nodiscard]] bool IsReadOnly() const;
    /// Asks for a copy of the file into its backups folder (StoreBackups.h), made on a
    /// thread of its own from the last completed save; returns at once. Does nothing
    /// in memory or read-only. Close() finishes a copy asked for.
    void RequestBackupCopy();
    /// Blocks until the copies asked for are made (tests, the command line).
    void WaitForBackupCopies();
    /// The backup that Open() restored because the file could not be read, or empty.
    [[nodiscard]] std::optional<StoreBackup> RestoredBackup() const;
    /// Runs `use` with the open connection under the store's lock (for a consistent
    /// copy by SQLite's online backup); returns false without calling it in memory.
    bool WithConnection(const std::function<void(sqlite3*)>& use) const;
    /// True when there are writes that the next Save() would commit.
    [[nodiscard]] bool HasUnsavedWrites() const;
    /// Folds the write-ahead log into the main file and truncates it
    /// (PRAGMA wal_checkpoint(TRUNCATE)), waiting for a background checkpoint in
    /// progress. Meant for pause and quit; durability never depends on it. Does
    /// nothing and returns false while unsaved writes are pending: the game is
    /// between a change and its save, and the next save would refill the log.
    bool Checkpoint();
    /// Size in bytes of the write-ahead log file (0 in memory or when it is absent).
    /// A reused log keeps its length, so this is the space it takes, not its content.
    [[nodiscard]] std::uintmax_t WalSize() const;
    /// Blocks until the checkpoint worker has no checkpoint running or due, as between
    /// two saves of a game (tests and benchmarks). Never call it on the frame.
    void WaitForBackgroundCheckpoints() const;
    /// Background checkpoints completed since the file was opened (0 in memory).
    [[nodiscard]] std::uint64_t BackgroundCheckpoints() const;

private:
    void OpenInMemoryLocked();
    /// Tries to open the read-only file for writing again; true when it now can be.
    bool ReopenWritableLocked();
    /// Tries to make the file that Open() could not use; true when the store is now on it.
    bool CreateTargetLocked();
    /// Gives a writable file its store id and records it as its log's owner.
    void ClaimLogLocked();
    void CloseLocked();
    /// What the game sees under `key`: its pending change, else the saved row.
    [[nodiscard]] const detail::PendingValue& ValueLocked(std::string_view key) const;
    /// The row the file holds under `key` when the store knows it without a query
    /// and no DeleteAll is pending; else null.
    [[nodiscard]] const detail::PendingValue* KnownSavedLocked(std::string_view key) const;
    /// After a commit of `writes`: the file now holds them, so they are remembered.
    void RememberCommittedLocked(const detail::PendingWrites& writes);

    const CheckpointPolicy m_Policy;
    mutable std::mutex m_Mutex;
    std::unique_ptr<detail::StoreDatabase> m_Db;
    detail::PendingWrites m_Pending;
    /// The rows the file holds, for keys read or saved since it was opened (absent
    /// ones as deleted): the game reads some flags every frame, and a query costs file
    /// locks each time. A write of the value a known row already holds is no change:
    /// it is durable already, so it leaves nothing for the next save to commit.
    mutable std::map<std::string, detail::PendingValue, std::less<>> m_Saved;
    std::unique_ptr<detail::CheckpointWorker> m_Worker;  // null in memory or when it could not start
    std::filesystem::path m_File;
    std::optional<SaveProblem> m_SaveProblem;
    std::unique_ptr<BackupWorker> m_Backups;  // null in memory and read-only
    std::optional<StoreBackup> m_Restored;
    /// The file Open() fell back to memory from, while it is still to be made.
    std::filesystem::path m_RetryTarget;
};

}  // namespace vs
