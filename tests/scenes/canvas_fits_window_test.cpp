// A main-scene canvas keeps the window's shape: whenever the window or the canvas
// changed since the last frame, the canvas ends the frame as tall as the window.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine_fixture.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "scenes/common/WindowFit.h"

namespace vs::test {
namespace {

struct FitWorld : EngineFixture {
    FitWorld() {
        GameObject& hud = scene().CreateGameObject("Hud");
        canvas = &hud.AddComponent<Canvas>();
        hud.AddComponent<CanvasFitsWindow>();
    }
    ~FitWorld() { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
    Canvas* canvas = nullptr;
};

TEST(CanvasFitsWindow, TheCanvasFollowsTheWindowAndIsPutBackWhenChangedElsewhere) {
    FitWorld world;
    Screen::SetSize(540, 1260);  // 9:21
    world.Step();
    EXPECT_EQ(world.canvas->referenceResolution(), Vector2(1080.0f, 2520.0f));
    world.Step();
    EXPECT_EQ(world.canvas->referenceResolution(), Vector2(1080.0f, 2520.0f)) << "an unchanged window keeps it";

    world.canvas->SetReferenceResolution(Canvas::kReferenceResolution);
    world.Step();
    EXPECT_EQ(world.canvas->referenceResolution(), Vector2(1080.0f, 2520.0f)) << "a canvas changed elsewhere is fitted again";

    Screen::SetSize(1920, 1080);  // 16:9
    world.Step();
    EXPECT_EQ(world.canvas->referenceResolution(), Canvas::kReferenceResolution) << "a wide window shows the reference";
}

}  // namespace
}  // namespace vs::test
