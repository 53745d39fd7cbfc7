#include "platform/prefs/CheckpointWorker.h"

#include <sqlite3.h>

#include "platform/log/Log.h"

namespace vs::detail {
namespace {
constexpr std::string_view kTag = "PREFS";
}  // namespace

std::unique_ptr<CheckpointWorker> CheckpointWorker::Start(const std::filesystem::path& file,
                                                          const CheckpointPolicy& policy) {
    sqlite3* connection = nullptr;
    // No CREATE: the store's own connection made the file; a missing one is an error.
    int rc = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(connection, 1);
        sqlite3_busy_timeout(connection, 100);
        // The checkpoint syncs the log before copying it and the main file after, by
        // this connection's setting: without that, a log restarted after the copy
        // could lose saves in a power cut. The read opens the log for checkpoints.
        rc = sqlite3_exec(connection,
                          "PRAGMA synchronous=FULL; SELECT count(*) FROM sqlite_schema",
                          nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        log::Warning(kTag, "no background checkpoints for {} ({}); the log is folded in at pause and quit",
                     file.string(), connection ? sqlite3_errmsg(connection) : sqlite3_errstr(rc));
        sqlite3_close(connection);
        return nullptr;
    }
    return std::unique_ptr<CheckpointWorker>(new CheckpointWorker(connection, policy));
}

CheckpointWorker::CheckpointWorker(sqlite3* connection, const CheckpointPolicy& policy)
    : m_Connection(connection), m_Policy(policy), m_Thread([this] { Run(); }) {}

CheckpointWorker::~CheckpointWorker() {
    {
        std::lock_guard lock(m_StateMutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    m_Idle.notify_all();
    m_Thread.join();
    sqlite3_close(m_Connection);
}

bool CheckpointWorker::DueLocked() const {
    return m_SavesSinceCheckpoint >= m_Policy.savesPerCheckpoint ||
           (m_SavesSinceCheckpoint > 0 && m_WalBytes >= m_Policy.walBytesTrigger);
}

void CheckpointWorker::NoteSave(std::uint64_t walBytes) {
    bool due = false;
    {
        std::lock_guard lock(m_StateMutex);
        ++m_SavesSinceCheckpoint;
        m_WalBytes = walBytes;
        due = DueLocked();
    }
    if (due) {
        m_Wake.notify_one();
    }
}

void CheckpointWorker::WaitUntilIdle() {
    std::unique_lock lock(m_StateMutex);
    m_Idle.wait(lock, [this] { return m_Stopping || (!m_Running && !DueLocked()); });
}

std::unique_lock<std::mutex> CheckpointWorker::HoldOff() {
    return std::unique_lock<std::mutex>(m_CheckpointMutex);
}

std::uint64_t CheckpointWorker::CompletedCheckpoints() const {
    std::lock_guard lock(m_StateMutex);
    return m_Completed;
}

std::uint64_t CheckpointWorker::FailedCheckpoints() const {
    std::lock_guard lock(m_StateMutex);
    return m_Failed;
}

void CheckpointWorker::Run() {
    std::unique_lock lock(m_StateMutex);
    while (true) {
        m_Wake.wait(lock, [this] { return m_Stopping || DueLocked(); });
        if (m_Stopping) {
            return;
        }
        // Saves committed from here on count towards the next checkpoint.
        m_SavesSinceCheckpoint = 0;
        m_WalBytes = 0;
        m_Running = true;
        lock.unlock();
        RunCheckpoint();
        lock.lock();
        m_Running = false;
        m_Idle.notify_all();
    }
}

void CheckpointWorker::RunCheckpoint() {
    std::lock_guard hold(m_CheckpointMutex);
    int logFrames = 0;
    int copiedFrames = 0;
    // PASSIVE: copies what no reader still needs, never waits for the writer.
    const int rc = sqlite3_wal_checkpoint_v2(m_Connection, "main", SQLITE_CHECKPOINT_PASSIVE,
                                             &logFrames, &copiedFrames);
    const bool ok = rc == SQLITE_OK;
    if (!ok && !m_LastFailed) {
        log::Warning(kTag, "background checkpoint failed ({}); retrying after the next saves",
                     sqlite3_errmsg(m_Connection));
    } else if (ok && m_LastFailed) {
        log::Info(kTag, "background checkpoints work again");
    }
    m_LastFailed = !ok;
    std::lock_guard lock(m_StateMutex);
    ++(ok ? m_Completed : m_Failed);
}

}  // namespace vs::detail
