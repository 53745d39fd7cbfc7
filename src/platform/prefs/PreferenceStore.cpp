#include "platform/prefs/PreferenceStore.h"

#include <sys/statvfs.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/log/Log.h"
#include "platform/prefs/LogOwner.h"
#include "platform/prefs/StoreDatabase.h"
#include "platform/prefs/StoreFileAside.h"

namespace vs {
namespace {
constexpr std::string_view kTag = "PREFS";

/// Why `file` cannot be written: no room left on its disk, else no permission.
SaveProblem UnwritableProblem(const std::filesystem::path& file) {
    struct statvfs disk {};
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (::statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY) == 0 && disk.f_bavail == 0) {
        return SaveProblem::DiskFull;
    }
    return SaveProblem::NotWritable;
}
}  // namespace

PreferenceStore::PreferenceStore(const CheckpointPolicy& policy) : m_Policy(policy) {
    OpenInMemoryLocked();
}

PreferenceStore::~PreferenceStore() {
    std::lock_guard lock(m_Mutex);
    CloseLocked();
}

bool PreferenceStore::Open(const std::filesystem::path& file) {
    std::lock_guard lock(m_Mutex);
    CloseLocked();
    m_SaveProblem.reset();
    m_Restored.reset();

    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    detail::SetAsideForeignLog(file);
    detail::OpenFailure failure = detail::OpenFailure::None;
    std::string reason;
    auto db = detail::StoreDatabase::OpenFile(file, m_Policy.walSizeLimit, false, failure, reason);
    if (!db && failure == detail::OpenFailure::Unwritable) {
        // Progress that cannot be written is still progress: play from it read-only.
        detail::OpenFailure readFailure = detail::OpenFailure::None;
        std::string readReason;
        db = detail::StoreDatabase::OpenFile(file, m_Policy.walSizeLimit, true, readFailure, readReason);
        if (db) {
            m_SaveProblem = UnwritableProblem(file);
            log::Error(kTag, "store file {} cannot be written ({}: {}); playing from it read-only, progress is not saved",
                       file.string(), Describe(*m_SaveProblem), reason);
        } else {
            // An empty file (made just now on a full disk, say) holds no progress to lose.
            const bool empty = std::filesystem::file_size(file, error) == 0 && !error;
            failure = empty ? detail::OpenFailure::Unavailable : readFailure;
            reason += "; reading it: " + readReason;
        }
    }
    if (!db && failure == detail::OpenFailure::Unreadable) {
        if (const auto aside = MoveStoreFileAside(file)) {
            m_Restored = RestoreNewestGoodBackup(file);
            if (m_Restored) {
                log::Error(kTag, "store file {} could not be read ({}); moved it aside to {} and restored the backup {}",
                           file.string(), reason, aside->string(), m_Restored->file.string());
            } else {
                log::Error(kTag, "store file {} could not be read ({}); moved it aside to {} and started a fresh store",
                           file.string(), reason, aside->string());
            }
            db = detail::StoreDatabase::OpenFile(file, m_Policy.walSizeLimit, false, failure, reason);
        } else {
            log::Error(kTag, "store file {} could not be read ({}) nor moved aside; it stays untouched",
                       file.string(), reason);
        }
    }
    if (!db) {
        log::Error(kTag, "cannot use the store file {} ({}); the store works in memory and nothing will be kept",
                   file.string(), reason);
        OpenInMemoryLocked();
        // Saves fail (and say why) until the file can be made, so the loss is never silent.
        m_RetryTarget = file;
        m_SaveProblem = UnwritableProblem(file);
        return false;
    }
    m_Db = std::move(db);
    m_File = file;
    if (!m_Db->IsReadOnly()) {
        ClaimLogLocked();
    }
    log::Info(kTag, "store opened at {}{}", file.string(), m_Db->IsReadOnly() ? " (read-only)" : "");
    return true;
}

void PreferenceStore::ClaimLogLocked() {
    // A log left behind by a process that was killed is folded in now, while it is small.
    m_Db->Checkpoint();
    std::uint32_t id = m_Db->StoreId();
    if (id == 0) {
        id = detail::NewStoreId();
        if (m_Db->SetStoreId(id)) {
            m_Db->Checkpoint();
        }
    }
    // The owner is on disk before the first save writes to the now empty log.
    detail::RecordLogOwner(m_File, id);
    m_Worker = detail::CheckpointWorker::Start(m_File, m_Policy);
    m_Backups = std::make_unique<BackupWorker>(m_File);
}

bool PreferenceStore::CreateTargetLocked() {
    // Only a file that is still missing or empty is made now: the game in memory
    // started from nothing, and must never be written over a store that has appeared.
    std::error_code error;
    const bool missing = !std::filesystem::exists(m_RetryTarget, error);
    if (!missing && !(std::filesystem::file_size(m_RetryTarget, error) == 0 && !error)) {
        return false;
    }
    detail::OpenFailure failure = detail::OpenFailure::None;
    std::string reason;
    auto db = detail::StoreDatabase::OpenFile(m_RetryTarget, m_Policy.walSizeLimit, false, failure, reason);
    if (!db) {
        return false;
    }
    m_Db = std::move(db);
    m_File = m_RetryTarget;
    m_RetryTarget.clear();
    m_Saved.clear();
    ClaimLogLocked();
    log::Info(kTag, "store file {} could be made; saving to it from now on", m_File.string());
    return true;
}

bool PreferenceStore::ReopenWritableLocked() {
    detail::OpenFailure failure = detail::OpenFailure::None;
    std::string reason;
    auto db = detail::StoreDatabase::OpenFile(m_File, m_Policy.walSizeLimit, false, failure, reason);
    if (!db) {
        return false;
    }
    // The file on disk is the one read so far, so the remembered rows still hold.
    m_Db = std::move(db);
    ClaimLogLocked();
    log::Info(kTag, "store file {} can be written again", m_File.string());
    return true;
}

void PreferenceStore::Close() {
    std::lock_guard lock(m_Mutex);
    CloseLocked();
    OpenInMemoryLocked();
}

void PreferenceStore::CloseLocked() {
    m_Saved.clear();
    m_RetryTarget.clear();
    if (!m_Db) {
        return;
    }
    m_Pending.Clear();
    // The workers end first, so the last checkpoint runs alone and no worker's
    // connection is the one that closes the file; a copy asked for is made now.
    m_Worker.reset();
    m_Backups.reset();
    m_Db->Checkpoint();  // nothing to do in memory
    m_Db.reset();
    m_File.clear();
}

void PreferenceStore::OpenInMemoryLocked() {
    m_Pending.Clear();
    m_Saved.clear();
    m_Db = detail::StoreDatabase::InMemory();
    m_File.clear();
}

bool PreferenceStore::IsOpen() const {
    std::lock_guard lock(m_Mutex);
    return !m_Db->IsInMemory();
}

std::filesystem::path PreferenceStore::File() const {
    std::lock_guard lock(m_Mutex);
    return m_File;
}

const detail::PendingValue* PreferenceStore::KnownSavedLocked(std::string_view key) const {
    // After a pending DeleteAll the next save removes the row, whatever it holds.
    if (m_Pending.ClearsAll()) {
        return nullptr;
    }
    const auto saved = m_Saved.find(key);
    return saved == m_Saved.end() ? nullptr : &saved->second;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(m_Mutex);
    const auto* saved = KnownSavedLocked(key);
    if (saved && !saved->deleted && saved->kind == detail::ValueKind::Int && saved->integer == value) {
        m_Pending.Forget(key);
        return;
    }
    m_Pending.SetInteger(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(m_Mutex);
    const auto* saved = KnownSavedLocked(key);
    // By the bits: 0.0 and -0.0 are different values to keep.
    const double real = value;
    if (saved && !saved->deleted && saved->kind == detail::ValueKind::Float &&
        std::bit_cast<std::uint64_t>(saved->real) == std::bit_cast<std::uint64_t>(real)) {
        m_Pending.Forget(key);
        return;
    }
    m_Pending.SetReal(key, real);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(m_Mutex);
    const auto* saved = KnownSavedLocked(key);
    if (saved && !saved->deleted && saved->kind == detail::ValueKind::String && saved->text == value) {
        m_Pending.Forget(key);
        return;
    }
    m_Pending.SetText(key, value);
}

const detail::PendingValue& PreferenceStore::ValueLocked(std::string_view key) const {
    if (const auto* pending = m_Pending.Find(key)) {
        return *pending;
    }
    auto saved = m_Saved.find(key);
    if (saved == m_Saved.end()) {
        auto row = m_Db->ReadValue(key);
        if (!row) {
            // Read as absent, but not remembered: the file may well hold the row, and a
            // remembered absence would let a later DeleteKey of it commit nothing.
            static const detail::PendingValue kUnread = [] {
                detail::PendingValue unread;
                unread.deleted = true;
                return unread;
            }();
            return kUnread;
        }
        saved = m_Saved.emplace(std::string(key), std::move(*row)).first;
    }
    return saved->second;
}

int PreferenceStore::GetInt(std::string_view key) const {
    std::lock_guard lock(m_Mutex);
    const auto& value = ValueLocked(key);
    // Only this store writes the file; a value out of range was put there by hand.
    if (value.deleted || value.kind != detail::ValueKind::Int ||
        value.integer < std::numeric_limits<int>::min() ||
        value.integer > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(value.integer);
}

float PreferenceStore::GetFloat(std::string_view key) const {
    std::lock_guard lock(m_Mutex);
    const auto& value = ValueLocked(key);
    const bool real = !value.deleted && value.kind == detail::ValueKind::Float;
    return real ? static_cast<float>(value.real) : 0.0f;
}

std::string PreferenceStore::GetString(std::string_view key) const {
    std::lock_guard lock(m_Mutex);
    const auto& value = ValueLocked(key);
    const bool text = !value.deleted && value.kind == detail::ValueKind::String;
    return text ? value.text : std::string();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(m_Mutex);
    return !ValueLocked(key).deleted;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(m_Mutex);
    if (const auto* saved = KnownSavedLocked(key); saved && saved->deleted) {
        m_Pending.Forget(key);
        return;
    }
    m_Pending.Delete(key);
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(m_Mutex);
    m_Pending.DeleteAll();
}

bool PreferenceStore::Save() {
    std::lock_guard lock(m_Mutex);
    const bool stuck = m_Db->IsReadOnly() ? !ReopenWritableLocked() : !m_RetryTarget.empty() && !CreateTargetLocked();
    if (stuck) {
        m_SaveProblem = UnwritableProblem(m_Db->IsReadOnly() ? m_File : m_RetryTarget);
        log::Error(kTag, "save failed ({}); the writes stay pending for the next save", Describe(*m_SaveProblem));
        return false;
    }
    if (m_Pending.Empty()) {
        m_SaveProblem.reset();
        return true;
    }
    if (!m_Db->CommitWrites(m_Pending)) {
        m_SaveProblem = m_Db->LastSaveProblem();
        return false;
    }
    m_SaveProblem.reset();
    RememberCommittedLocked(m_Pending);
    m_Pending.Clear();
    if (m_Worker) {
        m_Worker->NoteSave(m_Db->WalContentBytes());
    }
    return true;
}

void PreferenceStore::RememberCommittedLocked(const detail::PendingWrites& writes) {
    if (writes.ClearsAll()) {
        m_Saved.clear();
    }
    for (const auto& [key, change] : writes.Changes()) {
        // SQLite stores a NaN as NULL, so that row is read back rather than assumed.
        if (!change.deleted && change.kind == detail::ValueKind::Float && std::isnan(change.real)) {
            m_Saved.erase(key);
            continue;
        }
        const auto known = m_Saved.find(key);
        if (known == m_Saved.end()) {
            m_Saved.emplace(key, change);
        } else {
            known->second = change;
        }
    }
}

void PreferenceStore::RequestBackupCopy() {
    std::lock_guard lock(m_Mutex);
    if (m_Backups) {
        m_Backups->Request();
    }
}

void PreferenceStore::WaitForBackupCopies() {
    std::lock_guard lock(m_Mutex);
    if (m_Backups) {
        m_Backups->WaitUntilIdle();
    }
}

std::optional<StoreBackup> PreferenceStore::RestoredBackup() const {
    std::lock_guard lock(m_Mutex);
    return m_Restored;
}

std::optional<SaveProblem> PreferenceStore::LastSaveProblem() const {
    std::lock_guard lock(m_Mutex);
    return m_SaveProblem;
}

bool PreferenceStore::IsReadOnly() const {
    std::lock_guard lock(m_Mutex);
    return m_Db->IsReadOnly();
}

bool PreferenceStore::WithConnection(const std::function<void(sqlite3*)>& use) const {
    std::lock_guard lock(m_Mutex);
    if (m_Db->IsInMemory()) {
        return false;
    }
    use(m_Db->Connection());
    return true;
}

bool PreferenceStore::HasUnsavedWrites() const {
    std::lock_guard lock(m_Mutex);
    return !m_Pending.Empty();
}

bool PreferenceStore::Checkpoint() {
    std::lock_guard lock(m_Mutex);
    if (!m_Pending.Empty()) {
        return false;
    }
    std::unique_lock<std::mutex> hold;
    if (m_Worker) {
        hold = m_Worker->HoldOff();
    }
    return m_Db->Checkpoint();
}

void PreferenceStore::WaitForBackgroundCheckpoints() const {
    std::lock_guard lock(m_Mutex);
    if (m_Worker) {
        m_Worker->WaitUntilIdle();
    }
}

std::uint64_t PreferenceStore::BackgroundCheckpoints() const {
    std::lock_guard lock(m_Mutex);
    return m_Worker ? m_Worker->CompletedCheckpoints() : 0;
}

std::uintmax_t PreferenceStore::WalSize() const {
    std::lock_guard lock(m_Mutex);
    if (m_File.empty()) {
        return 0;
    }
    std::error_code error;
    auto wal = m_File;
    wal += "-wal";
    const auto size = std::filesystem::file_size(wal, error);
    return error ? 0 : size;
}

}  // namespace vs
