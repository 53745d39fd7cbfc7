#pragma once
// Scratch folders and the quiet, packaged-asset set-up of the simulator's tests.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "support/ReturningPlayer.h"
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

/// A number stored under `key` in the store of `dataDir` (0 when absent).
inline double StoredNumber(const std::filesystem::path& dataDir, const std::string& key) {
    const std::string text = vs::test::StoredString(dataDir, key);
    return text.empty() ? 0.0 : std::stod(text);
}

/// The packaged assets, and no log lines on the test's output.
inline void QuietGameWithAssets() {
    Resources::SetRoot(vs::test::PackagedAssets());
    log::SetEnabled(false);
}

}  // namespace vs::sim::test
