// Pointer routing: clicks, presses, the top-most widget, drags to sliders and
// scroll views.

#include <gtest/gtest.h>

#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TapShield.h"
#include "platform/ui/Text.h"
#include "ui_fixture.h"

namespace vs::test {
namespace {

class ButtonClicks : public ::testing::Test {
protected:
    ButtonClicks() {
        canvas = &world.MakeCanvas("Canvas");
        button = &UiWorld::MakeButton(*canvas, "Ok", {540, 960}, {200, 100}, &clicks);
    }
    UiWorld world;
    GameObject* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonClicks, DownAndUpOverItClicksAndShowsThePressMeanwhile) {
    world.events.PointerDown(0, {540, 960});
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    EXPECT_EQ(world.events.pressedObject(0), &button->gameObject());
    EXPECT_EQ(clicks, 0);
    world.events.PointerMove(0, {545, 962});
    world.events.PointerUp(0, {545, 962});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonClicks, ACaptionOverTheButtonPassesThePressToIt) {
    auto& caption = UiWorld::Place(button->gameObject(), "Text", {100, 50}, {200, 100});
    caption.gameObject().AddComponent<Text>().text = "OK";
    world.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClicks, ReleaseElsewhereDoesNotClickButTheButtonSeesIt) {
    world.events.PointerDown(0, {540, 960});
    world.events.PointerMove(0, {540, 1500});
    EXPECT_FALSE(button->isPressed());  // no swell while the finger is off it
    world.events.PointerMove(0, {540, 970});
    EXPECT_TRUE(button->isPressed());   // back over it
    world.events.PointerMove(0, {100, 100});
    world.events.PointerUp(0, {100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());  // the release reached it though the pointer left

    // Pressed elsewhere and released over the button: no click either.
    world.events.PointerDown(0, {100, 100});
    world.events.PointerUp(0, {540, 960});
    EXPECT_EQ(clicks, 0);
    // A cancelled touch never clicks.
    world.events.PointerDown(0, {540, 960});
    world.events.PointerCancel(0);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonClicks, NotInteractableIgnoresInputAndRefusesPress) {
    button->SetInteractable(false);
    world.events.PointerDown(0, {540, 960});
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
    world.events.PointerUp(0, {540, 960});
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 1);
    // Switched off in the middle of a press: the release does not click.
    world.events.PointerDown(0, {540, 960});
    button->SetInteractable(false);
    world.events.PointerUp(0, {540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClicks, ANonInteractableButtonStillShieldsWhatLiesBeneath) {
    int below = 0;
    // A full-screen backdrop drawn before the button (earlier sibling).
    Button& backdrop = UiWorld::MakeButton(*canvas, "Backdrop", {540, 960}, {1080, 1920}, &below);
    backdrop.gameObject().SetSiblingIndex(0);
    button->SetInteractable(false);
    world.Tap({540, 960});
    EXPECT_EQ(below, 0);
    world.Tap({100, 100});
    EXPECT_EQ(below, 1);
}

TEST_F(ButtonClicks, InactiveOrDisabledWidgetsAndCanvasesTakeNoPart) {
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"object inactive", [&](bool on) { button->gameObject().SetActive(on); }},
        {"button disabled", [&](bool on) { button->SetEnabled(on); }},
        {"image disabled", [&](bool on) { button->GetComponent<Image>()->SetEnabled(on); }},
        {"image not a raycast target", [&](bool on) { button->GetComponent<Image>()->raycastTarget = on; }},
        {"canvas disabled", [&](bool on) { canvas->GetComponent<Canvas>()->SetEnabled(on); }},
        {"canvas inactive", [&](bool on) { canvas->SetActive(on); }},
    };
    for (const Case& c : cases) {
        clicks = 0;
        c.set(false);
        world.Tap({540, 960});
        EXPECT_EQ(clicks, 0) << c.what;
        EXPECT_FALSE(world.events.IsPointerOverGameObject(0) && std::string(c.what) != "button disabled") << c.what;
        c.set(true);
        world.Tap({540, 960});
        EXPECT_EQ(clicks, 1) << c.what;
        EXPECT_TRUE(world.events.IsPointerOverGameObject(0)) << c.what;
    }
}

// Which touches the interface keeps from the game world beneath it: the stage's
// full-screen scroll view at the bottom, a button on it, and a menu on top
// whose backdrop is a tap shield.
class InterfaceTouches : public ::testing::Test {
protected:
    InterfaceTouches() {
        GameObject& stage = world.MakeCanvas("Stage", 0);
        GameObject& view = UiWorld::Place(stage, "ScrollView", {540, 960}, {1080, 1920}).gameObject();
        view.AddComponent<Image>();
        view.AddComponent<ScrollRect>();
        button = &UiWorld::MakeButton(world.MakeCanvas("Buttons", 5), "Level", {900, 300}, {120, 120});
        GameObject& menus = world.MakeCanvas("Menus", 50);
        backdrop = &UiWorld::Place(menus, "Backdrop", {540, 960}, {1080, 1920}).gameObject();
        backdrop->AddComponent<Image>();
        backdrop->AddComponent<TapShield>();
        menu = &UiWorld::Place(menus, "Menu", {540, 960}, {800, 800}).gameObject();
        menu->AddComponent<Image>();  // the panel: a picture that takes no press
        close = &UiWorld::MakeButton(*menu, "Close", {750, 750}, {100, 100});
        // The close button shuts the menu as it is clicked.
        close->onClick.AddListener([this] { ShowMenu(false); });
        ShowMenu(false);
    }
    void ShowMenu(bool shown) {
        backdrop->SetActive(shown);
        menu->SetActive(shown);
    }
    bool TapBelongsToInterface(Vector2 at) {
        world.Tap(at);
        return world.events.TouchBelongsToInterface(0);
    }
    UiWorld world;
    Button* button = nullptr;
    GameObject* backdrop = nullptr;
    GameObject* menu = nullptr;
    Button* close = nullptr;
};

TEST_F(InterfaceTouches, ButtonsKeepTheirTouchesAndTheBareStageDoesNot) {
    EXPECT_FALSE(world.events.TouchBelongsToInterface(0)) << "no touch yet";
    EXPECT_FALSE(TapBelongsToInterface({300, 300})) << "the stage's scroll view only drags";
    EXPECT_TRUE(TapBelongsToInterface({900, 300}));
    button->SetInteractable(false);
    EXPECT_TRUE(TapBelongsToInterface({900, 300})) << "a greyed button still covers what lies beneath";
    button->SetInteractable(true);

    // A touch that only begins or only ends on the button is the interface's too.
    world.events.PointerDown(0, {900, 300});
    world.events.PointerUp(0, {300, 300});
    EXPECT_TRUE(world.events.TouchBelongsToInterface(0));
    world.events.PointerDown(0, {300, 300});
    EXPECT_FALSE(world.events.TouchBelongsToInterface(0)) << "a new touch is judged anew";
    world.events.PointerUp(0, {900, 300});
    EXPECT_TRUE(world.events.TouchBelongsToInterface(0));
    EXPECT_TRUE(world.events.IsOverInterface({900, 300}));
    EXPECT_FALSE(world.events.IsOverInterface({300, 300}));
}

TEST_F(InterfaceTouches, AnOpenMenuKeepsEveryTouchEvenTheOneThatClosesIt) {
    ShowMenu(true);
    EXPECT_TRUE(TapBelongsToInterface({540, 960})) << "the panel, over the backdrop";
    EXPECT_TRUE(TapBelongsToInterface({100, 1800})) << "the backdrop beside the panel";
    EXPECT_TRUE(TapBelongsToInterface({900, 300})) << "the backdrop over a stage button";
    // The close button's click hides the menu before anyone asks about the touch.
    EXPECT_TRUE(TapBelongsToInterface({890, 1310}));
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_FALSE(TapBelongsToInterface({540, 960})) << "closed: the stage takes its taps again";
    backdrop->GetComponent<TapShield>()->SetEnabled(false);
    ShowMenu(true);
    EXPECT_FALSE(TapBelongsToInterface({100, 1800})) << "a backdrop without a shield passes touches on";
}

TEST_F(ButtonClicks, ListenersEndWithTheirOwnerOrWhenAllAreRemoved) {
    int owned = 0;
    int tokened = 0;
    GameObject& listener = world.scene().CreateGameObject("Listener");
    auto& owner = listener.AddComponent<Selectable>();
    button->onClick.AddListener(owner, [&] { ++owned; });
    {
        Subscription token = button->onClick.Subscribe([&] { ++tokened; });
        button->Press();
    }
    EXPECT_EQ(tokened, 1);
    Destroy(listener);
    world.Step();
    button->Press();
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(clicks, 2);

    Subscription kept = button->onClick.Subscribe([&] { ++tokened; });
    button->onClick.RemoveAllListeners();
    button->Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(tokened, 1);
    EXPECT_EQ(button->onClick.Count(), 0u);
}

TEST(TopMostWidget, HigherSortingOrderThenLaterSiblingWins) {
    UiWorld world;
    int hud = 0, menuBack = 0, menuFront = 0;
    GameObject& menu = world.MakeCanvas("Menu", 10);  // created first, but sorted above
    GameObject& hudCanvas = world.MakeCanvas("Hud", 0);
    UiWorld::MakeButton(hudCanvas, "HudButton", {540, 960}, {400, 400}, &hud);
    UiWorld::MakeButton(menu, "Back", {540, 960}, {300, 300}, &menuBack);
    UiWorld::MakeButton(menu, "Front", {600, 960}, {100, 100}, &menuFront);

    world.Tap({600, 960});  // all three overlap: the menu's later sibling
    world.Tap({460, 960});  // menu back and HUD overlap
    world.Tap({540, 1140});  // only the HUD button
    EXPECT_EQ(menuFront, 1);
    EXPECT_EQ(menuBack, 1);
    EXPECT_EQ(hud, 1);

    // Lowering the menu below the HUD hands the overlap to the HUD.
    menu.GetComponent<Canvas>()->sortingOrder = -1;
    world.Tap({600, 960});
    EXPECT_EQ(hud, 2);
    EXPECT_EQ(menuFront, 1);

    // Reordering siblings changes which one is on top.
    menu.GetComponent<Canvas>()->sortingOrder = 10;
    menu.Find("Front")->SetSiblingIndex(0);
    world.Tap({600, 960});
    EXPECT_EQ(menuBack, 2);
}

TEST(TopMostWidget, AMaskHidesWidgetsOutsideIt) {
    UiWorld world;
    GameObject& canvas = world.MakeCanvas("Canvas");
    auto& view = UiWorld::Place(canvas, "View", {540, 960}, {400, 400});
    view.gameObject().AddComponent<RectMask>();
    int clicks = 0;
    UiWorld::MakeButton(view.gameObject(), "Row", {200, 400}, {400, 200}, &clicks);  // half above the view
    world.Tap({540, 1200});  // over the row's hidden half
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(world.events.IsPointerOverGameObject(0));
    world.Tap({540, 1140});
    EXPECT_EQ(clicks, 1);
}

// The hit tests keep each object's graphics while the hierarchy holds: a graphic
// added beside another, or destroyed, between two taps must count at the second.
TEST(TopMostWidget, AGraphicAddedOrDestroyedCountsAtTheNextTap) {
    UiWorld world;
    GameObject& canvas = world.MakeCanvas("Canvas");
    int clicks = 0;
    UiWorld::MakeButton(canvas, "Button", {540, 960}, {300, 300}, &clicks);
    // A later sibling over the button's middle with a picture that takes no touches.
    GameObject& cover = UiWorld::Place(canvas, "Cover", {540, 960}, {100, 100}).gameObject();
    cover.AddComponent<Image>().raycastTarget = false;
    world.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    Text& caption = cover.AddComponent<Text>();
    world.Tap({540, 960});
    EXPECT_EQ(clicks, 1) << "the caption on top takes the touch";
    Destroy(caption);
    world.Step();
    world.Tap({540, 960});
    EXPECT_EQ(clicks, 2) << "gone, it no longer covers the button";
}

class SliderDrag : public ::testing::Test {
protected:
    SliderDrag() {
        GameObject& canvas = world.MakeCanvas("Canvas");
        // Track 340..740 on x at y 960; a 40-wide handle inside a handle area of the same span.
        auto& sliderRect = UiWorld::Place(canvas, "Slider", {540, 960}, {400, 40});
        sliderRect.gameObject().AddComponent<Image>();
        slider = &sliderRect.gameObject().AddComponent<Slider>();
        auto& area = sliderRect.gameObject().CreateChild("HandleArea").AddComponent<RectTransform>();
        area.Stretch();
        auto& handle = area.gameObject().CreateChild("Handle").AddComponent<RectTransform>();
        handle.SetSizeDelta({40, 0});
        handle.SetAnchorMin({0, 0});
        handle.SetAnchorMax({0, 1});
        handle.gameObject().AddComponent<Image>();
        auto& fill = sliderRect.gameObject().CreateChild("Fill").AddComponent<RectTransform>();
        fill.SetSizeDelta({});
        slider->handleRect.Reset(&handle);
        slider->fillRect.Reset(&fill);
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    UiWorld world;
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderDrag, ValueIsClampedAndRoundedAndShownByFillAndHandle) {
    slider->SetRange(0, 10);
    slider->SetValue(12);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetValue(-3);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.4f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin().x, 0.4f);
    EXPECT_EQ(changes, (std::vector<float>{10, 0, 4}));  // no event when nothing changed
    slider->SetValueWithoutNotify(7);
    EXPECT_EQ(changes.size(), 3u);
    // Narrowing the range pulls the value in.
    slider->SetRange(0, 5);
    EXPECT_FLOAT_EQ(slider->value(), 5);
}

TEST_F(SliderDrag, PressingAndDraggingTheTrackSetsTheValue) {
    world.events.PointerDown(0, {440, 960});  // a quarter along
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    world.events.PointerMove(0, {640, 965});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    world.events.PointerMove(0, {900, 1200});  // past the end, and off the slider
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    world.events.PointerUp(0, {900, 1200});
    world.events.PointerMove(0, {340, 960});  // hovering after the release changes nothing
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);

    // Grabbing the handle off-centre does not make it jump.
    slider->SetValue(0.5f);  // handle centred at 540
    world.events.PointerDown(0, {550, 960});
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
    world.events.PointerMove(0, {650, 960});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    world.events.PointerUp(0, {650, 960});

    slider->SetInteractable(false);
    world.Drag({440, 960}, {340, 960});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
}

class ScrollDrag : public ::testing::Test {
protected:
    ScrollDrag() {
        GameObject& canvas = world.MakeCanvas("Canvas");
        // A 400 x 400 view at the canvas centre (y 760..1160) over 1000-high content anchored at its top.
        auto& viewRect = UiWorld::Place(canvas, "Scroll", {540, 960}, {400, 400});
        viewRect.gameObject().AddComponent<Image>();
        viewRect.gameObject().AddComponent<RectMask>();
        scroll = &viewRect.gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        auto& contentRect = viewRect.gameObject().CreateChild("Content").AddComponent<RectTransform>();
        contentRect.SetAnchorMin({0, 1});
        contentRect.SetAnchorMax({1, 1});
        contentRect.SetPivot({0.5f, 1});
        contentRect.SetSizeDelta({0, 1000});
        scroll->content.Reset(&contentRect);
        content = &contentRect;
        row = &UiWorld::MakeButton(contentRect.gameObject(), "Row", {200, 900}, {400, 100}, &clicks);
        world.Step();
    }
    UiWorld world;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* row = nullptr;
    int clicks = 0;
};

TEST_F(ScrollDrag, NormalizedPositionRoundTripsAndClamps) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // at the top
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600.0f);
    for (const float v : {0.0f, 0.25f, 0.5f, 1.0f}) {
        scroll->SetVerticalNormalizedPosition(v);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), v, 1e-5f);
    }
    scroll->SetVerticalNormalizedPosition(1.7f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);
    scroll->SetVerticalNormalizedPosition(-2.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);

    // Zoomed content (scaled twice) keeps the mapping.
    content->gameObject().transform.SetLocalScale({2, 2, 1});
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);

    // Content no taller than the view cannot scroll.
    content->gameObject().transform.SetLocalScale({1, 1, 1});
    content->SetSizeDelta({0, 300});
    content->SetAnchoredPosition({});
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
}

TEST_F(ScrollDrag, RememberedBoundsFollowEveryChangeTheyDependOn) {
    // The bounds are kept between reads; each change below must show at the next read,
    // exactly as bounds worked out afresh would.
    struct Change {
        const char* what;
        void (*apply)(ScrollRect&, RectTransform&);
        Rect content;  // in the view's own space (pivot at its centre)
        Rect view;
    };
    const Change changes[] = {
        {"nothing", [](ScrollRect&, RectTransform&) {}, {-200, -800, 400, 1000}, {-200, -200, 400, 400}},
        {"the content moves", [](ScrollRect&, RectTransform& c) { c.SetAnchoredPosition({0, 100}); }, {-200, -700, 400, 1000}, {-200, -200, 400, 400}},
        {"the content grows", [](ScrollRect&, RectTransform& c) { c.SetSizeDelta({0, 1200}); }, {-200, -900, 400, 1200}, {-200, -200, 400, 400}},
        {"the view grows, and the content stretched across it", [](ScrollRect& s, RectTransform&) { s.GetComponent<RectTransform>()->SetSizeDelta({600, 400}); }, {-300, -900, 600, 1200}, {-300, -200, 600, 400}},
        {"the content is scaled", [](ScrollRect&, RectTransform& c) { c.gameObject().transform.SetLocalScale({1, 0.5f, 1}); }, {-300, -300, 600, 600}, {-300, -200, 600, 400}},
        {"the canvas is resized (the view keeps its size)", [](ScrollRect& s, RectTransform&) { s.GetComponent<RectTransform>()->canvas()->SetReferenceResolution({720, 1280}); }, {-300, -300, 600, 600}, {-300, -200, 600, 400}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply(*scroll, *content);
        const Rect c = scroll->ContentBounds();
        const Rect v = scroll->ViewBounds();
        EXPECT_NEAR(c.x, change.content.x, 1e-3f);
        EXPECT_NEAR(c.y, change.content.y, 1e-3f);
        EXPECT_NEAR(c.width, change.content.width, 1e-3f);
        EXPECT_NEAR(c.height, change.content.height, 1e-3f);
        EXPECT_EQ(v, change.view);
    }
    // Another content rect is another content, even with nothing moved.
    auto& other = scroll->gameObject().CreateChild("Other").AddComponent<RectTransform>();
    other.SetSizeDelta({50, 50});
    scroll->content.Reset(&other);
    EXPECT_EQ(scroll->ContentBounds(), (Rect{-300, -200, 600, 400})) << "smaller than the view: view-sized";
}

TEST_F(ScrollDrag, AViewAtRestWakesForEveryChangeThatMovesIt) {
    // A view at rest skips its frame; each change below must still be acted on.
    std::vector<Vector2> values;
    scroll->onValueChanged.AddListener([&](Vector2 v) { values.push_back(v); });
    world.Run(0.2);
    EXPECT_TRUE(values.empty()) << "at rest: no notice";

    content->SetAnchoredPosition({0, -150});  // pulled past the top by code
    world.Step();
    EXPECT_EQ(values.size(), 1U);
    world.Run(1.0);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.05f) << "pulled back in bounds";

    scroll->SetVelocity({0, 600});
    world.Step();
    EXPECT_GT(content->anchoredPosition().y, 0.0f) << "a glide set from outside starts";
    world.Run(5.0);
    const float settled = content->anchoredPosition().y;
    values.clear();
    world.Run(0.2);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, settled);
    EXPECT_TRUE(values.empty());

    scroll->movementType = ScrollRect::MovementType::Clamped;
    content->SetAnchoredPosition({0, 900});  // past the bottom end
    world.Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600.0f) << "clamped at once";
}

TEST_F(ScrollDrag, DragMovesContentWithoutClickingTheRowAndFiresValueChanges) {
    std::vector<Vector2> values;
    scroll->onValueChanged.AddListener([&](Vector2 v) { values.push_back(v); });
    world.events.PointerDown(0, {540, 1100});  // on the row
    EXPECT_TRUE(row->isPressed());
    world.events.PointerMove(0, {540, 1150});
    EXPECT_FALSE(row->isPressed());  // the press became a drag
    EXPECT_TRUE(scroll->isDragging());
    world.events.PointerMove(0, {540, 1300});
    // The content follows the finger from where the drag began, without a jump.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 150.0f);
    world.events.PointerUp(0, {540, 1300});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(scroll->isDragging());
    world.Step();
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back().y, 1.0f - 150.0f / 600.0f, 1e-4f);
}

TEST_F(ScrollDrag, DragPastTheEndStretchesAndSpringsBack) {
    world.Drag({540, 900}, {540, 600});  // pulling down at the top
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -300.0f);  // rubber band: less than the finger moved
    world.Run(1.0);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollDrag, AFlingGlidesAndStopsInsideTheContent) {
    world.events.PointerDown(0, {540, 800});
    for (int i = 1; i <= 5; ++i) {
        world.events.PointerMove(0, {540, 800.0f + 40.0f * static_cast<float>(i)});
        world.Step();
    }
    world.events.PointerUp(0, {540, 1000});
    const float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0.0f);
    world.Run(3.0);
    EXPECT_GT(content->anchoredPosition().y, released);
    EXPECT_LE(content->anchoredPosition().y, 600.5f);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollDrag, DisabledScrollViewDoesNotMove) {
    scroll->SetEnabled(false);
    world.Drag({540, 800}, {540, 1100});
    world.Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    world.events.Scroll({540, 960}, {0, -1});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);

    // Switched off mid-drag: the drag ends there.
    scroll->SetEnabled(true);
    world.events.PointerDown(0, {540, 800});
    world.events.PointerMove(0, {540, 850});
    world.events.PointerMove(0, {540, 950});
    const float reached = content->anchoredPosition().y;
    EXPECT_GT(reached, 0.0f);
    scroll->SetEnabled(false);
    world.events.PointerMove(0, {540, 1100});
    world.events.PointerUp(0, {540, 1100});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, reached);
}

TEST_F(ScrollDrag, WheelScrollsWithinTheEnds) {
    world.events.Scroll({540, 960}, {0, -1});  // wheel down: content moves up
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, scroll->scrollSensitivity);
    world.events.Scroll({540, 960}, {0, 5});  // far up: stops at the top
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    world.events.Scroll({100, 100}, {0, -1});  // not over the view
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
}

TEST_F(ScrollDrag, ShortTapOnARowStillClicks) {
    world.events.PointerDown(0, {540, 1100});
    world.events.PointerMove(0, {545, 1105});  // under the drag threshold
    world.events.PointerUp(0, {545, 1105});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
}

}  // namespace
}  // namespace vs::test
