#pragma once
// A small main scene for the game manager's tests: a first shaft and a shaft
// template carrying a stand-in shaft controller, a stand-in skills manager,
// scroll content, a world map screen and the two income boards, on an engine
// with a virtual clock, inside a test's run (an in-memory store, recording
// outside services, every other seam answering as a game without it).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/income/CashBoard.h"
#include "core/seams/Seams.h"
#include "core/worldmap/WorldMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine_fixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/TestAssets.h"
#include "support/TestRun.h"

namespace vs::test {

/// A shaft controller stand-in with settable model figures.
class FakeShaft : public Behaviour, public IShaftUnit {
public:
    void SetShaftNumber(int n) override { number = n; }
    [[nodiscard]] int ShaftNumber() const override { return number; }
    [[nodiscard]] int ShaftLevel() const override { return level; }
    [[nodiscard]] int MinerCount() const override { return miners; }
    [[nodiscard]] double ShaftSpeed() const override { return speed; }
    int number = 0;
    int level = 1;
    int miners = 1;
    double speed = 10.0;
};

/// A skills manager stand-in with a settable promotion; the skills seam while it exists.
class FakeSkills : public Behaviour, public ISkills {
public:
    void Awake() override { install = Seams::Get().skills.Install(*this); }
    void InitSkills() override { ++inits; }
    void ReloadSkills() override { ++reloads; }
    void StartAutoWork() override { autowork = true; }
    [[nodiscard]] bool AutoworkMode() const override { return autowork; }
    [[nodiscard]] float WatchAdsPromoteRate() const override { return watchAdsRate; }
    [[nodiscard]] float CostDownRate() const override { return 1.0f; }
    int inits = 0;
    int reloads = 0;
    bool autowork = false;
    float watchAdsRate = 1.0f;
    SeamToken install;
};

/// Options of the scene the fixture builds.
struct SceneOptions {
    bool withSkills = true;
    bool withBoards = true;
};

class GameFixture : public ::testing::Test, public TestRun, public EngineFixture {
public:
    GameFixture() {
        Resources::SetRoot(AssetsRoot());
        engine.RegisterScene("MainScene", [this](Scene& s) { BuildMainScene(s); });
        engine.RegisterScene("Loading", [](Scene& s) { s.CreateGameObject("LoadingRoot"); });
    }

    static std::filesystem::path AssetsRoot() { return test::PackagedAssets(); }

    /// A store as a returning player on a release build left it.
    static void StoreReturningPlayer(const std::string& stage = "Country1") {
        PlayerPrefs::SetInt("version", GameManager::VERSION);
        PlayerPrefs::SetInt("initialized", 1);
        PlayerPrefs::SetString("stage_name", stage);
    }

    /// Puts `cash` in the wallet as a load would: no factor, no event.
    static void SetBalance(GameManager& gm, double cash) {
        gm.RestoreWallet(cash, gm.TotalSuperCash(), gm.IdleCashRate());
    }

    /// Loads the main scene and runs until its objects have started.
    GameManager& StartMainScene() {
        engine.LoadScene("MainScene");
        Step();
        Step();
        GameManager* manager = GameManager::Instance.Get();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    void BuildMainScene(Scene& s) {
        GameObject& stage = s.CreateGameObject("Stage");
        stage.AddComponent<RectTransform>();
        if (options.withSkills) skills = &stage.AddComponent<FakeSkills>();
        GameObject& building = stage.CreateChild("Building");
        GameObject& first = building.CreateChild("Shaft1");
        first.transform.SetLocalPosition({10.0f, 100.0f, 0.0f});
        first.AddComponent<FakeShaft>();
        first.SetActive(false);
        GameObject& templ = s.CreateGameObject("ShaftTemplate");
        templ.AddComponent<FakeShaft>();
        templ.SetActive(false);
        GameObject& extent = stage.CreateChild("ExtentPoint");
        GameObject& midground = stage.CreateChild("Midground");
        midground.transform.SetLocalScale({1.0f, 2.0f, 1.0f});
        GameObject& worldMap = s.CreateGameObject("WorldMap");
        GameObject& scroll = s.CreateGameObject("ScrollView");
        auto& scrollRect = scroll.AddComponent<ScrollRect>();

        auto& manager = stage.AddComponent<GameManager>();
        manager.m_FirstShaft = &first;
        manager.m_ShaftTemplate = &templ;
        manager.m_ShaftHeight = 50.0f;
        manager.m_ExtentPoint = &extent;
        manager.m_Midground = &midground;
        manager.m_WorldMap = &worldMap;
        manager.m_ScrollView = &scrollRect;
        if (options.withBoards) {
            GameObject& boards = s.CreateGameObject("Boards");
            manager.m_CashBoard = &boards.AddComponent<CashBoard>();
            manager.m_IdleCashBoard = &boards.AddComponent<IdleCashBoard>();
        }
    }

    SceneOptions options;
    FakeSkills* skills = nullptr;
};

}  // namespace vs::test
