#include "app/GameSetup.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace vs {

GameSetup::GameSetup(Engine& engine, const Options& options, std::filesystem::path dataDir, bool windowed)
    : m_Engine(engine), m_Options(options), m_DataDir(std::move(dataDir)), m_Windowed(windowed) {}

GameSetup::~GameSetup() { Shutdown(); }

void GameSetup::Start() {
    m_Open = true;
    // Until the game's scenes exist, a run shows one empty scene.
    m_Engine.RegisterScene("Empty", [](Scene&) {});
    m_Engine.LoadScene("Empty");
}

bool GameSetup::InMainScene() const { return m_Engine.ActiveScene().name() == "Empty"; }

void GameSetup::Shutdown() {
    if (!m_Open) return;
    m_Open = false;
}

}  // namespace vs
