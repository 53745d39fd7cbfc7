#pragma once
// A world for the localized-text tests: inside a test's run (an empty
// in-memory store, no language chosen for the run), an engine on a virtual
// clock, a clean locale environment and, when a test wants one, an assets
// folder of its own with hand-written language files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine_fixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "support/TestAssets.h"
#include "support/UiTestRun.h"
#include "ui/localization/LocalizationManager.h"

namespace vs::test {

/// Sets locale variables for one test and puts the old values back afterwards.
class LocaleEnvironment {
public:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

    LocaleEnvironment() {
        for (const char* name : kVariables) {
            if (const char* value = std::getenv(name)) m_Saved[name] = value;
            ::unsetenv(name);
        }
    }
    ~LocaleEnvironment() {
        for (const char* name : kVariables) {
            if (auto it = m_Saved.find(name); it != m_Saved.end()) {
                ::setenv(name, it->second.c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

    void Set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

private:
    std::map<std::string, std::string> m_Saved;
};

/// A language file's text from (key, value) pairs.
inline std::string LanguageFileText(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string text = "{\"items\": [";
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i ? ", " : "") + std::string("{\"key\": \"") + items[i].first + "\", \"value\": \"" +
                items[i].second + "\"}";
    }
    return text + "]}";
}

class LocalizationTest : public ::testing::Test, public UiTestRun {
protected:
    LocalizationTest() { Resources::SetRoot(PackagedAssets()); }
    ~LocalizationTest() override {
        Resources::SetRoot(PackagedAssets());
        m_World.reset();
        RemoveOwnAssets();
    }

    /// Switches to an assets folder of this test's own whose raw folder holds exactly
    /// `files` (file name → text).
    void UseRawFiles(const std::map<std::string, std::string>& files) {
        static int counter = 0;
        RemoveOwnAssets();
        m_AssetRoot = std::filesystem::temp_directory_path() /
                      ("voltstack-loc-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(m_AssetRoot / "raw");
        for (const auto& [name, text] : files) {
            std::ofstream(m_AssetRoot / "raw" / name, std::ios::binary) << text;
        }
        Resources::SetRoot(m_AssetRoot);
    }

    /// The three languages, each saying hello in its own words, plus a key only English has.
    void UseGreetingFiles() {
        UseRawFiles({
            {"localizedText_en.json", LanguageFileText({{"hello", "Hello"}, {"only_en", "English only"}})},
            {"localizedText_ja.json", LanguageFileText({{"hello", "こんにちは"}})},
            {"localizedText_zh.json", LanguageFileText({{"hello", "你好"}})},
        });
    }

    /// The engine of this test, made on first use.
    EngineFixture& World() {
        if (!m_World) m_World = std::make_unique<EngineFixture>();
        return *m_World;
    }
    /// A fresh engine in place of the old one (a new run of the application).
    EngineFixture& NewWorld() {
        m_World.reset();  // one engine at a time
        return World();
    }

    /// A manager on a new root object of the active scene; it wakes at once.
    LocalizationManager& CreateManager(const std::string& name = "LocalizationManager") {
        return World().scene().CreateGameObject(name).AddComponent<LocalizationManager>();
    }

    LocaleEnvironment environment;

private:
    void RemoveOwnAssets() {
        if (m_AssetRoot.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(m_AssetRoot, ignored);
        m_AssetRoot.clear();
    }

    std::filesystem::path m_AssetRoot;
    std::unique_ptr<EngineFixture> m_World;
};

}  // namespace vs::test
