// A stage button follows its anchor through the main camera: whatever moved
// since the last frame (the camera, its size, the screen, the anchor's parent,
// the widget itself), the widget ends the frame where the camera shows the anchor.

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine_fixture.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "upgrades/StageButtonAnchor.h"

namespace vs::test {
namespace {

// Builds a small scene in which a unit's child holds a canvas, a widget and a StageButtonAnchor,
// then checks that the widget lands where the main camera projects the anchor. Expected() works
// from the live camera, canvas and screen at each call, so the comparison is with a fresh answer
// and not with a stored number. Each case gets its own world, changes one thing between two steps
// and compares after the second. The screen size is static and outlives a world, so the destructor
// puts the default back.
struct AnchorWorld : EngineFixture {
    AnchorWorld() {
        GameObject& eye = scene().CreateGameObject("Main Camera");
        eye.SetTag(Camera::kMainTag);
        camera = &eye.AddComponent<Camera>();
        unit = &scene().CreateGameObject("Unit");
        GameObject& holder = unit->CreateChild("Buttons");
        holder.SetActive(false);  // wakes once its widget is set, as a built scene does
        // Off the unit's origin, so that scaling the unit moves the anchor: at scale 2 the offset
        // (1, -2) becomes (2, -4). With a zero offset the growth case would move nothing.
        holder.transform.SetLocalPosition({1.0f, -2.0f, 0.0f});
        holder.AddComponent<RectTransform>();
        canvas = &holder.AddComponent<Canvas>();
        widget = &holder.CreateChild("Button").AddComponent<RectTransform>();
        anchor = &holder.AddComponent<StageButtonAnchor>();
        anchor->m_Widget = widget;
        holder.SetActive(true);
        Step();
    }
    ~AnchorWorld() { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    /// Where the widget belongs now, worked out afresh.
    [[nodiscard]] Vector2 Expected() const {
        // Takes the world position, which already includes the unit's translation and scale.
        const Vector3 screen = camera->WorldToScreenPoint(anchor->transform().position());
        return canvas->ScreenToCanvas({screen.x, screen.y},
                                      {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    }

    Camera* camera = nullptr;
    GameObject* unit = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* widget = nullptr;
    StageButtonAnchor* anchor = nullptr;
};

TEST(StageButtonAnchor, TheWidgetFollowsWhateverMovedSinceTheLastFrame) {
    struct Case {
        const char* what;
        std::function<void(AnchorWorld&)> change;
    };
    const Case cases[] = {
        {"nothing", [](AnchorWorld&) {}},
        {"the camera scrolls", [](AnchorWorld& w) { w.camera->transform().Translate({0.0f, -3.0f, 0.0f}); }},
        {"the camera turns", [](AnchorWorld& w) { w.camera->transform().SetLocalRotation(10.0f); }},
        {"the camera zooms", [](AnchorWorld& w) { w.camera->orthographicSize = 7.0f; }},
        {"the screen turns", [](AnchorWorld&) { Screen::SetSize(1920, 1080); }},
        {"the unit moves", [](AnchorWorld& w) { w.unit->transform.Translate({0.5f, 0.0f, 0.0f}); }},
        {"the unit grows", [](AnchorWorld& w) { w.unit->transform.SetLocalScale({2.0f, 2.0f, 1.0f}); }},
        {"the canvas is resized", [](AnchorWorld& w) { w.canvas->SetReferenceResolution({720.0f, 1280.0f}); }},
        {"something else moves the widget", [](AnchorWorld& w) { w.widget->SetAnchoredPosition({5.0f, 5.0f}); }},
        {"something else anchors the widget", [](AnchorWorld& w) { w.widget->SetAnchorMax({1.0f, 1.0f}); }},
    };
    for (const Case& c : cases) {
        // A new world per case keeps changes from adding up; the old one is destroyed at the end
        // of the pass, which also resets the screen.
        AnchorWorld world;
        ASSERT_EQ(world.widget->anchoredPosition(), world.Expected()) << "placed on the first frame";
        world.Step();
        c.change(world);
        world.Step();
        EXPECT_EQ(world.widget->anchoredPosition(), world.Expected()) << c.what;
        // The last case sets anchorMax to (1, 1), so the anchors must be put back to zero as well
        // as the position.
        EXPECT_EQ(world.widget->anchorMin(), Vector2(0.0f, 0.0f)) << c.what;
        EXPECT_EQ(world.widget->anchorMax(), Vector2(0.0f, 0.0f)) << c.what;
    }
}

}  // namespace
}  // namespace vs::test
