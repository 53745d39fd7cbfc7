#pragma once
// Folds the store's write-ahead log back into the main file on a background
// thread, so that the log stays small during long play without a checkpoint ever
// running on the game's frame. The worker has its own SQLite connection to the
// same file and runs PASSIVE checkpoints only: they copy committed pages into the
// main file beside a writer and never take the write lock, so a save never waits
// for them. Once a checkpoint has copied everything, the next save starts the log
// again from its beginning, and journal_size_limit keeps the file at a small cap.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace vs {

/// When the worker folds the log in, and how large the log file may stay.
struct CheckpointPolicy {
    /// A checkpoint runs once this many saves have been committed since the last one.
    int savesPerCheckpoint = 16;
    /// ...or earlier, once the log holds this many bytes.
    std::uint64_t walBytesTrigger = 512 * 1024;
    /// journal_size_limit: a restarted log is cut back to this size and never
    /// shrunk below it, so its blocks stay allocated for the next saves.
    std::int64_t walSizeLimit = 1024 * 1024;
};

namespace detail {

/// One background thread with its own connection to the store file. Every method is
/// safe from any thread; NoteSave() only takes a lock that is never held across a
/// checkpoint. Failures are logged and retried at the next trigger.
class CheckpointWorker {
public:
    /// Opens a second connection to `file` (which must already be a store in WAL
    /// mode) and starts the thread; null (logged) when the connection cannot open.
    static std::unique_ptr<CheckpointWorker> Start(const std::filesystem::path& file,
                                                   const CheckpointPolicy& policy);
    /// Waits for a checkpoint in progress, ends the thread and closes the connection.
    ~CheckpointWorker();
    CheckpointWorker(const CheckpointWorker&) = delete;
    CheckpointWorker& operator=(const CheckpointWorker&) = delete;

    /// Tells the worker that a save was committed and the log now holds `walBytes`;
    /// wakes it when the policy says a checkpoint is due. Never blocks on one.
    void NoteSave(std::uint64_t walBytes);
    /// Blocks until no checkpoint is running or due. Off the frame only.
    void WaitUntilIdle();
    /// Keeps the worker from starting a checkpoint while the returned lock lives
    /// (waiting for one in progress), so that the store can run its own.
    [[nodiscard]] std::unique_lock<std::mutex> HoldOff();
    /// Checkpoints finished so far, and those that failed.
    [[nodiscard]] std::uint64_t CompletedCheckpoints() const;
    [[nodiscard]] std::uint64_t FailedCheckpoints() const;

private:
    CheckpointWorker(sqlite3* connection, const CheckpointPolicy& policy);
    void Run();
    bool DueLocked() const;
    void RunCheckpoint();

    sqlite3* m_Connection;
    const CheckpointPolicy m_Policy;

    mutable std::mutex m_StateMutex;  // guards the fields below, never held across a checkpoint
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    int m_SavesSinceCheckpoint = 0;
    std::uint64_t m_WalBytes = 0;
    bool m_Running = false;
    bool m_Stopping = false;
    std::uint64_t m_Completed = 0;
    std::uint64_t m_Failed = 0;
    bool m_LastFailed = false;  // touched by the worker thread only: logs a run of failures once

    std::mutex m_CheckpointMutex;  // held by the worker across each checkpoint, and by HoldOff()
    std::thread m_Thread;          // started last, once every field above is ready
};

}  // namespace detail
}  // namespace vs
