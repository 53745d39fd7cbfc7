// Finding packaged files: the root, extensions, the raw folder, and refusing
// paths that would leave the assets folder.

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

/// A throw-away assets folder set as the root; the previous root comes back after.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
        // afterwards pattern holds the name of the folder it created.
        std::string pattern = (fs::temp_directory_path() / "vs-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Dir = pattern;
        // Read before SetRoot replaces it, so that TearDown can put the old root back for later
        // tests.
        m_Previous = Resources::Root();
        Resources::SetRoot(m_Dir / "assets");
        Write("assets/Config/skills.json", R"({"skills":[]})");
        Write("assets/Config/notes.txt", "plain");
        Write("assets/raw/theme_country.json", R"({"land":"country"})");
        // This file sits beside assets, not in it. It really exists, so the refusal test cannot
        // pass merely because its target is missing.
        Write("secret.json", "outside");
    }
    void TearDown() override {
        Resources::SetRoot(m_Previous);
        // With an error_code, a failed removal is stored instead of thrown out of TearDown.
        std::error_code error;
        fs::remove_all(m_Dir, error);
    }
    void Write(const std::string& relative, const std::string& text) const {
        fs::create_directories((m_Dir / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a test reads it.
        std::ofstream(m_Dir / relative, std::ios::binary) << text;
    }

    fs::path m_Dir;
    fs::path m_Previous;
};

TEST_F(ResourcesTest, LoadsTextAssetsWithOrWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("Config/skills"), R"({"skills":[]})");
    EXPECT_EQ(Resources::LoadText("Config/skills.json"), R"({"skills":[]})");
    EXPECT_EQ(Resources::LoadText("Config/notes"), "plain");
}

TEST_F(ResourcesTest, MissingAssetIsEmptyWithALogLine) {
    log::Capture capture;
    EXPECT_FALSE(Resources::LoadText("Config/map").has_value());
    EXPECT_TRUE(capture.Contains("Config/map"));
    // The log must also give the full path tried, with the .json extension that the caller left
    // out.
    EXPECT_TRUE(capture.Contains((m_Dir / "assets/Config/map.json").string()));
}

TEST_F(ResourcesTest, ReadsTheRawDataFolder) {
    EXPECT_EQ(Resources::RawDataPath(), m_Dir / "assets" / "raw");
    EXPECT_EQ(Resources::ReadRawText("theme_country.json"), R"({"land":"country"})");
    log::Capture capture;
    EXPECT_FALSE(Resources::ReadRawText("theme_city.json").has_value());
    EXPECT_TRUE(capture.Contains("theme_city.json"));
}

TEST_F(ResourcesTest, RefusesPathsOutsideTheAssetsFolder) {
    // "Config/../../secret" enters Config and climbs twice, ending at m_Dir/secret, so checking
    // only the start of a path for ".." would miss it.
    for (const char* path : {"../secret", "../secret.json", "Config/../../secret", "/etc/hostname", ""}) {
        SCOPED_TRACE(path);
        log::Capture capture;
        EXPECT_FALSE(Resources::LoadText(path).has_value());
        EXPECT_FALSE(capture.Lines().empty());
    }
    // Raw reads start in assets/raw, so reaching secret.json takes two steps up, not one.
    EXPECT_FALSE(Resources::ReadRawText("../../secret.json").has_value());
    EXPECT_FALSE(Resources::ReadRawText("/etc/hostname").has_value());
    // A folder is not a text asset.
    EXPECT_FALSE(Resources::LoadText("Config").has_value());
}

TEST_F(ResourcesTest, DefaultRootFollowsTheEnvironmentThenTheExecutable) {
    const char* saved = getenv("VOLTSTACK_ASSETS");
    // Copied because the pointer from getenv may no longer be valid after setenv or unsetenv.
    const std::string previous = saved ? saved : "";
    setenv("VOLTSTACK_ASSETS", (m_Dir / "elsewhere").c_str(), 1);
    // The elsewhere folder is never created, so the variable's value must be returned even when
    // nothing exists there.
    EXPECT_EQ(Resources::DefaultRoot(), m_Dir / "elsewhere");

    unsetenv("VOLTSTACK_ASSETS");
    const fs::path exeDir = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path found = Resources::DefaultRoot();
    EXPECT_TRUE(found == exeDir / "assets" || found == exeDir.parent_path() / "assets") << found;

    // When the variable was not set at the start, the unsetenv above has already restored that
    // state.
    if (saved) {
        setenv("VOLTSTACK_ASSETS", previous.c_str(), 1);
    }
}

}  // namespace
}  // namespace vs
