#include "app/GameSetup.h"

#include "core/game/BuildFlags.h"
#include "core/game/GameHooks.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/services/DesktopAnalytics.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/EventLogFile.h"
#include "platform/services/Services.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameScenes.h"
#include "scenes/common/GameHooksWiring.h"
#include "scenes/MainScene.h"
#include "scenes/StartupScene.h"
#include "ui/localization/LocalizationManager.h"

namespace vs {

GameSetup::GameSetup(Engine& engine, const Options& options, std::filesystem::path dataDir, bool windowed)
    : m_Engine(engine), m_Options(options), m_DataDir(std::move(dataDir)), m_Windowed(windowed) {}

GameSetup::~GameSetup() { Shutdown(); }

std::filesystem::path GameSetup::StoreFile(const std::filesystem::path& dataDir) {
    return dataDir / "prefs.db";
}

void GameSetup::Start() {
    m_Open = true;
    PlayerPrefs::Open(StoreFile(m_DataDir));
    BuildFlags::SetDevelopmentBuild(m_Options.devBuild);
    LocalizationManager::SetLanguageOverride(m_Options.lang);

    m_EventLog = std::make_shared<EventLogFile>(m_DataDir / kAnalyticsFileName);
    m_Analytics = std::make_unique<DesktopAnalytics>(m_EventLog);
    m_Social = std::make_unique<DesktopSocial>(m_EventLog);
    Services::SetAnalytics(m_Analytics.get());
    Services::SetSocial(m_Social.get());
    if (m_Windowed) {
        // Headless runs must never pop up desktop notifications; they keep the quiet stand-in.
        m_Notifications = std::make_unique<DesktopNotifications>();
        Services::SetNotifications(m_Notifications.get());
    }

    // Systems run in the order they are added: input first, so that physics
    // (whose step runs the tap detector) and the interface see this frame's touches.
    m_Input = std::make_unique<InputSystem>(m_Engine);
    m_Physics = std::make_unique<PhysicsSystem>(m_Engine);
    m_EventSystem = std::make_unique<EventSystem>();

    // The write-ahead log of the store is folded back while the game is in the
    // background, never on a frame of play.
    m_PauseWatch = m_Engine.applicationPaused.Subscribe([](bool paused) {
        if (paused) PlayerPrefs::Checkpoint();
    });

    InstallGameHooks();
    // The title screen waits for a press only in a window a player sees; headless
    // runs and timed window runs (--skip-title) go on by themselves.
    RegisterGameScenes(m_Engine, SceneOptions{.headless = !m_Windowed || m_Options.skipTitle});
    m_Engine.LoadScene(kStartupSceneName);
}

bool GameSetup::InMainScene() const { return m_Engine.ActiveScene().name() == kMainSceneName; }

void GameSetup::Shutdown() {
    if (!m_Open) return;
    m_Open = false;
    m_PauseWatch.Unsubscribe();
    m_EventSystem.reset();
    m_Physics.reset();
    m_Input.reset();
    Services::SetNotifications(nullptr);
    Services::SetAnalytics(nullptr);
    Services::SetSocial(nullptr);
    m_Notifications.reset();
    m_Social.reset();
    m_Analytics.reset();
    m_EventLog.reset();
    GameHooks::Reset();
    PlayerPrefs::Close();
}

}  // namespace vs
