#pragma once
// Where the tests find the packaged assets, whichever test program asks.

#include <cstdlib>
#include <filesystem>

namespace vs::test {

/// The source tree's assets (or $VOLTSTACK_ASSETS, as CTest sets it).
inline std::filesystem::path PackagedAssets() {
    if (const char* env = std::getenv("VOLTSTACK_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

}  // namespace vs::test
