// The start-up scene and the one manager that outlives scene loads.

#include <gtest/gtest.h>

#include "localization_fixture.h"
#include "platform/engine/Engine.h"
#include "scenes/StartupScene.h"
#include "ui/localization/StartupManager.h"

namespace vs::test {
namespace {

// Checks that a run has one LocalizationManager behind the static instance, and that the start-up
// scene hands over to MenuScreen only once that manager has its texts. The manager lives in the
// engine's persistent scene, so loading another scene leaves it and its table in place, and a
// later copy removes itself. Loads and destruction show their effect as frames run, so the tests
// step the world before they look.
class PersistentManager : public LocalizationTest {};

TEST_F(PersistentManager, SecondCopyDestroysItselfAndTheFirstSurvivesSceneLoads) {
    UseGreetingFiles();
    EngineFixture& world = World();
    world.engine.RegisterScene("Other", [](Scene& scene) { scene.CreateGameObject("Something"); });
    LocalizationManager& first = CreateManager("First");
    // A Ref turns false when its object is destroyed, so survival can be asserted later; the plain
    // reference would only dangle.
    const Ref<LocalizationManager> firstRef(&first);
    EXPECT_EQ(&world.engine.PersistentScene(), &first.gameObject().scene());

    const Ref<LocalizationManager> second(&CreateManager("Second"));
    world.Step();
    EXPECT_FALSE(second) << "the second manager's object is gone";
    EXPECT_EQ(LocalizationManager::instance, firstRef.Get());

    world.engine.LoadScene("Other");
    world.Step();
    ASSERT_EQ("Other", world.scene().name());
    ASSERT_TRUE(firstRef);
    EXPECT_EQ(LocalizationManager::instance, firstRef.Get());
    EXPECT_EQ("Hello", LocalizationManager::instance->GetLocalizedValue("hello"));
}

TEST_F(PersistentManager, InstanceIsEmptyOnceTheManagerIsDestroyed) {
    UseGreetingFiles();
    LocalizationManager& manager = CreateManager();
    ASSERT_EQ(LocalizationManager::instance, &manager);
    Destroy(manager.gameObject());
    World().Step();
    // The instance has to read as empty here, or the next manager would take itself for a second
    // copy and be destroyed.
    EXPECT_FALSE(LocalizationManager::instance);
    const Ref<LocalizationManager> next(&CreateManager("Next"));
    EXPECT_EQ(LocalizationManager::instance, next.Get()) << "a later manager takes over";
}

class StartupSceneTest : public LocalizationTest {
protected:
    void RegisterScenes() {
        World().engine.RegisterScene(kStartupSceneName, BuildStartupScene);
        World().engine.RegisterScene("MenuScreen", [this](Scene& scene) {
            ++menuBuilds;
            scene.CreateGameObject("Menu");
        });
    }
    // Counts how often the menu scene is built, which tells a fresh load from a scene that simply
    // stayed open.
    int menuBuilds = 0;
};

TEST_F(StartupSceneTest, LoadsTheMenuScreenOnceTheTextsAreReady) {
    UseGreetingFiles();
    RegisterScenes();
    EngineFixture& world = World();
    world.engine.LoadScene(kStartupSceneName);
    world.Run(0.5);
    EXPECT_EQ("MenuScreen", world.scene().name());
    EXPECT_EQ(1, menuBuilds);
    ASSERT_TRUE(LocalizationManager::instance);
    EXPECT_EQ(&world.engine.PersistentScene(), &LocalizationManager::instance->gameObject().scene());
    EXPECT_EQ(kPersistentServicesName, LocalizationManager::instance->gameObject().name);

    // Opening the start-up scene again keeps the one manager of the run.
    const LocalizationManager* first = LocalizationManager::instance.Get();
    world.engine.LoadScene(kStartupSceneName);
    world.Run(0.5);
    EXPECT_EQ("MenuScreen", world.scene().name());
    EXPECT_EQ(2, menuBuilds);
    EXPECT_EQ(LocalizationManager::instance, first);
    // Building the start-up scene twice must not leave a second services object, which would show
    // up here as another root.
    EXPECT_EQ(1u, world.engine.PersistentScene().roots().size());
}

TEST_F(StartupSceneTest, WaitsWhileThereIsNoTable) {
    UseGreetingFiles();
    RegisterScenes();
    EngineFixture& world = World();
    // The component is added alone, without the rest of the start-up scene, so there is no manager
    // to supply texts although the greeting files are in place.
    world.scene().CreateGameObject("Startup").AddComponent<StartupManager>();
    world.Run(0.5);
    EXPECT_EQ(0, menuBuilds) << "no manager, no texts: the menu must wait";

    CreateManager();
    world.Step();
    world.Step();
    EXPECT_EQ("MenuScreen", world.scene().name());
    EXPECT_EQ(1, menuBuilds);
}

}  // namespace
}  // namespace vs::test
