#pragma once
// Moving an unreadable store file out of the way without losing it, so that the
// game can start fresh while the old bytes stay available for a developer.

#include <chrono>
#include <filesystem>
#include <optional>

namespace vs {

/// The name the unreadable `file` would be moved to at `when`: the stem, then
/// ".unreadable-YYYYMMDD-HHMMSS" in local time, a "-N" counter from 2 when that
/// name (or its -wal or -shm companion) is already taken, then the extension
/// (prefs.db -> prefs.unreadable-20250131-235959.db, prefs.unreadable-20250131-235959-2.db).
[[nodiscard]] std::filesystem::path AsideNameFor(const std::filesystem::path& file,
                                                 std::chrono::system_clock::time_point when);

/// Renames `file` to AsideNameFor(file, when), and its SQLite companions "-wal" and
/// "-shm" beside it, so that a fresh store at `file` cannot pick up a stale log.
/// Never overwrites or deletes anything. Returns the new name, or empty (logged)
/// when the file or its log could not be moved (a fresh store must not start then).
std::optional<std::filesystem::path> MoveStoreFileAside(
    const std::filesystem::path& file,
    std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

}  // namespace vs
