// The touch gestures that move views: the pinch zoom of the scalable scroll
// view and of the scale detector with their limits, the home view on every
// opening and the one-time callback, the camera that pans inside its rectangle
// and jumps to its ends, the free camera, and the endless backdrop.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/camera/ScalableScrollView.h"
#include "ui/camera/ScaleDetector.h"
#include "ui/camera/ScrollCamera.h"
#include "ui/camera/TillingScrollor.h"
#include "ui/camera/TouchCamera.h"

namespace vs::test {
namespace {

// Plays simulated touches into one scene holding four kinds of view and reads the outcome from
// their transforms. Build creates the views when the scene loads and fills the raw pointers that
// the tests use. Pinch and Lift hand finger events to the input system and then step the engine,
// since a gesture shows its effect only after a frame. The map and the picture hear the same
// fingers, so one pinch zooms both. The pinching flag carries over between calls, so a new pinch
// needs a Lift before it.
class Gestures : public ::testing::Test, public EngineFixture {
protected:
    // The default null values of the view pointers are set before this body runs, so what Build
    // stores while the scene loads is not overwritten. The tests use the pointers unchecked and
    // depend on the load having run Build by the time the constructor ends.
    Gestures() : input(engine) {
        engine.RegisterScene("Views", [this](Scene& s) { Build(s); });
        engine.LoadScene("Views");
        Step();
    }

    void Build(Scene& s) {
        GameObject& area = s.CreateGameObject("MapArea");
        area.AddComponent<RectTransform>().SetSizeDelta({1080, 1920});
        GameObject& map = area.CreateChild("Map");
        auto& content = map.AddComponent<RectTransform>();
        // Three times the width of the 1080 area, so there is something to scroll sideways.
        content.SetSizeDelta({3240, 1920});
        // A home position other than zero, so that a return to home can be told from a plain reset
        // to the origin.
        content.SetAnchoredPosition({100, 0});
        view = &area.AddComponent<ScalableScrollView>();
        view->viewport = area.GetComponent<RectTransform>();
        view->content = &content;
        view->vertical = false;

        // A picture zoomed by its own detector inside a list of its own.
        GameObject& list = s.CreateGameObject("List");
        list.AddComponent<RectTransform>();
        listScroll = &list.AddComponent<ScrollRect>();
        GameObject& picture = list.CreateChild("Picture");
        picture.AddComponent<RectTransform>();
        detector = &picture.AddComponent<ScaleDetector>();
        detector->m_ScrollArea = listScroll;

        GameObject& cameraObject = s.CreateGameObject("Camera");
        cameraObject.AddComponent<Camera>();
        scrollCamera = &cameraObject.AddComponent<ScrollCamera>();
        // Only the x limits are set here. The y limits keep the component's defaults, which the
        // tests see as -20 at the bottom and 0 at the top.
        scrollCamera->m_MinX = -2;
        scrollCamera->m_MaxX = 2;

        GameObject& backdrop = s.CreateGameObject("Clouds");
        // The y of 1 lets the backdrop test notice an unwanted vertical move.
        backdrop.transform.SetLocalPosition({3, 1, 0});
        tiles = &backdrop.AddComponent<TillingScrollor>();
    }

    /// Two fingers `spread` apart, centred on the screen, for one frame.
    void Pinch(float spread) {
        const Vector2 centre{540, 960};
        const float half = spread * 0.5f;
        // The first call puts both fingers down and can only set the starting distance; later
        // calls move the same fingers. Pinch(200) places them at x 440 and 640, and Pinch(400)
        // then moves them to 340 and 740.
        if (!pinching) {
            input.TouchDown(0, centre - Vector2{half, 0});
            input.TouchDown(1, centre + Vector2{half, 0});
            pinching = true;
        } else {
            input.TouchMove(0, centre - Vector2{half, 0});
            input.TouchMove(1, centre + Vector2{half, 0});
        }
        Step();
    }
    void Lift() {
        input.TouchUp(0, {});
        input.TouchUp(1, {});
        // Without this the next Pinch would send moves for fingers that are no longer down.
        pinching = false;
        Step();
        Step();
    }
    // Reads the scale of the content, not of the area around it, because zooming leaves the
    // viewport as it is. One axis is enough to tell the zoom.
    float MapScale() const { return view->content->gameObject().transform.localScale().x; }
    float PictureScale() const { return detector->gameObject().transform.localScale().x; }

    InputSystem input;
    ScalableScrollView* view = nullptr;
    ScaleDetector* detector = nullptr;
    ScrollRect* listScroll = nullptr;
    ScrollCamera* scrollCamera = nullptr;
    TillingScrollor* tiles = nullptr;
    bool pinching = false;
};

TEST_F(Gestures, PinchingTheMapZoomsWithinItsLimits) {
    Pinch(200);
    EXPECT_EQ(MapScale(), 1.0f) << "the first frame of a pinch only starts it";
    Pinch(400);
    EXPECT_FLOAT_EQ(MapScale(), 2.0f) << "twice the finger distance at scale 1";
    // Six times the starting distance, beyond both limits: the map stops at 3 and the picture at
    // 4, which shows that each keeps its own maximum.
    Pinch(1200);
    EXPECT_FLOAT_EQ(MapScale(), 3.0f) << "stays at the maximum";
    EXPECT_FLOAT_EQ(PictureScale(), 4.0f) << "the detector's own maximum";
    // Half the starting distance asks for a scale below 1, so both views have to stop at their
    // minimum.
    Pinch(100);
    EXPECT_FLOAT_EQ(MapScale(), 1.0f) << "never below the minimum";
    EXPECT_FLOAT_EQ(PictureScale(), 1.0f);
    EXPECT_FALSE(listScroll->enabled()) << "the detector pauses its scroll area while pinching";
    Lift();
    // The scroll area is checked only after a frame with a single finger down, which is the state
    // in which the list must scroll again.
    input.TouchDown(0, {500, 500});
    Step();
    EXPECT_TRUE(listScroll->enabled()) << "one finger again: the scroll area works";
    input.TouchUp(0, {500, 500});
    Step();
}

// The view is zoomed and scrolled away first, so the checks after reopening cannot pass just
// because nothing had moved. Reopening means switching the area off and on, which restores scale
// and position and runs AfterEnabled.
TEST_F(Gestures, ReopeningTheMapShowsTheHomeViewAndTheCallbackRunsOnce) {
    int runs = 0;
    view->AfterEnabled = [&runs] { ++runs; };
    Pinch(200);
    Pinch(500);
    Lift();
    view->ScrollTo(0.0f);
    // The expected position is home + (0.5 - t) * width, with the unscaled width even though the
    // map is zoomed to 2.5 here. ScrollTo(0) gives 100 + 1620 = 1720, and ScrollTo(1) further down
    // gives 100 - 1620 = -1520.
    EXPECT_FLOAT_EQ(view->content->anchoredPosition().x, 100 + 0.5f * 3240);
    GameObject& area = view->gameObject();
    area.SetActive(false);
    area.SetActive(true);
    EXPECT_FLOAT_EQ(MapScale(), 1.0f);
    EXPECT_EQ(view->content->anchoredPosition(), (Vector2{100, 0}));
    EXPECT_EQ(runs, 1);
    // Setting a new callback does not earn a second run: the count stays at 1 after the next
    // opening.
    view->AfterEnabled = [&runs] { ++runs; };
    area.SetActive(false);
    area.SetActive(true);
    EXPECT_EQ(runs, 1) << "a callback runs at most once in the view's life";
    view->ScrollTo(1.0f);
    EXPECT_FLOAT_EQ(view->content->anchoredPosition().x, 100 - 0.5f * 3240);
}

// Calls the drag handlers directly, without the input system, so that the pointer id is the only
// difference between the two drags. Id 1 must leave the map alone from begin to end; id 0 must
// scroll it.
TEST_F(Gestures, ASecondFingerNeverDragsTheMap) {
    PointerEventData second;
    second.pointerId = 1;
    second.position = {500, 500};
    view->OnBeginDrag(second);
    second.position = {900, 500};
    view->OnDrag(second);
    view->OnEndDrag(second);
    EXPECT_EQ(view->content->anchoredPosition(), (Vector2{100, 0}));
    EXPECT_FALSE(view->isDragging());
    // The same drag with the first finger scrolls.
    PointerEventData first = second;
    first.pointerId = 0;
    first.position = {500, 500};
    view->OnBeginDrag(first);
    first.position = {900, 500};
    view->OnDrag(first);
    EXPECT_NE(view->content->anchoredPosition(), (Vector2{100, 0}));
    view->OnEndDrag(first);
}

TEST_F(Gestures, TheScrollCameraPansInsideItsRectangleAndJumpsToItsEnds) {
    // Bound once and read after every step, so the checks below depend on this reference following
    // the transform.
    const Vector3& position = scrollCamera->gameObject().transform.localPosition();
    // A drag upwards moves the camera down (the content follows the finger), never past m_MinY.
    input.TouchDown(0, {540, 200});
    Step();
    // Five screen heights is far more than the camera's range, so the result is the limit itself
    // and not a distance that depends on the screen size.
    input.TouchMove(0, {540, 200 + static_cast<float>(Screen::height()) * 5.0f});
    Step();
    EXPECT_EQ(position.y, -20.0f);
    input.TouchMove(0, {-5000, 200});
    Step();
    EXPECT_EQ(position.x, 2.0f) << "x is clamped too";
    input.TouchUp(0, {-5000, 200});
    Step();

    struct Case {
        float from;
        bool toTop;
        std::vector<float> frames;  // y after the call, then after each frame
    };
    // A jump covers up to 10 units at once within the call and up to 10 more in each frame. From
    // -15 the bottom is 5 away, so the call itself arrives; from 0 it reaches -10 in the call and
    // -20 one frame later.
    const Case cases[] = {{-15, false, {-20}}, {0, false, {-10, -20}}, {-20, true, {-10, 0}}};
    for (const Case& c : cases) {
        scrollCamera->gameObject().transform.SetLocalPosition({position.x, c.from, position.z});
        c.toTop ? scrollCamera->FastScrollToTop() : scrollCamera->FastScrollToBottom();
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            EXPECT_EQ(position.y, c.frames[i]) << "from " << c.from << ", step " << i;
            // Steps only between entries, so the last entry must be the end of the jump, where
            // isGliding has to be false.
            if (i + 1 < c.frames.size()) {
                EXPECT_TRUE(scrollCamera->isGliding());
                Step();
            }
        }
        EXPECT_FALSE(scrollCamera->isGliding()) << "from " << c.from;
    }
    // A new jump stops the running one.
    scrollCamera->gameObject().transform.SetLocalPosition({position.x, 0.0f, position.z});
    // The first jump takes y from 0 to -10 and the second brings it back to 0. If the first were
    // still running, the next frame would pull the camera down again.
    scrollCamera->FastScrollToBottom();
    scrollCamera->FastScrollToTop();
    Step();
    EXPECT_EQ(position.y, 0.0f);
}

TEST_F(Gestures, TheBackdropIsBackAtItsOriginEveryTwentySeconds) {
    const float start = tiles->gameObject().transform.localPosition().x;
    // The class name is needed because ::testing::Test has a Run of its own, and the bare name
    // would be ambiguous between the two bases.
    EngineFixture::Run(5.0);
    const float later = tiles->gameObject().transform.localPosition().x;
    // Guards the comparison below: a backdrop that never moved would also be found in the same
    // place 20 seconds later.
    EXPECT_GT(later, start);
    EngineFixture::Run(20.0);
    EXPECT_NEAR(tiles->gameObject().transform.localPosition().x, later, 0.05f);
    EXPECT_EQ(tiles->gameObject().transform.localPosition().y, 1.0f);
}

// A plain TEST with a world of its own, because it needs a different scene. The input is declared
// after the world and so is destroyed before the engine it refers to.
TEST(TouchCameraGesture, TwoFingersZoomAroundTheirCentreAndOneFingerPans) {
    EngineFixture world;
    InputSystem input(world.engine);
    Camera* camera = nullptr;
    world.engine.RegisterScene("Free", [&camera](Scene& s) {
        GameObject& object = s.CreateGameObject("Camera");
        camera = &object.AddComponent<Camera>();
        object.AddComponent<TouchCamera>();
    });
    world.engine.LoadScene("Free");
    world.Step();
    const float size = camera->orthographicSize;
    // The fingers are placed evenly about the middle of the screen, so zooming around their centre
    // must not shift the camera. Their distance grows from 200 to 400, which halves the
    // orthographic size.
    const Vector2 centre{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
    input.TouchDown(0, centre - Vector2{100, 0});
    input.TouchDown(1, centre + Vector2{100, 0});
    world.Step();
    input.TouchMove(0, centre - Vector2{200, 0});
    input.TouchMove(1, centre + Vector2{200, 0});
    world.Step();
    EXPECT_FLOAT_EQ(camera->orthographicSize, size * 0.5f) << "fingers twice as far apart: twice as close";
    EXPECT_NEAR(camera->gameObject().transform.localPosition().x, 0.0f, 1e-4f) << "around the fingers' centre";
    EXPECT_NEAR(camera->gameObject().transform.localRotation(), 0.0f, 1e-4f);
    input.TouchUp(1, {});
    input.TouchUp(0, {});
    world.Step();
    world.Step();
    input.TouchDown(0, centre);
    world.Step();
    // An orthographic camera shows twice its orthographicSize in height, so a drag of one screen
    // height moves it by that much. The size is read after the zoom, so the halved value counts.
    input.TouchMove(0, centre + Vector2{0, static_cast<float>(Screen::height())});
    world.Step();
    EXPECT_NEAR(camera->gameObject().transform.localPosition().y, -2.0f * camera->orthographicSize, 1e-3f)
        << "one finger up a whole screen: the camera one screen down";
}

}  // namespace
}  // namespace vs::test
