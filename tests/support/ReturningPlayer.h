#pragma once
// A store written before a run starts on it: a returning player on Country1
// (format 7, guided mode done, level buttons shown), plus whatever a test adds,
// so that a run can begin where a player meets a fault. Used by the tests that
// start the game in a process of its own and by those that run it in theirs.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/prefs/PlayerPrefs.h"

namespace vs::test {

/// Writes `<dataDir>/prefs.db` for a returning player on Country1 with `shafts`
/// shafts, then runs `fill`, which adds or replaces keys through PlayerPrefs.
inline void WriteReturningPlayer(const std::filesystem::path& dataDir, int shafts,
                                 const std::function<void()>& fill = {}) {
    PlayerPrefs::Open(dataDir / "prefs.db");
    PlayerPrefs::SetInt("version", 7);
    PlayerPrefs::SetInt("initialized", 1);
    PlayerPrefs::SetString("stage_name", "Country1");
    PlayerPrefs::SetInt("Country1.lock", 2);
    PlayerPrefs::SetInt("Country1.shaft_num", shafts);
    PlayerPrefs::SetInt("Country1.finish_guide", 1);
    PlayerPrefs::SetInt("Country1.show_boost_buttons", 1);
    if (fill) fill();
    PlayerPrefs::Save();
    PlayerPrefs::Close();
}

/// Reads one key of the store a finished run left in `dataDir` ("" when absent).
[[nodiscard]] inline std::string StoredString(const std::filesystem::path& dataDir, const std::string& key) {
    PlayerPrefs::Open(dataDir / "prefs.db");
    std::string value = PlayerPrefs::GetString(key);
    PlayerPrefs::Close();
    return value;
}

/// The same for an integer key (0 when absent).
[[nodiscard]] inline int StoredInt(const std::filesystem::path& dataDir, const std::string& key) {
    PlayerPrefs::Open(dataDir / "prefs.db");
    const int value = PlayerPrefs::GetInt(key);
    PlayerPrefs::Close();
    return value;
}

}  // namespace vs::test
