#pragma once
// The SQLite side of the preference store: one connection, the prefs table and
// its prepared statements. PreferenceStore adds the locking, the pending writes,
// the fallback to memory, the checkpoint worker and the handling of unreadable
// files; nothing else includes this.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PendingWrites.h"
#include "platform/prefs/SaveProblem.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vs::detail {

/// Why a store file could not be used.
enum class OpenFailure {
    None,
    Unreadable,   ///< the file is there but is not a readable store: move it aside
    Unwritable,   ///< the file may be a good store that cannot be written now: open it read-only
    Unavailable,  ///< the file cannot be reached now (locked, no folder): leave it alone
};

/// Owns one SQLite connection with the prefs table ready and its statements prepared.
/// Reads run on their own; writes arrive together in CommitWrites(), one transaction
/// per save. Errors are logged with the tag PREFS and reported as false or empty.
class StoreDatabase {
public:
    /// A fresh database in memory.
    static std::unique_ptr<StoreDatabase> InMemory();
    /// Opens `file` in WAL mode with synchronous=FULL and automatic checkpoints off,
    /// with `walSizeLimit` as journal_size_limit (a log restarted after a checkpoint
    /// is cut back to that size, and never below it), checks it (full integrity
    /// check, table layout) and prepares the statements. `readOnly` opens an existing
    /// file for reading only (no creation, no changes). On failure returns null with
    /// `failure` and a readable `reason` filled in.
    static std::unique_ptr<StoreDatabase> OpenFile(const std::filesystem::path& file,
                                                   std::int64_t walSizeLimit, bool readOnly,
                                                   OpenFailure& failure, std::string& reason);
    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    /// The saved row under `key`: its kind and value, or `deleted` when there is none;
    /// empty when it could not be read (logged).
    [[nodiscard]] std::optional<PendingValue> ReadValue(std::string_view key);

    /// Applies `writes` (DeleteAll first, then each change) in one transaction and
    /// returns once it is durable. On failure nothing of it is kept in the file, the
    /// failure is logged and false returned, so the caller can keep them pending.
    bool CommitWrites(const PendingWrites& writes);
    /// Why the last CommitWrites() that failed could not finish.
    [[nodiscard]] SaveProblem LastSaveProblem() const { return m_LastSaveProblem; }
    /// The store id in the file's header (user_version), 0 when it has none yet.
    [[nodiscard]] std::uint32_t StoreId();
    /// Writes a new store id into the header (one small transaction); false on failure.
    bool SetStoreId(std::uint32_t id);
    [[nodiscard]] bool IsReadOnly() const { return m_ReadOnly; }
    /// The connection, for SQLite's online backup (the caller holds the store's lock).
    [[nodiscard]] sqlite3* Connection() const { return m_Connection; }
    /// PRAGMA wal_checkpoint(TRUNCATE); false when the checkpoint could not finish.
    bool Checkpoint();
    /// Bytes of log content after the last commit (frames since the log last
    /// restarted), which is what a checkpoint would have to fold in.
    [[nodiscard]] std::uint64_t WalContentBytes() const;
    [[nodiscard]] bool IsInMemory() const { return m_InMemory; }

private:
    struct Statements;

    StoreDatabase(sqlite3* connection, bool inMemory);
    bool Prepare(std::string& reason);
    static int OnWalCommit(void* self, sqlite3* connection, const char* database, int frames);
    bool InTransaction() const;
    void Rollback();
    bool ApplyChange(const std::string& key, const PendingValue& change);
    bool StepDone(sqlite3_stmt* statement, std::string_view what);

    sqlite3* m_Connection = nullptr;
    bool m_InMemory = false;
    int m_WalFrames = 0;  // frames in the log after the last commit, from the WAL hook
    int m_PageSize = 4096;
    bool m_ReadOnly = false;
    SaveProblem m_LastSaveProblem = SaveProblem::WriteFailed;
    std::unique_ptr<Statements> m_Statements;
};

}  // namespace vs::detail
