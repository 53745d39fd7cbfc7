#pragma once
// Keeps a write-ahead log from being applied to a store it does not belong to.
// SQLite applies any log whose own checksums hold to whatever main file sits
// beside it; a main file copied back by hand (or restored by a tool) next to the
// live store's log would take pages of another store and come out damaged. Each
// store file carries a random id in its header (user_version), and a small file
// beside it ("<store>-wal-owner") names the store that writes the log. A log
// whose owner is another store is moved aside before SQLite can see it.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace vs::detail {

/// The store id in the header of the main file `file` (bytes 60..63, big-endian),
/// or empty when the file is missing, short or not an SQLite database.
[[nodiscard]] std::optional<std::uint32_t> ReadStoreId(const std::filesystem::path& file);

/// The owner file of `file`'s log.
[[nodiscard]] std::filesystem::path LogOwnerFile(const std::filesystem::path& file);

/// Before `file` is opened: when its log has content and the owner file names
/// another store than the main file's header, moves the log and its index aside
/// (logged) and returns true. A log without an owner file (a store written before
/// owners were kept) is left for SQLite to apply.
bool SetAsideForeignLog(const std::filesystem::path& file);

/// Durably records `storeId` as the owner of `file`'s log (written beside and
/// renamed into place). Call while the log is empty, before the first save that
/// writes to it. False (logged) when the owner file cannot be written.
bool RecordLogOwner(const std::filesystem::path& file, std::uint32_t storeId);

/// A fresh random store id, never 0 (0 means "no id yet").
[[nodiscard]] std::uint32_t NewStoreId();

}  // namespace vs::detail
