// The game's executable does not name the libraries it opens only when needed:
// linked in, every start would map them and the long chains behind them.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace vs {
namespace {

TEST(LinkedLibraries, LibrariesOpenedOnFirstUseAreNotLinked) {
    const char* bin = std::getenv("VOLTSTACK_BIN");
    ASSERT_NE(bin, nullptr) << "VOLTSTACK_BIN names the game's executable";
    const std::string command = std::string("readelf -d '") + bin + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string dynamic;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) dynamic += buffer;
    ASSERT_EQ(pclose(pipe), 0) << dynamic;
    ASSERT_NE(dynamic.find("(NEEDED)"), std::string::npos) << dynamic;
    EXPECT_NE(dynamic.find("libSDL2-2.0.so"), std::string::npos) << "the listing names what is linked";
    // The SVG renderer, desktop notifications, the sound mixer and the PNG writer.
    for (const char* lazy : {"librsvg", "libnotify", "libSDL2_mixer", "libSDL2_image"}) {
        EXPECT_EQ(dynamic.find(lazy), std::string::npos) << lazy << " is linked:\n" << dynamic;
    }
}

}  // namespace
}  // namespace vs
