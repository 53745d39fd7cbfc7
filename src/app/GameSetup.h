#pragma once
// Everything a run of the game needs around the engine: the data folder, the
// preference store, the assets and the scenes. Shared by every front end.

#include <filesystem>

#include "app/Options.h"

namespace vs {

class Engine;

class GameSetup {
public:
    GameSetup(Engine& engine, const Options& options, std::filesystem::path dataDir, bool windowed);
    ~GameSetup();
    GameSetup(const GameSetup&) = delete;
    GameSetup& operator=(const GameSetup&) = delete;

    /// Registers the scenes and loads the first one.
    void Start();
    /// Closes the store (after the engine has quit).
    void Shutdown();
    /// True once the main scene (or, until it exists, the first scene) is running.
    [[nodiscard]] bool InMainScene() const;

private:
    Engine& m_Engine;
    Options m_Options;
    std::filesystem::path m_DataDir;
    bool m_Windowed;
    bool m_Open = false;
};

}  // namespace vs
