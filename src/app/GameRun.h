#pragma once
// One run of the game, from opening the store to closing it: the owner of
// everything a run needs around its scenes. It opens the preference store in
// the data folder, applies the run's switches, keeps the run's world map,
// creates the outside services and installs them in their seams, creates the
// trusted clock with its time-server client (one anchor for the whole run), creates the
// engine with its input, physics and interface systems, and registers the
// scenes; it tears all of it down in the reverse order. Every front end plays
// through one: the window, a timed headless run, and each run of a control
// session (a restart replaces it, as closing and reopening the game would).
// Scene components that implement a seam (skills, menus, texts, ...) install
// themselves while they exist, inside the run.

#include <filesystem>
#include <memory>
#include <vector>

#include "app/Options.h"
#include "core/worldmap/WorldMap.h"
#include "platform/engine/Event.h"
#include "platform/engine/Seam.h"

namespace vs {

class Engine;
class EventSystem;
class InputSystem;
class PhysicsSystem;
class EventLogFile;
class DesktopAnalytics;
class DesktopSocial;
class DesktopNotifications;
class ITimeServerClient;
class SimulatedStore;
class UnbiasedTime;

class GameRun {
public:
    /// Sets up a run from `options` on the store in `dataDir`; `windowed` runs get the
    /// desktop notifications and wait on the title screen. Nothing plays before Start().
    GameRun(const Options& options, std::filesystem::path dataDir, bool windowed);
    /// Quits (if not yet done) and tears everything down in the reverse order.
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// Loads the start-up scene. A front end attaches to engine() before.
    void Start();
    /// Ends the run as a quit does: OnApplicationQuit everywhere (the game backs up),
    /// then the scenes are torn down. Safe to call more than once.
    void Quit();
    /// The engine of this run.
    [[nodiscard]] Engine& engine() const { return *m_Engine; }
    /// True once the main scene is running.
    [[nodiscard]] bool InMainScene() const;

    /// The test store's own records in a data folder.
    [[nodiscard]] static std::filesystem::path TestStoreFile(const std::filesystem::path& dataDir);
    /// The file of the preference store in a data folder.
    [[nodiscard]] static std::filesystem::path StoreFile(const std::filesystem::path& dataDir);

private:
    /// The store is open for exactly the lifetime of the run.
    struct OpenStore {
        explicit OpenStore(const std::filesystem::path& file);
        ~OpenStore();
        OpenStore(const OpenStore&) = delete;
        OpenStore& operator=(const OpenStore&) = delete;
    };

    // In the order of construction; destroyed in the reverse order.
    Options m_Options;
    std::filesystem::path m_DataDir;
    bool m_Windowed;
    OpenStore m_Store;
    WorldMap::Session m_WorldMap;
    std::shared_ptr<EventLogFile> m_EventLog;
    std::unique_ptr<DesktopAnalytics> m_Analytics;
    std::unique_ptr<DesktopSocial> m_Social;
    std::unique_ptr<DesktopNotifications> m_Notifications;
    std::unique_ptr<SimulatedStore> m_PurchaseStore;
    std::vector<SeamToken> m_ServiceInstalls;
    // The trusted clock outlives the engine: the backup with quit of the scenes' teardown reads it.
    std::unique_ptr<ITimeServerClient> m_TimeServer;
    std::unique_ptr<UnbiasedTime> m_TrustedClock;
    SeamToken m_TrustedClockInstall;
    std::unique_ptr<Engine> m_Engine;
    std::unique_ptr<InputSystem> m_Input;
    std::unique_ptr<PhysicsSystem> m_Physics;
    std::unique_ptr<EventSystem> m_EventSystem;
    Subscription m_PauseWatch;
};

}  // namespace vs
