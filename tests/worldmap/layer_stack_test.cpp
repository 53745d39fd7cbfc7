// The layers over the world map: opening from inside the map or from the game
// screen, what the close button does then, and the map's touches and side panel
// while a layer is up.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine_fixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/camera/ScalableScrollView.h"
#include "ui/layers/AbstractLayer.h"
#include "worldmap/MapTouchEventMonitor.h"
#include "worldmap/WorldMapController.h"

namespace vs::test {
namespace {

// Adds nothing to AbstractLayer: SceneFields hands on the base's list without a field of its own,
// so what Show and closing do in these tests comes from the base class and the controller.
class TestLayer : public AbstractLayer {
public:
    static constexpr auto SceneFields() { return FieldsOf<TestLayer>(AbstractLayer::SceneFields()); }
};

class LayerStackTest : public ::testing::Test, public EngineFixture {
protected:
    // The scene is built by a callback that writes into this fixture's pointers. They are null
    // until the scene has loaded and the tests use them unchecked, so loading has to come before
    // any test body.
    LayerStackTest() {
        engine.RegisterScene("Map", [this](Scene& s) { Build(s); });
        engine.LoadScene("Map");
        Step();
        Step();
    }

    void Build(Scene& s) {
        side = &s.CreateGameObject("SidePanel");
        top = &s.CreateGameObject("TopPanel");
        map = &s.CreateGameObject("WorldMap");
        map->AddComponent<RectTransform>();
        GameObject& closeObject = map->CreateChild("Close");
        closeObject.AddComponent<RectTransform>();
        close = &closeObject.AddComponent<Button>();
        GameObject& area = map->CreateChild("Area");
        area.AddComponent<RectTransform>();
        scroll = &area.AddComponent<ScalableScrollView>();
        monitor = &map->AddComponent<MapTouchEventMonitor>();
        controller = &map->AddComponent<WorldMapController>();
        // The controller gets its references while the map is being built, so they are in place
        // before a test first opens the map.
        controller->m_Close = close;
        controller->m_ScrollArea = scroll;
        controller->m_SidePanel = side;
        controller->m_MainTopPanel = top;
        // Walks over the addresses of the two members, so one body can both build a layer and
        // store it in the fixture; comparing the address picks the object's name.
        for (TestLayer** layer : {&lab, &wheel}) {
            GameObject& object = map->CreateChild(layer == &lab ? "Laboratory" : "Wheel");
            *layer = &object.AddComponent<TestLayer>();
            (*layer)->m_WorldMap = controller;
            object.SetActive(false);
        }
        // Left inactive, so each test starts on the game screen and opening the map is a real
        // change from inactive to active.
        map->SetActive(false);
    }

    // Opens the map by activation alone, without a call to the controller: the top panel stepping
    // back and a layer asked for earlier must follow from the map becoming active.
    void OpenMap() {
        map->SetActive(true);
        side->SetActive(true);  // the side panel shows itself with the map
        Step();
    }

    GameObject* side = nullptr;
    GameObject* top = nullptr;
    GameObject* map = nullptr;
    Button* close = nullptr;
    ScalableScrollView* scroll = nullptr;
    MapTouchEventMonitor* monitor = nullptr;
    WorldMapController* controller = nullptr;
    TestLayer* lab = nullptr;
    TestLayer* wheel = nullptr;
};

TEST_F(LayerStackTest, ALayerOpenedInsideTheMapClosesBackToTheMap) {
    OpenMap();
    EXPECT_FALSE(top->activeSelf()) << "the game screen's top panel steps back while the map shows";
    // The argument tells where the layer was opened. With true the close press below leaves the
    // map up; with false, as in the next test, the same press takes the map down too.
    lab->Show(true);
    EXPECT_TRUE(lab->gameObject().activeSelf());
    EXPECT_FALSE(side->activeSelf());
    EXPECT_FALSE(monitor->enabled()) << "no tap reaches a stage picture under a layer";

    ASSERT_TRUE(close->Press());
    EXPECT_FALSE(lab->gameObject().activeSelf());
    EXPECT_TRUE(map->activeSelf());
    EXPECT_TRUE(side->activeSelf());
    EXPECT_TRUE(monitor->enabled());
    EXPECT_TRUE(controller->m_Layers.empty());

    ASSERT_TRUE(close->Press()) << "with no layer left the close button closes the map";
    EXPECT_FALSE(map->activeSelf());
    EXPECT_TRUE(top->activeSelf());
    EXPECT_FALSE(side->activeSelf());
}

TEST_F(LayerStackTest, ALayerOpenedFromTheGameScreenTakesTheMapAlongWhenItCloses) {
    lab->Show(false);
    EXPECT_TRUE(map->activeSelf()) << "the map comes up beneath the layer";
    EXPECT_TRUE(lab->gameObject().activeSelf());
    Step();
    ASSERT_TRUE(close->Press());
    EXPECT_FALSE(lab->gameObject().activeSelf());
    EXPECT_FALSE(map->activeSelf());
}

TEST_F(LayerStackTest, LayersStackAndClosingTheMapEmptiesTheStack) {
    OpenMap();
    lab->Show(true);
    wheel->Show(true);
    lab->Show(true);  // already showing: nothing more
    ASSERT_EQ(controller->m_Layers.size(), 2u);
    // The second Show of the lab neither adds a third entry nor lifts it over the wheel: the order
    // stays lab, then wheel.
    EXPECT_EQ(controller->TopLayer(), wheel);

    EXPECT_TRUE(controller->RemoveLayer());
    EXPECT_FALSE(wheel->gameObject().activeSelf());
    EXPECT_TRUE(lab->gameObject().activeSelf());
    EXPECT_FALSE(monitor->enabled()) << "touches stay off while a layer is left";

    // Goes round the close button while the lab is still stacked. The stack must empty here as
    // well, or the next opening would start with a stale layer and touches off.
    map->SetActive(false);
    EXPECT_TRUE(controller->m_Layers.empty());
    EXPECT_FALSE(lab->gameObject().activeSelf());
    OpenMap();
    EXPECT_TRUE(monitor->enabled());
    EXPECT_FALSE(controller->RemoveLayer()) << "an empty stack answers false";
}

TEST_F(LayerStackTest, ALayerAskedForBeforehandOpensWithTheMap) {
    // The map is still inactive, so the request waits in m_LayerToShow until the map opens, and is
    // cleared then.
    controller->AddLayerToShow(wheel);
    OpenMap();
    EXPECT_EQ(controller->TopLayer(), wheel);
    EXPECT_TRUE(wheel->gameObject().activeSelf());
    EXPECT_FALSE(controller->m_LayerToShow) << "asked for once";
}

TEST_F(LayerStackTest, ALayerDestroyedWhileOpenLeavesTheMapUp) {
    OpenMap();
    lab->Show(true);
    Destroy(lab->gameObject());
    Step();
    // True, although the lab is gone: its entry outlives the object, and removing it must cope
    // with that and still give the touches back.
    EXPECT_TRUE(controller->RemoveLayer());
    EXPECT_TRUE(map->activeSelf());
    EXPECT_TRUE(monitor->enabled());
}

TEST_F(LayerStackTest, TheActionAskedForRunsOnceWhenTheMapOpens) {
    int runs = 0;
    controller->SetAfterMapOpened([&runs] { ++runs; });
    OpenMap();
    map->SetActive(false);
    OpenMap();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace vs::test
