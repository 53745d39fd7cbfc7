#pragma once
// The engine's preference store: int, float and string values by key, kept in
// one SQLite file in the data folder. Writes are visible at once; Save() makes
// them durable in one transaction, so a crash leaves the last completed save.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/SaveProblem.h"
#include "platform/prefs/StoreBackups.h"

namespace vs {

class PreferenceStore;

/// Static access to the one store of the process, as the game rules use it.
/// Before Open() (or after Close()) it works in memory only.
class PlayerPrefs {
public:
    /// Opens (or creates) the store file (PreferenceStore::Open: an unwritable file is
    /// played read-only, an unreadable one moved aside). False when the store had to
    /// fall back to memory.
    static bool Open(const std::filesystem::path& file);
    /// Makes a backup copy of the last save (the copy at each quit), runs a last
    /// checkpoint and closes the file; pending writes that were not saved are
    /// dropped, as after a crash.
    static void Close();
    /// Asks for a backup copy of the last save, made off the calling thread.
    static void RequestBackupCopy();
    /// The backup that Open() restored because the file could not be read, or empty.
    [[nodiscard]] static std::optional<StoreBackup> RestoredBackup();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    /// Absent keys (or keys of another kind) read 0, 0.0 and "".
    [[nodiscard]] static int GetInt(std::string_view key);
    [[nodiscard]] static float GetFloat(std::string_view key);
    [[nodiscard]] static std::string GetString(std::string_view key);
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Makes every write so far durable; returns when it is on disk. False when it
    /// could not be written: the writes stay pending for the next save, and
    /// LastSaveProblem() says why.
    static bool Save();
    /// Why the last save failed, or empty while saving works. Every save of the
    /// process goes through this store, so this is the one answer to "is progress
    /// being kept?" for the game, the window and the control interface.
    [[nodiscard]] static std::optional<SaveProblem> LastSaveProblem();
    /// Folds the write-ahead log back into the main file. Call off the frame
    /// (at pause and quit, or from a worker); never needed for durability.
    static void Checkpoint();
};

}  // namespace vs
