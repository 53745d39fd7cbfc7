#pragma once
// Scratch folders and the quiet, packaged-asset set-up of the simulator's tests.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game/GameManager.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "support/TestAssets.h"

namespace vs::sim::test {

/// A fresh folder under the temporary directory, removed with its owner.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "voltstack-simtest-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) m_Path = made;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

/// Writes `<dataDir>/prefs.db` for a returning player on Country1: guided mode done,
/// `shafts` shafts, and `cash` in the wallet.
inline void WriteReturningPlayer(const std::filesystem::path& dataDir, int shafts, double cash) {
    PlayerPrefs::Open(dataDir / "prefs.db");
    PlayerPrefs::SetInt("version", GameManager::VERSION);
    PlayerPrefs::SetInt("initialized", 1);
    PlayerPrefs::SetString("stage_name", "Country1");
    PlayerPrefs::SetInt("Country1.lock", 2);
    PlayerPrefs::SetInt("Country1.shaft_num", shafts);
    PlayerPrefs::SetInt("Country1.finish_guide", 1);
    PlayerPrefs::SetInt("Country1.show_boost_buttons", 1);
    PlayerPrefs::SetString(".cash", std::to_string(cash));
    PlayerPrefs::Save();
    PlayerPrefs::Close();
}

/// A number stored under `key` in the store of `dataDir` (0 when absent).
inline double StoredNumber(const std::filesystem::path& dataDir, const std::string& key) {
    PlayerPrefs::Open(dataDir / "prefs.db");
    const std::string text = PlayerPrefs::GetString(key);
    PlayerPrefs::Close();
    return text.empty() ? 0.0 : std::stod(text);
}

/// The packaged assets, and no log lines on the test's output.
inline void QuietGameWithAssets() {
    Resources::SetRoot(vs::test::PackagedAssets());
    log::SetEnabled(false);
}

}  // namespace vs::sim::test
