#pragma once
// The run owner of a test: what app/GameRun gives a run of the game, with
// doubles. It starts from an empty store in memory and the release-build
// rules, keeps a world map of the test's own, and installs recording doubles
// as the outside services and as the sound backend; at its end all of it goes.
// A fixture derives from it before EngineFixture, so that the scenes are torn
// down while the run still stands (a GameRun quits before it closes). A test
// installs its doubles of the subsystems' seams with a token declared after
// the double, so that the installation ends before the double does:
//
//     RecordingGuide guide;
//     SeamToken installed = Seams::Get().tutorial.Install(guide);
//
//     class Wallet : public ::testing::Test, public TestRun, public EngineFixture {};

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/BuildFlags.h"
#include "core/worldmap/WorldMap.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/Seam.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Services.h"

namespace vs::test {

/// Notifications as the system would hold them: the ones still pending.
struct RecordingNotifications final : INotificationService {
    void Schedule(const LocalNotification& n) override { pending.push_back(n); }
    void CancelAll() override {
        pending.clear();
        ++cancels;
    }
    std::vector<LocalNotification> pending;
    int cancels = 0;
};

struct RecordedEvent {
    std::string name;
    EventParams params;
};

/// Every analytics event, in order.
struct RecordingAnalytics final : IAnalyticsService {
    void SetLogEnabled(bool) override {}
    void Start(std::string_view, std::string_view) override { started = true; }
    void SetVersionName(std::string_view v) override { version = v; }
    void LogEvent(std::string_view name, const EventParams& p) override { events.push_back({std::string(name), p}); }
    /// How many events named `name` were logged.
    [[nodiscard]] int Count(std::string_view name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name ? 1 : 0;
        return n;
    }
    std::vector<RecordedEvent> events;
    bool started = false;
    std::string version;
};

/// A social SDK that initialises only when `initOnRequest` is set.
struct RecordingSocial final : ISocialService {
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> done) override {
        if (initOnRequest) {
            initialized = true;
            if (done) done();
        }
    }
    void ActivateApp() override { ++activations; }
    void LogAppEvent(std::string_view name, const EventParams& p) override { events.push_back({std::string(name), p}); }
    void LogPurchase(float, std::string_view, const EventParams&) override { ++purchases; }
    bool initOnRequest = false;
    bool initialized = false;
    int activations = 0;
    int purchases = 0;
    std::vector<RecordedEvent> events;
};

class TestRun {
public:
    TestRun() {
        Clear();
        m_Installs.push_back(Services::Install(notifications));
        m_Installs.push_back(Services::Install(analytics));
        m_Installs.push_back(Services::Install(social));
        m_Installs.push_back(AudioBackend::Install(sounds));
    }
    ~TestRun() {
        m_Installs.clear();
        Clear();
    }
    TestRun(const TestRun&) = delete;
    TestRun& operator=(const TestRun&) = delete;

    RecordingNotifications notifications;
    RecordingAnalytics analytics;
    RecordingSocial social;
    /// Every sound the run plays.
    RecordingAudioBackend sounds;

private:
    /// The store and the run's switches as a fresh release-build run finds them.
    static void Clear() {
        PlayerPrefs::DeleteAll();
        BuildFlags::SetDevelopmentBuild(false);
    }

    WorldMap::Session m_WorldMap;
    std::vector<SeamToken> m_Installs;
};

}  // namespace vs::test
