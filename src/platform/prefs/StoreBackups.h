#pragma once
// Copies of the store file in a "backups" folder beside it, made with SQLite's
// online backup from a connection of their own (so a copy is one consistent
// save, taken beside the game's writes), kept by age, checked and restored.
// Names carry the UTC time of the copy: prefs-20261224-221500.db.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vs {

/// One copy in the backups folder.
struct StoreBackup {
    std::filesystem::path file;
    std::chrono::system_clock::time_point when;
};

/// The backups folder of the store `file`.
[[nodiscard]] std::filesystem::path BackupFolderFor(const std::filesystem::path& file);

/// Every copy of the store `file`, newest first (files whose names do not parse are left out).
[[nodiscard]] std::vector<StoreBackup> ListBackups(const std::filesystem::path& file);

/// Copies the store `file` (its last completed save, with its log) into its backups
/// folder as of `when`, then prunes old copies. Returns the copy, or empty (logged).
std::optional<StoreBackup> BackUpStore(const std::filesystem::path& file,
                                       std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

/// Deletes the copies that the age rule does not keep: the newest 5, the newest of
/// each hour of the last day and the newest of each day of the last week.
void PruneBackups(const std::filesystem::path& file, std::chrono::system_clock::time_point now);

/// True when `copy` opens as a store and passes the full integrity check; `reason` says why not.
[[nodiscard]] bool VerifyStoreCopy(const std::filesystem::path& copy, std::string& reason);

/// Puts `copy` in place of the store `file` (written beside and renamed; the store's
/// log and index, which belong to the old file, are removed first). The store must
/// not be open. False (logged) when it could not.
bool PutCopyInPlace(const std::filesystem::path& copy, const std::filesystem::path& file);

/// Restores the newest copy that passes VerifyStoreCopy into `file`; the copy that
/// was restored, or empty when none passes.
std::optional<StoreBackup> RestoreNewestGoodBackup(const std::filesystem::path& file);

/// Local "MM/DD/YYYY HH:MM" of a backup, for the player and the command line.
[[nodiscard]] std::string DescribeBackupTime(std::chrono::system_clock::time_point when);

/// Makes copies on a thread of its own, one at a time, when asked.
class BackupWorker {
public:
    /// Starts the thread for copies of the store `file`.
    explicit BackupWorker(std::filesystem::path file);
    /// Finishes a copy in progress or asked for, then ends the thread.
    ~BackupWorker();
    BackupWorker(const BackupWorker&) = delete;
    BackupWorker& operator=(const BackupWorker&) = delete;

    /// Asks for a copy of the store as it is now; returns at once.
    void Request();
    /// Blocks until every copy asked for so far is done. Never on the frame.
    void WaitUntilIdle();
    /// Copies made so far.
    [[nodiscard]] int Completed() const;

private:
    void Run();

    const std::filesystem::path m_File;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    bool m_Requested = false;
    bool m_Running = false;
    bool m_Stopping = false;
    int m_Completed = 0;
    std::thread m_Thread;  // started last
};

}  // namespace vs
