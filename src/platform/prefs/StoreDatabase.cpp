#include "platform/prefs/StoreDatabase.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <span>
#include <system_error>

#include <sqlite3.h>

#include "platform/log/Log.h"

namespace vs::detail {
namespace {

constexpr std::string_view kTag = "PREFS";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

/// Leaves a statement ready for its next use whichever way the caller returns.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : m_Statement(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(m_Statement);
        sqlite3_clear_bindings(m_Statement);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* m_Statement;
};

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    // SQLITE_STATIC: the key outlives the statement's use, which ends at ResetOnExit.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

OpenFailure Classify(int resultCode, const std::filesystem::path& file) {
    switch (resultCode & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
            return OpenFailure::Unavailable;
        // A file that cannot be written is not a damaged file: the disk is full or
        // read-only, or the file belongs to someone else. Its progress is still there.
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_PERM:
        case SQLITE_IOERR:
        case SQLITE_AUTH:
            return OpenFailure::Unwritable;
        case SQLITE_CANTOPEN: {
            // Nothing to move aside when the file is not there (the folder is missing
            // or cannot be written). A regular file there may only lack write access
            // (or its log cannot be made); anything else cannot be used as a store.
            std::error_code error;
            const auto status = std::filesystem::symlink_status(file, error);
            if (!std::filesystem::exists(status)) {
                return OpenFailure::Unavailable;
            }
            return std::filesystem::is_regular_file(std::filesystem::status(file, error)) ? OpenFailure::Unwritable
                                                                                         : OpenFailure::Unreadable;
        }
        default:
            return OpenFailure::Unreadable;
    }
}

/// True when `file` has a log with frames beside it.
bool HasLogContent(const std::filesystem::path& file) {
    std::error_code error;
    auto wal = file;
    wal += "-wal";
    const auto size = std::filesystem::file_size(wal, error);
    return !error && size > 0;
}

/// True when the log beside `file` can be read from a read-only connection (its
/// index is there, or can be made).
bool LogReadable(const std::filesystem::path& file) {
    sqlite3* probe = nullptr;
    const bool readable =
        sqlite3_open_v2(file.c_str(), &probe, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_exec(probe, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(probe);
    if (!readable) {
        log::Warning(kTag, "the log beside {} cannot be read on this disk; reading the main file as it is",
                     file.string());
    }
    return readable;
}

/// A URI that opens `file` as immutable: no locks, no log, no index file.
std::string ImmutableUri(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0x0f];
        }
    }
    return uri + "?immutable=1";
}

/// What a failed write of the connection means for the player.
SaveProblem ProblemOf(sqlite3* connection) {
    const int code = sqlite3_extended_errcode(connection);
    const int system = sqlite3_system_errno(connection);
    if ((code & 0xff) == SQLITE_FULL || system == ENOSPC || system == EDQUOT) {
        return SaveProblem::DiskFull;
    }
    if ((code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_PERM || (code & 0xff) == SQLITE_CANTOPEN ||
        system == EROFS || system == EACCES || system == EPERM) {
        return SaveProblem::NotWritable;
    }
    return SaveProblem::WriteFailed;
}

/// Runs `sql` and returns the text of the first column of its first row ("" when
/// there is none), or empty with `rc` set on failure.
std::optional<std::string> QueryFirstText(sqlite3* connection, const char* sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
    StatementPtr statement(raw);
    if (rc != SQLITE_OK) {
        return std::nullopt;
    }
    rc = sqlite3_step(statement.get());
    if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
        return std::string();
    }
    if (rc != SQLITE_ROW) {
        return std::nullopt;
    }
    rc = SQLITE_OK;
    const auto* text = sqlite3_column_text(statement.get(), 0);
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

}  // namespace

struct StoreDatabase::Statements {
    StatementPtr upsert;
    StatementPtr select;
    StatementPtr remove;
    StatementPtr removeAll;
    StatementPtr begin;
    StatementPtr commit;
    StatementPtr rollback;
    StatementPtr checkpoint;
};

StoreDatabase::StoreDatabase(sqlite3* connection, bool inMemory)
    : m_Connection(connection), m_InMemory(inMemory), m_Statements(std::make_unique<Statements>()) {}

StoreDatabase::~StoreDatabase() {
    if (m_Connection != nullptr && m_Statements && m_Statements->rollback) {
        Rollback();
    }
    m_Statements.reset();  // statements must be finalized before the connection closes
    sqlite3_close(m_Connection);
}

std::unique_ptr<StoreDatabase> StoreDatabase::InMemory() {
    sqlite3* connection = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &connection,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<StoreDatabase> db(new StoreDatabase(connection, true));
    std::string reason;
    const bool ready = rc == SQLITE_OK &&
                       sqlite3_exec(connection,
                                    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
                                    " kind INTEGER NOT NULL, value) WITHOUT ROWID",
                                    nullptr, nullptr, nullptr) == SQLITE_OK &&
                       db->Prepare(reason);
    assert(ready && "an in-memory SQLite database must always open");
    (void)ready;
    return db;
}

std::unique_ptr<StoreDatabase> StoreDatabase::OpenFile(const std::filesystem::path& file,
                                                       std::int64_t walSizeLimit, bool readOnly,
                                                       OpenFailure& failure,
                                                       std::string& reason) {
    sqlite3* connection = nullptr;
    int rc = SQLITE_OK;
    if (readOnly && (!HasLogContent(file) || !LogReadable(file))) {
        // On a read-only disk there is no room for the log's index either; with no
        // log to read, the file can be read as it is (and nothing else can change it).
        // A log that cannot be read without its index is left for a writable start:
        // the main file still holds every save up to its last checkpoint.
        rc = sqlite3_open_v2(ImmutableUri(file).c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                             nullptr);
    } else {
        rc = sqlite3_open_v2(file.c_str(), &connection,
                             readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    std::unique_ptr<StoreDatabase> db(new StoreDatabase(connection, false));
    db->m_ReadOnly = readOnly;
    const auto fail = [&](int code, std::string why) -> std::unique_ptr<StoreDatabase> {
        failure = Classify(code, file);
        reason = std::move(why);
        return nullptr;
    };
    if (rc != SQLITE_OK) {
        return fail(rc, connection ? sqlite3_errmsg(connection) : sqlite3_errstr(rc));
    }
    sqlite3_extended_result_codes(connection, 1);
    // Another process holding the file briefly (a backup tool) should not fail the start.
    sqlite3_busy_timeout(connection, 2000);
    if (!readOnly && sqlite3_db_readonly(connection, "main") == 1) {
        return fail(SQLITE_READONLY, "the file is read-only");
    }

    struct Step {
        const char* sql;
        const char* expected;  // first column of the first row, or null for "any"
        const char* meaning;
    };
    static constexpr Step kSteps[] = {
        // Only a new, empty file takes the page size. The whole store is a few
        // dozen kilobytes: with 32 KB pages a save rewrites two or three pages
        // instead of ten, which is fewer log frames, write calls and B-tree steps.
        {"PRAGMA page_size=32768", nullptr, "cannot set the page size"},
        {"PRAGMA journal_mode=WAL", "wal", "cannot switch to write-ahead logging"},
        {"PRAGMA synchronous=FULL", nullptr, "cannot set synchronous=FULL"},
        {"PRAGMA wal_autocheckpoint=0", nullptr, "cannot turn automatic checkpoints off"},
        // The full check: the quick one misses keys out of order, and one flipped bit
        // there reads as a missing key (a level back to 1). On a store of a few dozen
        // kilobytes the difference costs nothing.
        {"PRAGMA integrity_check", "ok", "the integrity check failed"},
        {"CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL,"
         " kind INTEGER NOT NULL, value) WITHOUT ROWID",
         nullptr, "cannot create the prefs table"},
        {"SELECT count(key), count(kind), count(value) FROM prefs", nullptr,
         "the prefs table cannot be read"},
    };
    // A file opened for reading only is checked and read as it is: nothing is set
    // up or created in it.
    static constexpr Step kReadOnlySteps[] = {
        {"PRAGMA integrity_check", "ok", "the integrity check failed"},
        {"SELECT count(key), count(kind), count(value) FROM prefs", nullptr, "the prefs table cannot be read"},
    };
    const auto steps = readOnly ? std::span<const Step>(kReadOnlySteps) : std::span<const Step>(kSteps);
    for (const Step& step : steps) {
        const auto text = QueryFirstText(connection, step.sql, rc);
        if (!text) {
            return fail(rc, std::string(step.meaning) + ": " + sqlite3_errmsg(connection));
        }
        if (step.expected != nullptr && *text != step.expected) {
            std::string detail = *text;  // the integrity check reports on several lines
            std::replace(detail.begin(), detail.end(), '\n', ' ');
            return fail(SQLITE_CORRUPT, std::string(step.meaning) + ": " + detail.substr(0, 300));
        }
    }
    std::string prepareReason;
    if (!db->Prepare(prepareReason)) {
        return fail(SQLITE_CORRUPT, "unexpected table layout: " + prepareReason);
    }
    if (readOnly) {
        failure = OpenFailure::None;
        return db;
    }
    // The writer that restarts the log after a checkpoint cuts the file back to this
    // size; below it the file keeps its length, so later saves overwrite allocated
    // blocks and their fsync has no file size to update.
    const std::string sizeLimit = "PRAGMA journal_size_limit=" + std::to_string(walSizeLimit);
    if (!QueryFirstText(connection, sizeLimit.c_str(), rc)) {
        return fail(rc, std::string("cannot limit the log size: ") + sqlite3_errmsg(connection));
    }
    if (const auto pageSize = QueryFirstText(connection, "PRAGMA page_size", rc)) {
        db->m_PageSize = std::max(512, std::atoi(pageSize->c_str()));
    }
    // Set after wal_autocheckpoint=0, which clears this slot: the hook only counts
    // the log's frames, the checkpoint worker decides when to fold them in.
    sqlite3_wal_hook(connection, &StoreDatabase::OnWalCommit, db.get());
    failure = OpenFailure::None;
    return db;
}

bool StoreDatabase::Prepare(std::string& reason) {
    const auto prepare = [&](StatementPtr& target, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(m_Connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            reason = sqlite3_errmsg(m_Connection);
            sqlite3_finalize(raw);
            return false;
        }
        target.reset(raw);
        return true;
    };
    Statements& s = *m_Statements;
    return prepare(s.upsert, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)") &&
           prepare(s.select, "SELECT kind, value FROM prefs WHERE key = ?1") &&
           prepare(s.remove, "DELETE FROM prefs WHERE key = ?1") &&
           prepare(s.removeAll, "DELETE FROM prefs") &&
           prepare(s.begin, "BEGIN IMMEDIATE") && prepare(s.commit, "COMMIT") &&
           prepare(s.rollback, "ROLLBACK") &&
           prepare(s.checkpoint, "PRAGMA wal_checkpoint(TRUNCATE)");
}

bool StoreDatabase::StepDone(sqlite3_stmt* statement, std::string_view what) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        return true;
    }
    log::Error(kTag, "{} failed: {}", what, sqlite3_errmsg(m_Connection));
    return false;
}

bool StoreDatabase::InTransaction() const { return sqlite3_get_autocommit(m_Connection) == 0; }

std::optional<PendingValue> StoreDatabase::ReadValue(std::string_view key) {
    sqlite3_stmt* statement = m_Statements->select.get();
    ResetOnExit reset(statement);
    BindKey(statement, key);
    PendingValue row;
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) {
            log::Error(kTag, "reading key {} failed: {}", key, sqlite3_errmsg(m_Connection));
            return std::nullopt;
        }
        row.deleted = true;
        return row;
    }
    // A kind number this store never writes reads as present with no value of any kind.
    row.kind = static_cast<ValueKind>(sqlite3_column_int(statement, 0));
    switch (row.kind) {
        case ValueKind::Int:
            row.integer = sqlite3_column_int64(statement, 1);
            break;
        case ValueKind::Float:
            row.real = sqlite3_column_double(statement, 1);
            break;
        case ValueKind::String:
            if (const auto* text = sqlite3_column_text(statement, 1)) {
                row.text.assign(reinterpret_cast<const char*>(text),
                                static_cast<std::size_t>(sqlite3_column_bytes(statement, 1)));
            }
            break;
    }
    return row;
}

bool StoreDatabase::ApplyChange(const std::string& key, const PendingValue& change) {
    sqlite3_stmt* statement = change.deleted ? m_Statements->remove.get() : m_Statements->upsert.get();
    ResetOnExit reset(statement);
    BindKey(statement, key);
    if (change.deleted) {
        return StepDone(statement, "deleting a key");
    }
    sqlite3_bind_int(statement, 2, static_cast<int>(change.kind));
    switch (change.kind) {
        case ValueKind::Int:
            sqlite3_bind_int64(statement, 3, change.integer);
            break;
        case ValueKind::Float:
            sqlite3_bind_double(statement, 3, change.real);
            break;
        case ValueKind::String:
            sqlite3_bind_text(statement, 3, change.text.data(), static_cast<int>(change.text.size()),
                              SQLITE_STATIC);
            break;
    }
    return StepDone(statement, "writing a value");
}

bool StoreDatabase::CommitWrites(const PendingWrites& writes) {
    if (writes.Empty()) {
        return true;
    }
    bool applied = false;
    {
        ResetOnExit resetBegin(m_Statements->begin.get());
        applied = StepDone(m_Statements->begin.get(), "starting the save transaction");
    }
    if (applied && writes.ClearsAll()) {
        ResetOnExit reset(m_Statements->removeAll.get());
        applied = StepDone(m_Statements->removeAll.get(), "deleting every key");
    }
    for (auto change = writes.Changes().begin(); applied && change != writes.Changes().end(); ++change) {
        applied = ApplyChange(change->first, change->second);
    }
    if (applied) {
        ResetOnExit reset(m_Statements->commit.get());
        if (sqlite3_step(m_Statements->commit.get()) == SQLITE_DONE) {
            return true;
        }
    }
    // A failed COMMIT may leave the transaction open or roll it back itself; either
    // way the file keeps the last completed save and the caller keeps the writes.
    m_LastSaveProblem = m_ReadOnly ? SaveProblem::NotWritable : ProblemOf(m_Connection);
    log::Error(kTag, "save failed ({}: {}); the writes stay pending for the next save",
               Describe(m_LastSaveProblem), sqlite3_errmsg(m_Connection));
    Rollback();
    return false;
}

std::uint32_t StoreDatabase::StoreId() {
    int rc = SQLITE_OK;
    const auto text = QueryFirstText(m_Connection, "PRAGMA user_version", rc);
    return text ? static_cast<std::uint32_t>(std::strtoll(text->c_str(), nullptr, 10)) : 0;
}

bool StoreDatabase::SetStoreId(std::uint32_t id) {
    // user_version is a signed 32-bit field; the id keeps its bits.
    const std::string sql = "PRAGMA user_version=" + std::to_string(static_cast<std::int32_t>(id));
    return sqlite3_exec(m_Connection, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void StoreDatabase::Rollback() {
    if (!InTransaction()) {
        return;
    }
    ResetOnExit reset(m_Statements->rollback.get());
    StepDone(m_Statements->rollback.get(), "dropping a failed save");
}

bool StoreDatabase::Checkpoint() {
    if (m_InMemory || m_ReadOnly) {
        return true;
    }
    sqlite3_stmt* statement = m_Statements->checkpoint.get();
    ResetOnExit reset(statement);
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW) {
        log::Warning(kTag, "checkpoint failed: {}", sqlite3_errmsg(m_Connection));
        return false;
    }
    // The row is (busy, log frames, checkpointed frames); busy means another
    // connection kept part of the log in use.
    const bool finished = sqlite3_column_int(statement, 0) == 0;
    if (finished) {
        m_WalFrames = 0;
    }
    return finished;
}

int StoreDatabase::OnWalCommit(void* self, sqlite3*, const char*, int frames) {
    static_cast<StoreDatabase*>(self)->m_WalFrames = frames;
    return SQLITE_OK;
}

std::uint64_t StoreDatabase::WalContentBytes() const {
    // Each frame is a 24-byte header and one page, after the log's 32-byte header.
    constexpr std::uint64_t kWalHeader = 32;
    constexpr std::uint64_t kFrameHeader = 24;
    if (m_WalFrames <= 0) {
        return 0;
    }
    return kWalHeader + static_cast<std::uint64_t>(m_WalFrames) *
                            (kFrameHeader + static_cast<std::uint64_t>(m_PageSize));
}

}  // namespace vs::detail
