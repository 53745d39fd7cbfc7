/*
 * Turns a store file into JSON text and back again. Exporting verifies the file, reads its rows in
 * key order and adds a checksum over the entries. Importing goes the other way: ParseExport checks
 * the whole text and yields plain entries, the current store is backed up, and WriteStoreFile
 * builds a new store under a temporary name that is then put in place. Nothing on disk is touched
 * until parsing has succeeded, and ValidateExport is that same parsing with only the count kept.
 * Failures come back as false or empty, with the reason in the caller's error string.
 */
#include "platform/prefs/StoreExport.h"

#include <cstdint>
#include <set>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "platform/prefs/PendingWrites.h"
#include "platform/prefs/StoreBackups.h"

namespace vs {
namespace {

using Json = nlohmann::ordered_json;
constexpr std::string_view kFormat = "voltstack-save";
constexpr int kVersion = 1;

// Hashes the compact dump, byte by byte, xor before multiply. Both sides call it on the JSON array
// rather than on the file's text, so indentation does not matter, but the order of entries and of
// the members inside them does; ordered_json keeps that order through a parse. An empty array
// still hashes the two bytes "[]".
std::string Checksum(const Json& entries) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : entries.dump()) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return fmt::format("{:016x}", hash);
}

/// True when `text` is UTF-8 that a JSON string can hold as it is.
bool ValidUtf8(const std::string& text) {
    // dump() throws on a string that is not valid UTF-8, so a trial dump is the whole test.
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    // The loop variable is unsigned so that bytes from 0x80 up do not turn negative; the padding
    // keeps two digits per byte, 0x0a giving "0a".
    for (const unsigned char c : bytes) hex += fmt::format("{:02x}", c);
    return hex;
}

// The inverse of ToHex, accepting only its lower-case digits: "ff" gives 15 * 16 + 15 = 255. Empty
// input is valid and gives an empty string, which is distinct from the empty optional for an odd
// length or a foreign character.
std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

struct Entry {
    std::string key;
    detail::PendingValue value;
};

/// The entries of a checked export, or empty with `error`.
std::optional<std::vector<Entry>> ParseExport(std::string_view text, std::string& error) {
    // With exceptions off, malformed text yields a discarded value, which the next line tests.
    const Json document = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        error = "the file is not a save export (not a JSON object)";
        return std::nullopt;
    }
    if (document.value("format", "") != kFormat) {
        error = "the file is not a save export (no \"format\": \"voltstack-save\")";
        return std::nullopt;
    }
    // contains() has to come first, because operator[] on a const object must not be given a
    // missing key. A version written as 1.0 is a float to the parser and is refused.
    if (!document.contains("version") || !document["version"].is_number_integer() ||
        document["version"].get<long long>() != kVersion) {
        error = "the export has a version this game cannot read (it reads version 1)";
        return std::nullopt;
    }
    const auto entries = document.find("entries");
    const auto checksum = document.find("checksum");
    if (entries == document.end() || !entries->is_array() || checksum == document.end() || !checksum->is_string()) {
        error = "the export lacks its entries or its checksum";
        return std::nullopt;
    }
    if (checksum->get<std::string>() != Checksum(*entries)) {
        error = "the export's checksum does not match: the file was changed or cut short";
        return std::nullopt;
    }
    std::vector<Entry> parsed;
    std::set<std::string> keys;
    for (const Json& item : *entries) {
        // Positions in messages count from 1: parsed holds the entries accepted so far, so the
        // first item is entry 1.
        const auto at = std::to_string(parsed.size() + 1);
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string() || !item.contains("kind") ||
            !item["kind"].is_string() || !item.contains("value")) {
            error = "entry " + at + " is not a key with a kind and a value";
            return std::nullopt;
        }
        Entry entry{item["key"].get<std::string>(), {}};
        // insert() reports false for a key already seen. Catching it here refuses the text before
        // any file is written, where the primary key would only stop it halfway through the
        // inserts.
        if (!keys.insert(entry.key).second) {
            error = "key \"" + entry.key + "\" occurs twice";
            return std::nullopt;
        }
        const std::string kind = item["kind"].get<std::string>();
        const Json& value = item["value"];
        if (kind == "int" && value.is_number_integer()) {
            entry.value.kind = detail::ValueKind::Int;
            entry.value.integer = value.get<std::int64_t>();
        } else if (kind == "float" && value.is_number()) {
            // Any JSON number will do for a float, so 2 is read as 2.0, while an "int" must be
            // written as a whole number.
            entry.value.kind = detail::ValueKind::Float;
            entry.value.real = value.get<double>();
        } else if (kind == "string" && value.is_string()) {
            entry.value.kind = detail::ValueKind::String;
            entry.value.text = value.get<std::string>();
        } else if (const auto bytes = kind == "bytes" && value.is_string() ? FromHex(value.get<std::string>())
                                                                           : std::nullopt) {
            // Reached only when the kind is "bytes" and the hex decoded. The store has no separate
            // kind for this, so the value goes back to being a String; bad hex falls through to
            // the error below.
            entry.value.kind = detail::ValueKind::String;
            entry.value.text = *bytes;
        } else {
            error = fmt::format("entry {} (\"{}\") has a value that is not of its kind \"{}\"", at, entry.key, kind);
            return std::nullopt;
        }
        parsed.push_back(std::move(entry));
    }
    return parsed;
}

/// Writes `entries` as a new store file `target` (plain journal, one transaction).
bool WriteStoreFile(const std::filesystem::path& target, const std::vector<Entry>& entries, std::string& error) {
    std::error_code ignored;
    // A file left at this name by an earlier attempt would already hold a prefs table and make
    // CREATE TABLE fail. A missing file is no error.
    std::filesystem::remove(target, ignored);
    sqlite3* db = nullptr;
    bool written = sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                       SQLITE_OK &&
                   sqlite3_exec(db,
                                "PRAGMA page_size=32768; PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"
                                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
                                " WITHOUT ROWID; BEGIN",
                                nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    written = written && sqlite3_prepare_v2(db, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert,
                                            nullptr) == SQLITE_OK;
    for (const Entry& entry : entries) {
        if (!written) break;
        // SQLITE_STATIC makes SQLite use the entry's own memory without a copy; the entries
        // outlive the statement, so that holds.
        sqlite3_bind_text(insert, 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, static_cast<int>(entry.value.kind));
        switch (entry.value.kind) {
            case detail::ValueKind::Int: sqlite3_bind_int64(insert, 3, entry.value.integer); break;
            case detail::ValueKind::Float: sqlite3_bind_double(insert, 3, entry.value.real); break;
            case detail::ValueKind::String:
                sqlite3_bind_text(insert, 3, entry.value.text.data(), static_cast<int>(entry.value.text.size()),
                                  SQLITE_STATIC);
                break;
        }
        written = sqlite3_step(insert) == SQLITE_DONE;
        // A statement that has been stepped must be reset before its parameters can be bound
        // again.
        sqlite3_reset(insert);
    }
    // Finalizing comes before closing, since sqlite3_close refuses a connection that still has
    // statements. On a null statement it does nothing, which covers a failed open or prepare.
    sqlite3_finalize(insert);
    written = written && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // The message belongs to the connection, so it is read before the close. Without a COMMIT,
    // closing rolls the inserts back.
    if (!written) error = db ? sqlite3_errmsg(db) : "cannot create the file";
    sqlite3_close(db);
    return written;
}

}  // namespace

std::optional<std::string> ExportStore(const std::filesystem::path& file, std::string& error) {
    if (!std::filesystem::exists(file)) {
        error = "there is no save at " + file.string();
        return std::nullopt;
    }
    std::string reason;
    if (!VerifyStoreCopy(file, reason)) {
        error = "the save cannot be read (" + reason + ")";
        return std::nullopt;
    }
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    Json entries = Json::array();
    bool read = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &rows, nullptr) ==
                    SQLITE_OK;
    // Starts as SQLITE_ROW so that a failed open or prepare, which skips the loop, cannot look
    // like a finished read.
    int rc = SQLITE_ROW;
    while (read && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
        const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                              static_cast<std::size_t>(sqlite3_column_bytes(rows, 0)));
        switch (static_cast<detail::ValueKind>(sqlite3_column_int(rows, 1))) {
            case detail::ValueKind::Int:
                entries.push_back({{"key", key}, {"kind", "int"}, {"value", sqlite3_column_int64(rows, 2)}});
                break;
            case detail::ValueKind::Float:
                entries.push_back({{"key", key}, {"kind", "float"}, {"value", sqlite3_column_double(rows, 2)}});
                break;
            case detail::ValueKind::String: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
                // The length is taken after the text call, so it matches the text form, and
                // passing it keeps embedded zero bytes. A NULL value becomes an empty string.
                const std::string value(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(rows, 2)));
                if (ValidUtf8(value)) {
                    entries.push_back({{"key", key}, {"kind", "string"}, {"value", value}});
                } else {
                    entries.push_back({{"key", key}, {"kind", "bytes"}, {"value", ToHex(value)}});
                }
                break;
            }
            default: break;  // a kind this store never writes has no value to keep
        }
    }
    // Only SQLITE_DONE means every row was seen. An error midway would otherwise produce a
    // shortened export with a matching checksum.
    read = read && rc == SQLITE_DONE;
    if (!read) error = db ? sqlite3_errmsg(db) : "cannot open the save";
    sqlite3_finalize(rows);
    sqlite3_close(db);
    if (!read) return std::nullopt;
    Json document = {{"format", kFormat}, {"version", kVersion}, {"entries", entries}};
    // Computed from the entries alone and appended as the last member; the indented dump below
    // does not affect it.
    document["checksum"] = Checksum(entries);
    return document.dump(1) + "\n";
}

std::optional<std::size_t> ValidateExport(std::string_view text, std::string& error) {
    const auto entries = ParseExport(text, error);
    return entries ? std::optional<std::size_t>(entries->size()) : std::nullopt;
}

bool ImportStore(const std::filesystem::path& file, std::string_view text, std::string& error) {
    const auto entries = ParseExport(text, error);
    if (!entries) return false;
    std::error_code ignored;
    // With no current file there is nothing to back up and the import goes ahead; a failed backup
    // stops it before the store is touched.
    if (std::filesystem::exists(file) && !BackUpStore(file)) {
        error = "the current save could not be backed up first; nothing was changed";
        return false;
    }
    auto partial = file;
    partial += ".import";
    // The new store is built beside the old one, prefs.db.import for prefs.db, and the
    // short-circuit means only a fully committed file is put in place.
    if (!WriteStoreFile(partial, *entries, error) || !PutCopyInPlace(partial, file)) {
        std::filesystem::remove(partial, ignored);
        // WriteStoreFile supplies its own message, so this text is for a failure that left none.
        if (error.empty()) error = "the new save could not be put in place";
        return false;
    }
    std::filesystem::remove(partial, ignored);
    return true;
}

}  // namespace vs
