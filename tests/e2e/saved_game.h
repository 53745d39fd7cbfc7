#pragma once
// A store written before a run starts on it: a returning player on Country1
// (format 7, guided mode done, level buttons shown), plus whatever a test adds,
// so that a run can begin where a player meets a fault.

#include <filesystem>
#include <functional>
#include <string>

namespace vs::e2e {

/// Writes `<dataDir>/prefs.db` for a returning player on Country1 with `shafts`
/// shafts, then runs `fill`, which adds or replaces keys through PlayerPrefs.
void WriteReturningPlayer(const std::filesystem::path& dataDir, int shafts, const std::function<void()>& fill = {});

/// Reads one key of the store a finished run left in `dataDir` ("" when absent).
[[nodiscard]] std::string StoredString(const std::filesystem::path& dataDir, const std::string& key);
/// The same for an integer key (0 when absent).
[[nodiscard]] int StoredInt(const std::filesystem::path& dataDir, const std::string& key);

}  // namespace vs::e2e
