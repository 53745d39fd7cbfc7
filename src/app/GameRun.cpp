#include "app/GameRun.h"

#include "core/clock/UnbiasedTime.h"
#include "core/game/BuildFlags.h"
#include "core/seams/Seams.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/DaytimeClient.h"
#include "platform/services/DesktopAnalytics.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/EventLogFile.h"
#include "platform/resources/Resources.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedStore.h"
#include "platform/ui/EventSystem.h"
#include "rewards/ads/SDKConfigManager.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "scenes/StartupScene.h"
#include "ui/localization/LocalizationManager.h"

namespace vs {

GameRun::OpenStore::OpenStore(const std::filesystem::path& file) {
    PlayerPrefs::Open(file);
}

GameRun::OpenStore::~OpenStore() {
    PlayerPrefs::Close();
}

std::filesystem::path GameRun::TestStoreFile(const std::filesystem::path& dataDir) {
    return dataDir / "test_store.json";
}

std::filesystem::path GameRun::StoreFile(const std::filesystem::path& dataDir) {
    return dataDir / "prefs.db";
}

GameRun::GameRun(const Options& options, std::filesystem::path dataDir, bool windowed)
    : m_Options(options), m_DataDir(std::move(dataDir)), m_Windowed(windowed), m_Store(StoreFile(m_DataDir)) {
    BuildFlags::SetDevelopmentBuild(m_Options.devBuild);
    LocalizationManager::SetLanguageOverride(m_Options.lang);

    m_EventLog = std::make_shared<EventLogFile>(m_DataDir / kAnalyticsFileName);
    m_Analytics = std::make_unique<DesktopAnalytics>(m_EventLog);
    m_Social = std::make_unique<DesktopSocial>(m_EventLog);
    m_ServiceInstalls.push_back(Services::Install(*m_Analytics));
    m_ServiceInstalls.push_back(Services::Install(*m_Social));
    // The desktop has no store: the test store sells the catalogue's products and takes no money.
    const std::optional<std::string> catalogue = Resources::ReadRawText(kStoreCatalogueFile);
    m_PurchaseStore = std::make_unique<SimulatedStore>(catalogue ? ParseStoreCatalogue(*catalogue) : StoreCatalogue{},
                                                       TestStoreFile(m_DataDir));
    if (!catalogue) log::Error("STORE", "no store catalogue: the shop sells no real-money products");
    m_PurchaseStore->SetDefaultOutcome(ParsePurchaseOutcome(m_Options.storeOutcome).value_or(PurchaseOutcome::Success));
    m_ServiceInstalls.push_back(Services::Install(*m_PurchaseStore));
    Resources::SetTemporaryCachePath(m_DataDir / "cache");
    if (m_Windowed) {
        // Headless runs must never pop up desktop notifications; they keep the quiet stand-in.
        m_Notifications = std::make_unique<DesktopNotifications>();
        m_ServiceInstalls.push_back(Services::Install(*m_Notifications));
    }

    // One trusted clock for the whole run, unanchored until its first reading.
    const std::string timeServer = TimeServerFor(m_Options, m_Windowed);
    if (timeServer.empty()) {
        m_TimeServer = std::make_unique<NoTimeServer>();
    } else {
        m_TimeServer = std::make_unique<DaytimeClient>();
    }
    m_TrustedClock = std::make_unique<UnbiasedTime>(*m_TimeServer, timeServer);
    log::Info("TIME", "time server: {}", timeServer.empty() ? std::string("none") : timeServer);
    m_TrustedClockInstall = Seams::Get().clock.Install(*m_TrustedClock);

    m_AdConfig = std::make_unique<SDKConfigManager>(
        SDKConfigManager::SimulationOverride{.fill_rate = m_Options.adFillRate, .seed = m_Options.adSeed});

    m_Engine = std::make_unique<Engine>();
    // Systems run in the order they are added: input first, so that physics
    // (whose step runs the tap detector) and the interface see this frame's touches.
    m_Input = std::make_unique<InputSystem>(*m_Engine);
    m_Physics = std::make_unique<PhysicsSystem>(*m_Engine);
    m_EventSystem = std::make_unique<EventSystem>();
    // The clock applies a time server's reply at the start of a frame.
    m_Engine->AddSystem(m_TrustedClock.get());

    // The write-ahead log of the store is folded back while the game is in the
    // background, never on a frame of play.
    m_PauseWatch = m_Engine->applicationPaused.Subscribe([](bool paused) {
        if (paused) PlayerPrefs::Checkpoint();
    });

    // The title screen waits for a press only in a window a player sees; headless
    // runs and timed window runs (--skip-title) go on by themselves.
    RegisterGameScenes(*m_Engine,
                       SceneOptions{.headless = !m_Windowed || m_Options.skipTitle,
                                    .autowork = m_Options.autowork,
                                    .withGuide = !m_Options.noGuide,
                                    .openMenu = m_Options.openMenu});
}

GameRun::~GameRun() {
    Quit();
    m_PauseWatch.Unsubscribe();
    // The run's switches end with it; the members go in the reverse order of their making.
    LocalizationManager::SetLanguageOverride("");
    BuildFlags::SetDevelopmentBuild(false);
}

void GameRun::Start() {
    m_Engine->LoadScene(kStartupSceneName);
}

void GameRun::Quit() {
    m_Engine->Quit();
}

bool GameRun::InMainScene() const {
    return m_Engine->ActiveScene().name() == kMainSceneName;
}

}  // namespace vs
