#pragma once
// A run with a theme manager over a small assets folder of the test's own: costume
// files the test writes, a few tiny pictures and two short tunes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine_fixture.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/resources/Resources.h"
#include "support/TestAssets.h"
#include "support/TestRun.h"
#include "worldmap/theme/ThemeManager.h"

namespace vs::test {

class ThemeWorld : public ::testing::Test, public TestRun, public EngineFixture {
protected:
    ThemeWorld() : m_Root(std::filesystem::temp_directory_path() / ("voltstack-theme-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_Root);
        for (const char* picture : {"look/designed", "look/roof_1", "look/roof_2", "look/roof_4", "look/house",
                                    "city/roof_2", "city/house"}) {
            Write("sprites/" + std::string(picture) + ".svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"></svg>)");
        }
        for (const char* tune : {"tune_a", "tune_b"}) {
            Write(std::string("sounds/") + tune + ".json",
                  R"({"loop": true, "length": 0.5, "layers": [{"wave": "sine", "duration": 0.3}]})");
        }
        Resources::SetRoot(m_Root);
        ForgetLoaded();
    }
    ~ThemeWorld() override {
        Resources::SetRoot(PackagedAssets());
        ForgetLoaded();
        std::filesystem::remove_all(m_Root);
    }

    /// Writes `text` as the file `relative` of the test's assets folder.
    void Write(const std::string& relative, const std::string& text) const {
        const auto file = m_Root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    /// Writes the costume file of `land`.
    void WriteTheme(const std::string& land, const std::string& text) const {
        Write("raw/theme_" + land + ".json", text);
    }

    /// A started theme manager on a root object of the scene, with its music source.
    ThemeManager& StartManager() {
        GameObject& object = scene().CreateGameObject("Services");
        auto& manager = object.AddComponent<ThemeManager>();
        Step();
        return manager;
    }

    /// How often `clip` was started as music so far.
    [[nodiscard]] int MusicStarts(const std::string& clip) const {
        int count = 0;
        for (const auto& record : sounds.records()) {
            count += record.music && record.clip == clip ? 1 : 0;
        }
        return count;
    }

private:
    static void ForgetLoaded() {
        SpriteLibrary::Clear();
        AudioClipLibrary::Clear();
    }

    std::filesystem::path m_Root;
};

}  // namespace vs::test
