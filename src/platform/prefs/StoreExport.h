#pragma once
// The store as a portable text: every key with its kind and value in a versioned
// JSON document with a checksum, for moving a save to another machine or keeping
// it by hand. An import is validated completely before anything changes.
//
//   {"format": "voltstack-save", "version": 1,
//    "entries": [{"key": "cash", "kind": "string", "value": "1500"}, ...],
//    "checksum": "<16 hex digits: FNV-1a 64 of the compact text of entries>"}
//
// Kinds are "int" (a 64-bit whole number), "float" (a double), "string" (UTF-8
// text) and "bytes" (a stored text that is not UTF-8, as hex digits).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vs {

/// The export text of the store `file` (its last completed save), or empty with `error`.
[[nodiscard]] std::optional<std::string> ExportStore(const std::filesystem::path& file, std::string& error);

/// Checks an export text completely; the number of entries, or empty with `error`.
[[nodiscard]] std::optional<std::size_t> ValidateExport(std::string_view text, std::string& error);

/// Replaces the store `file` with the entries of the export `text`, after a backup
/// copy of the current file (when there is one). A text that fails ValidateExport
/// changes nothing. The store must not be open in this process. False with `error`.
bool ImportStore(const std::filesystem::path& file, std::string_view text, std::string& error);

}  // namespace vs
