#pragma once
// The main scene as the game assembles it, started from a store that a test
// writes first: the stage, its shafts, the map's stage states and the wallet.

#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/game/SceneNames.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/resources/Resources.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "support/StartedGame.h"
#include "support/TestAssets.h"
#include "support/TestRun.h"
#include "worldmap/map/MapMinesController.h"

namespace vs::test {

class MapWorld : public TestRun, public EngineFixture {
protected:
    MapWorld() : physics(engine), input(engine) {
        events.SetScreenSize({1080.0f, 1920.0f});
        Resources::SetRoot(PackagedAssets());
        Random::InitState(5);
        engine.RegisterScene(kMainSceneName, [](Scene& s) { BuildMainScene(s, vs::SceneOptions{true, true}); });
        engine.RegisterScene(kLoadingSceneName, [](Scene& s) { s.CreateGameObject("LoadingRoot"); });
    }

    /// A returning player on `stage` with `shafts` shafts; `open` stages unlocked, then
    /// the next of each land for sale as the game would have left them.
    void Store(int shafts, const std::vector<std::string>& open, double cash, int superCash = 0,
               const std::string& stage = "Country1") {
        StoreStartedGame(shafts, true, stage);
        // A player past the lucky wheel's first step: the bottom bar shows the map button.
        PrefsExt::SetBool(Key::GUIDE_LUCKY_WHEEL, true);
        for (const std::string& name : open) PrefsExt::For(name).SetInt(Key::LOCK, 2);
        PrefsExt::SetDouble(Key::CASH, cash);
        PrefsExt::SetInt(Key::SUPERCASH, superCash);
    }
    void SetLock(const std::string& stage, int state) { PrefsExt::For(stage).SetInt(Key::LOCK, state); }

    void Start() {
        engine.LoadScene(kMainSceneName);
        for (int i = 0; i < 4; ++i) Step();
    }

    GameManager& gm() { return *GameManager::Instance.Get(); }

    void OpenMap() {
        gm().OpenWorldMap();
        Step();
        Step();
    }

    MapMinesController& Picture(int stageId) {
        for (MapMinesController* p : scene().FindObjectsOfType<MapMinesController>(true)) {
            if (p->m_StageID == stageId) return *p;
        }
        throw std::runtime_error("no stage picture " + std::to_string(stageId));
    }
    /// Whether the picture's child `name` shows.
    bool Shows(int stageId, const char* name) {
        GameObject* child = Picture(stageId).gameObject().Find(name);
        return child && child->activeInHierarchy();
    }

    PhysicsSystem physics;
    InputSystem input;
    EventSystem events;
};

}  // namespace vs::test
