#pragma once
// The main scene of a returning player with the rewards in place and the video
// networks simulated from a test's own settings: every request fills at once
// unless a test says otherwise. Alerts are recorded by their text.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/resources/Resources.h"
#include "rewards/ads/SDKConfigManager.h"
#include "rewards/ads/VideoStandIn.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "support/StartedGame.h"
#include "support/TestAssets.h"
#include "support/TestRun.h"
#include "core/seams/Seams.h"

namespace vs::test {

/// Settings whose four networks fill every request at once with videos of two seconds.
inline SDKConfig InstantVideos(double fillRate = 1.0) {
    SDKConfig config;
    for (AdSimulation& network : config.simulation) {
        network = AdSimulation{.fill_rate = fillRate, .load_seconds = 0.0, .expiry_seconds = 3600.0,
                               .video_seconds = 2.0, .seed = 7};
    }
    return config;
}

/// The advertising settings of the run: made before the engine and gone after it, as in a run.
struct AdSettings {
    explicit AdSettings(std::optional<SDKConfig> config) : ads(std::move(config)) {}
    SDKConfigManager ads;
};

class RewardsScene : public TestRun, public AdSettings, public EngineFixture {
public:
    explicit RewardsScene(std::optional<SDKConfig> config = InstantVideos())
        : AdSettings(std::move(config)), physics(engine, {0.0f, 0.0f}), input(engine) {
        Resources::SetRoot(PackagedAssets());
        Random::InitState(5);
        engine.RegisterScene(kMainSceneName, [](Scene& s) { BuildMainScene(s, vs::SceneOptions{true, true}); });
        engine.RegisterScene(kLoadingSceneName, [](Scene& s) { s.CreateGameObject("LoadingRoot"); });
        StoreStartedGame(2, true);
        PrefsExt::SetBool(Key::GUIDE_LUCKY_WHEEL, true);
    }

    /// Loads the scene and lets it settle (the first requests are answered).
    void Start() {
        engine.LoadScene(kMainSceneName);
        for (int i = 0; i < 4; ++i) Frame();
        alerts.clear();
        subscription = GameManager::Instance->OnAlert.Subscribe([this](std::string text) { alerts.push_back(text); });
    }

    /// One frame, after the networks' threads have reported what they were sent.
    void Frame() {
        WaitForNetworks();
        Step();
    }
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) Frame();
    }
    void WaitForNetworks() const {
        for (int i = 0; i < kAdNetworkCount; ++i) {
            if (SimulatedAdNetwork* n = ads.Network(static_cast<AdNetworkId>(i))) n->WaitIdle();
        }
    }
    /// The stand-in screen of the scene.
    [[nodiscard]] VideoStandIn& Screen() const {
        auto* screen = scene().FindObjectOfType<VideoStandIn>(true);
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    [[nodiscard]] Scene& scene() const { return const_cast<Engine&>(engine).ActiveScene(); }
    [[nodiscard]] static GameManager& Game() { return *GameManager::Instance; }
    /// The localized text of `key`, as an alert shows it.
    [[nodiscard]] static std::string Text(const char* key) { return Seams::Get().texts->Localize(key); }

    PhysicsSystem physics;
    InputSystem input;
    std::vector<std::string> alerts;
    Subscription subscription;
};

}  // namespace vs::test
