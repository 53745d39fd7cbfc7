#pragma once
// Everything a run of the game needs around the engine: the preference store
// in the data folder, the assets, the outside services, the engine systems and
// the scenes. Shared by every front end; a restart makes a new one.

#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "platform/engine/Event.h"

namespace vs {

class Engine;
class EventSystem;
class InputSystem;
class PhysicsSystem;
class EventLogFile;
class DesktopAnalytics;
class DesktopSocial;
class DesktopNotifications;

class GameSetup {
public:
    GameSetup(Engine& engine, const Options& options, std::filesystem::path dataDir, bool windowed);
    ~GameSetup();
    GameSetup(const GameSetup&) = delete;
    GameSetup& operator=(const GameSetup&) = delete;

    /// Opens the store, installs the services and systems, registers the scenes
    /// and loads the start-up scene.
    void Start();
    /// Closes the store and removes the services (after the engine has quit).
    void Shutdown();
    /// True once the main scene is running.
    [[nodiscard]] bool InMainScene() const;

    /// The file of the preference store in a data folder.
    [[nodiscard]] static std::filesystem::path StoreFile(const std::filesystem::path& dataDir);

private:
    Engine& m_Engine;
    Options m_Options;
    std::filesystem::path m_DataDir;
    bool m_Windowed;
    bool m_Open = false;
    std::unique_ptr<InputSystem> m_Input;
    std::unique_ptr<PhysicsSystem> m_Physics;
    std::unique_ptr<EventSystem> m_EventSystem;
    std::shared_ptr<EventLogFile> m_EventLog;
    std::unique_ptr<DesktopAnalytics> m_Analytics;
    std::unique_ptr<DesktopSocial> m_Social;
    std::unique_ptr<DesktopNotifications> m_Notifications;
    Subscription m_PauseWatch;
};

}  // namespace vs
