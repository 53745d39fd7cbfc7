/*
 * Turns the live store into dated copies and a copy back into the store. A backup is written by
 * SQLite into a ".partial" file, renamed to its final name, and followed by pruning. No index is
 * kept: listing, pruning and restoring read the time back from the file name, so the stamp and its
 * parser have to change together. A restore walks the list from the newest, checks each copy and
 * renames a duplicate of the first good one over the store file. The worker runs the backup on its
 * own thread, sharing its flags and counter with callers under one mutex.
 */
#include "platform/prefs/StoreBackups.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>
#include <system_error>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/log/Log.h"
#include "platform/prefs/LogOwner.h"

namespace vs {
namespace {

constexpr std::string_view kTag = "PREFS";
constexpr std::size_t kKeepNewest = 5;
// These are the reach of each rule, not its interval: one copy per hour is kept up to an age of 24
// hours, one per day up to 7 days.
constexpr auto kHourly = std::chrono::hours(24);
constexpr auto kDaily = std::chrono::hours(24 * 7);

using Clock = std::chrono::system_clock;

// Appends to the whole file name, so prefs.db gives prefs.db-wal, the name SQLite uses for the
// log; replacing the extension would lose ".db".
std::filesystem::path WithSuffix(std::filesystem::path path, const char* suffix) {
    path += suffix;
    return path;
}

std::string UtcStamp(Clock::time_point when) {
    const std::time_t seconds = Clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                       utc.tm_min, utc.tm_sec);
}

/// The time in a copy's name "<stem>-YYYYMMDD-HHMMSS[-n].db", or empty.
std::optional<Clock::time_point> TimeInName(const std::string& name, const std::string& stem) {
    // The 17 is the dash, the 15 characters of the stamp and at least one for the tail: with the
    // stem "prefs" a name needs 22 characters.
    if (name.size() < stem.size() + 17 || name.compare(0, stem.size() + 1, stem + "-") != 0) return std::nullopt;
    std::tm utc{};
    char tail = 0;
    const std::string rest = name.substr(stem.size() + 1);
    // The seventh conversion demands a character after the seconds, '.' before the extension or
    // '-' before a counter, so a stamp with extra digits is refused.
    if (std::sscanf(rest.c_str(), "%4d%2d%2d-%2d%2d%2d%c", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
                    &utc.tm_min, &utc.tm_sec, &tail) != 7 ||
        (tail != '.' && tail != '-')) {
        return std::nullopt;
    }
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    // timegm, not mktime: the name holds UTC, and reading it as local time would shift every age
    // that pruning computes.
    return Clock::from_time_t(timegm(&utc));
}

bool SyncFile(const std::filesystem::path& path, int flags = O_RDONLY) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

/// Copies the database behind `source` into a new file `target` with the online
/// backup, giving the copy a store id of its own (a log of the live store must
/// never be applied to it).
bool CopyDatabase(sqlite3* source, const std::filesystem::path& target, std::string& reason) {
    sqlite3* destination = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &destination, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(destination, "main", source, "main");
        if (backup == nullptr) {
            rc = sqlite3_errcode(destination);
        } else {
            // -1 copies all pages in one step. Success here is SQLITE_DONE, mapped to SQLITE_OK
            // below so that one test covers every stage.
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
    }
    if (rc == SQLITE_OK) {
        // The copy is a plain file: no log beside it, its own id.
        const std::string id = "PRAGMA user_version=" + std::to_string(static_cast<std::int32_t>(detail::NewStoreId()));
        rc = sqlite3_exec(destination, ("PRAGMA journal_mode=DELETE; " + id).c_str(), nullptr, nullptr, nullptr);
    }
    // The message lives in the connection, so it is taken before the close.
    if (rc != SQLITE_OK) reason = destination ? sqlite3_errmsg(destination) : sqlite3_errstr(rc);
    sqlite3_close(destination);
    return rc == SQLITE_OK;
}

}  // namespace

std::filesystem::path BackupFolderFor(const std::filesystem::path& file) {
    return (file.has_parent_path() ? file.parent_path() : std::filesystem::path(".")) / "backups";
}

std::vector<StoreBackup> ListBackups(const std::filesystem::path& file) {
    std::vector<StoreBackup> found;
    std::error_code error;
    const std::string stem = file.stem().string();
    // A folder that does not exist gives an end iterator through `error`, so the list is simply
    // empty.
    for (const auto& entry : std::filesystem::directory_iterator(BackupFolderFor(file), error)) {
        const std::string name = entry.path().filename().string();
        // This also leaves out unfinished copies, whose extension is ".partial".
        if (entry.path().extension() != file.extension()) continue;
        if (const auto when = TimeInName(name, stem)) found.push_back({entry.path(), *when});
    }
    std::sort(found.begin(), found.end(), [](const StoreBackup& a, const StoreBackup& b) {
        return a.when != b.when ? a.when > b.when : a.file.filename() > b.file.filename();
    });
    return found;
}

std::optional<StoreBackup> BackUpStore(const std::filesystem::path& file, Clock::time_point when) {
    const auto folder = BackupFolderFor(file);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::path target;
    // Two copies in one second get different names: prefs-20261224-221500.db, then
    // prefs-20261224-221500-2.db.
    for (int n = 1;; ++n) {
        std::string suffix;
        if (n > 1) suffix.append("-").append(std::to_string(n));
        target = folder / (file.stem().string() + "-" + UtcStamp(when) + suffix + file.extension().string());
        if (!std::filesystem::exists(target, error)) break;
    }
    const auto partial = WithSuffix(target, ".partial");
    // A leftover from an interrupted run would otherwise be opened as the destination, since
    // SQLite creates the file only when it is absent.
    std::filesystem::remove(partial, error);

    sqlite3* source = nullptr;
    std::string reason;
    bool copied = false;
    // A connection of its own: it reads the last completed save while the game writes.
    if (sqlite3_open_v2(file.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(source, 2000);
        copied = CopyDatabase(source, partial, reason);
    } else {
        reason = source ? sqlite3_errmsg(source) : "cannot open the store";
    }
    sqlite3_close(source);
    if (copied) {
        // Content is synced before the rename and the folder after it, so the final name is not
        // made durable ahead of the data.
        SyncFile(partial);
        std::filesystem::rename(partial, target, error);
        copied = !error;
        // Taken now, because the remove below reuses `error`.
        if (error) reason = error.message();
        SyncFile(folder, O_RDONLY | O_DIRECTORY);
    }
    if (!copied) {
        std::filesystem::remove(partial, error);
        log::Warning(kTag, "no backup of {} ({})", file.string(), reason);
        return std::nullopt;
    }
    PruneBackups(file, when);
    log::Info(kTag, "backup {} made", target.string());
    return StoreBackup{target, when};
}

void PruneBackups(const std::filesystem::path& file, Clock::time_point now) {
    const auto backups = ListBackups(file);
    std::set<std::filesystem::path> keep;
    for (std::size_t i = 0; i < std::min(kKeepNewest, backups.size()); ++i) keep.insert(backups[i].file);
    std::set<std::int64_t> hours;
    std::set<std::int64_t> days;
    for (const auto& backup : backups) {  // newest first: the first of each slot is its newest
        const auto age = now - backup.when;
        const auto sinceEpoch = backup.when.time_since_epoch();
        // Slots are clock hours counted from the epoch. Of copies at 22:15 and 22:40 the later
        // comes first and takes the slot, so insert returns false for the earlier. A copy dated
        // after `now` has a negative age and passes too.
        if (age <= kHourly && hours.insert(std::chrono::duration_cast<std::chrono::hours>(sinceEpoch).count()).second) {
            keep.insert(backup.file);
        }
        // Dividing by 24 makes UTC days, not local ones. The rules add up: a copy dropped here may
        // still be kept by its hour or by being among the newest.
        if (age <= kDaily && days.insert(std::chrono::duration_cast<std::chrono::hours>(sinceEpoch).count() / 24).second) {
            keep.insert(backup.file);
        }
    }
    std::error_code error;
    for (const auto& backup : backups) {
        if (!keep.contains(backup.file)) std::filesystem::remove(backup.file, error);
    }
}

bool VerifyStoreCopy(const std::filesystem::path& copy, std::string& reason) {
    sqlite3* db = nullptr;
    bool good = false;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            good = text && std::string_view(text) == "ok";
            if (!good) reason = text ? text : "the integrity check failed";
        } else {
            reason = sqlite3_errmsg(db);
        }
        sqlite3_finalize(check);
        // The integrity check also passes for an empty database, so this query proves that the
        // table and its three columns exist.
        if (good && sqlite3_exec(db, "SELECT count(key), count(kind), count(value) FROM prefs", nullptr, nullptr,
                                 nullptr) != SQLITE_OK) {
            good = false;
            reason = sqlite3_errmsg(db);
        }
    } else {
        reason = db ? sqlite3_errmsg(db) : "cannot open";
    }
    sqlite3_close(db);
    return good;
}

bool PutCopyInPlace(const std::filesystem::path& copy, const std::filesystem::path& file) {
    std::error_code error;
    const auto partial = WithSuffix(file, ".partial");
    std::filesystem::copy_file(copy, partial, std::filesystem::copy_options::overwrite_existing, error);
    // Up to here the store is untouched, so a failed sync can still abandon the restore.
    if (!error && !SyncFile(partial)) error = std::make_error_code(std::errc::io_error);
    if (error) {
        log::Error(kTag, "cannot copy {} beside {}: {}", copy.string(), file.string(), error.message());
        std::filesystem::remove(partial, error);
        return false;
    }
    // The log goes before the rename: if a crash came between the two in the other order, SQLite
    // could replay the old log into the restored file.
    for (const char* companion : {"-wal", "-shm"}) std::filesystem::remove(WithSuffix(file, companion), error);
    std::filesystem::rename(partial, file, error);
    if (error) {
        log::Error(kTag, "cannot put {} in place of {}: {}", copy.string(), file.string(), error.message());
        return false;
    }
    SyncFile(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."), O_RDONLY | O_DIRECTORY);
    return true;
}

std::optional<StoreBackup> RestoreNewestGoodBackup(const std::filesystem::path& file) {
    for (const auto& backup : ListBackups(file)) {
        std::string reason;
        if (!VerifyStoreCopy(backup.file, reason)) {
            log::Warning(kTag, "backup {} cannot be used ({})", backup.file.string(), reason);
            continue;
        }
        // A good copy that cannot be put in place ends the search with an empty result; older
        // copies are not tried.
        if (PutCopyInPlace(backup.file, file)) return backup;
        return std::nullopt;
    }
    return std::nullopt;
}

std::string DescribeBackupTime(Clock::time_point when) {
    const std::time_t seconds = Clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                       local.tm_hour, local.tm_min);
}

// Members are initialized in declaration order, so m_Thread has to stay last: Run uses the mutex,
// conditions and flags at once.
BackupWorker::BackupWorker(std::filesystem::path file) : m_File(std::move(file)), m_Thread([this] { Run(); }) {}

BackupWorker::~BackupWorker() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
}

// A flag, not a queue: three calls during a running copy lead to one more copy, which starts after
// the last of them.
void BackupWorker::Request() {
    {
        std::lock_guard lock(m_Mutex);
        m_Requested = true;
    }
    m_Wake.notify_all();
}

void BackupWorker::WaitUntilIdle() {
    std::unique_lock lock(m_Mutex);
    // Run clears m_Requested and sets m_Running under one lock, so a waiter cannot see both false
    // between request and copy.
    m_Idle.wait(lock, [this] { return !m_Requested && !m_Running; });
}

int BackupWorker::Completed() const {
    std::lock_guard lock(m_Mutex);
    return m_Completed;
}

void BackupWorker::Run() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_Requested || m_Stopping; });
        // A request outranks stopping, so one still pending at destruction is served before the
        // thread ends.
        if (!m_Requested) break;  // stopping with nothing asked for
        // Cleared before the copy starts, so that a request made during it is not lost.
        m_Requested = false;
        m_Running = true;
        // The copy runs unlocked; otherwise Request and Completed would block for its whole
        // length.
        lock.unlock();
        const bool made = BackUpStore(m_File).has_value();
        lock.lock();
        m_Running = false;
        if (made) ++m_Completed;
        m_Idle.notify_all();
    }
    m_Idle.notify_all();
}

}  // namespace vs
