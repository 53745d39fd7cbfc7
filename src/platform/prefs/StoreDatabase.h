#pragma once
// The SQLite side of the preference store: one connection, the prefs table and
// its prepared statements. PreferenceStore adds the locking, the fallback to
// memory and the handling of unreadable files; nothing else includes this.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vs::detail {

/// The kind column: which of the three value kinds a row holds.
enum class ValueKind : int { Int = 1, Float = 2, String = 3 };

/// Why a store file could not be used.
enum class OpenFailure {
    None,
    Unreadable,   ///< the file is there but is not a readable store: move it aside
    Unavailable,  ///< the file cannot be reached now (locked, no folder): leave it alone
};

/// Owns one SQLite connection with the prefs table ready and its statements prepared.
/// Every write first makes sure the connection's write transaction is open; Commit()
/// ends it. Errors are logged with the tag PREFS and reported as false or empty.
class StoreDatabase {
public:
    /// A fresh database in memory.
    static std::unique_ptr<StoreDatabase> InMemory();
    /// Opens `file` in WAL mode with synchronous=FULL and automatic checkpoints off,
    /// checks it (quick integrity check, table layout) and prepares the statements.
    /// On failure returns null with `failure` and a readable `reason` filled in.
    static std::unique_ptr<StoreDatabase> OpenFile(const std::filesystem::path& file,
                                                   OpenFailure& failure, std::string& reason);
    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    bool WriteInteger(std::string_view key, std::int64_t value);
    bool WriteReal(std::string_view key, double value);
    bool WriteText(std::string_view key, std::string_view value);
    /// The value under `key` when it exists and holds that kind.
    [[nodiscard]] std::optional<std::int64_t> ReadInteger(std::string_view key);
    [[nodiscard]] std::optional<double> ReadReal(std::string_view key);
    [[nodiscard]] std::optional<std::string> ReadText(std::string_view key);
    [[nodiscard]] bool Has(std::string_view key);
    bool Delete(std::string_view key);
    bool DeleteAll();

    /// True while a write transaction is open (writes not yet committed).
    [[nodiscard]] bool InTransaction() const;
    /// Commits the open transaction; true when there was none.
    bool Commit();
    /// Drops the open transaction, if any.
    void Rollback();
    /// PRAGMA wal_checkpoint(TRUNCATE); false while a transaction is open or when
    /// the checkpoint could not finish.
    bool Checkpoint();
    [[nodiscard]] bool IsInMemory() const { return m_InMemory; }

private:
    struct Statements;

    StoreDatabase(sqlite3* connection, bool inMemory);
    bool Prepare(std::string& reason);
    bool BeginIfNeeded();
    bool StepDone(sqlite3_stmt* statement, std::string_view what);
    /// Positions the select statement on `key`'s row of `kind`; false when there is none.
    bool SelectRow(std::string_view key, ValueKind kind);

    sqlite3* m_Connection = nullptr;
    bool m_InMemory = false;
    std::unique_ptr<Statements> m_Statements;
};

}  // namespace vs::detail
