#pragma once

// Registers every scene of the game with the engine.

#include <string>
#include <vector>

namespace vs {

class Engine;

struct SceneOptions {
    /// Headless runs pass through the title screen without a press.
    bool headless = false;
    /// The main scene gets its menus and the buttons on its units (tests that
    /// build them themselves leave this off).
    bool withMenus = false;
    /// A stand-in for a learned manager (scripts, pictures): the main scene's land works by itself
    /// (skills/AutoworkStandIn.h).
    bool autowork = false;
    /// The main scene gets the tutorial overlay (the game's runs, unless --no-guide; tests
    /// that play without its steps leave this off).
    bool withGuide = false;
    /// A menu the main scene opens a moment after it starts, for scripts and pictures:
    /// "shop", "store" or "stars"; empty for none.
    std::string openMenu = {};
};

/// Registers "Startup", "MenuScreen", "Loading" and "MainScene".
void RegisterGameScenes(Engine& engine, const SceneOptions& options);

/// The sprites of the screens a start shows before the main scene (the title screen,
/// then the loading screen), each once, in the order a start meets them.
[[nodiscard]] std::vector<std::string> FirstScreensPictures();

}  // namespace vs
