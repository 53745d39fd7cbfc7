/*
 * Prepares a saved game in a data folder's prefs.db before a run and reads single values back from
 * it, with each helper opening and closing the store itself.
 */
#include "saved_game.h"

#include "platform/prefs/PlayerPrefs.h"

namespace vs::e2e {

void WriteReturningPlayer(const std::filesystem::path& dataDir, int shafts, const std::function<void()>& fill) {
    PlayerPrefs::Open(dataDir / "prefs.db");
    PlayerPrefs::SetInt("version", 7);
    PlayerPrefs::SetInt("initialized", 1);
    PlayerPrefs::SetString("stage_name", "Country1");
    PlayerPrefs::SetInt("Country1.lock", 2);
    PlayerPrefs::SetInt("Country1.shaft_num", shafts);
    PlayerPrefs::SetInt("Country1.finish_guide", 1);
    PlayerPrefs::SetInt("Country1.show_boost_buttons", 1);
    // Runs while the store is open and before Save, so the caller's own keys are saved with these;
    // an empty function is skipped.
    if (fill) fill();
    PlayerPrefs::Save();
    PlayerPrefs::Close();
}

std::string StoredString(const std::filesystem::path& dataDir, const std::string& key) {
    PlayerPrefs::Open(dataDir / "prefs.db");
    std::string value = PlayerPrefs::GetString(key);
    PlayerPrefs::Close();
    return value;
}

int StoredInt(const std::filesystem::path& dataDir, const std::string& key) {
    PlayerPrefs::Open(dataDir / "prefs.db");
    const int value = PlayerPrefs::GetInt(key);
    PlayerPrefs::Close();
    return value;
}

}  // namespace vs::e2e
