// Widget state without pointers: toggles, fill amounts, copies, and the
// queries the control interface uses.

#include <gtest/gtest.h>

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiQuery.h"
#include "ui_fixture.h"

namespace vs::test {
namespace {

// Builds a 100 by 100 toggle around center, the point a test taps, with a 50 by 50 check image
// inside it as the toggle's graphic. The two toggles of a group must be placed far enough apart
// that a tap lands on one of them.
Toggle& MakeToggle(GameObject& parent, const std::string& name, Vector2 center, ToggleGroup* group) {
    GameObject& object = UiWorld::Place(parent, name, center, {100, 100}).gameObject();
    object.AddComponent<Image>();
    auto& toggle = object.AddComponent<Toggle>();
    auto& mark = UiWorld::Place(object, "Check", {50, 50}, {50, 50}).gameObject().AddComponent<Image>();
    toggle.graphic.Reset(&mark);
    // The first tap in the test turns a toggle on, so a new toggle is off. Its mark is hidden by
    // hand here to agree with that state before the toggle has changed for the first time.
    mark.SetEnabled(false);
    toggle.SetGroup(group);
    return toggle;
}

TEST(ToggleSwitch, ClickFlipsItAndAGroupKeepsOneOn) {
    UiWorld world;
    GameObject& canvas = world.MakeCanvas("Canvas");
    auto& group = canvas.AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle(canvas, "A", {200, 200}, &group);
    Toggle& b = MakeToggle(canvas, "B", {400, 200}, &group);
    std::vector<bool> aChanges;
    a.onValueChanged.AddListener([&](bool on) { aChanges.push_back(on); });

    world.Tap({200, 200});
    EXPECT_TRUE(a.isOn());
    EXPECT_TRUE(a.graphic->enabled());
    world.Tap({400, 200});
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
    EXPECT_FALSE(a.graphic->enabled());
    world.Tap({400, 200});  // the one that is on stays on
    EXPECT_TRUE(b.isOn());
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&b}));
    // One entry comes from A's own tap. The other comes from B's tap, because the group switching
    // A off raises the event just as a tap does. B's second tap adds nothing.
    EXPECT_EQ(aChanges, (std::vector<bool>{true, false}));

    // With switching off allowed, pressing the toggle that is on turns it off and leaves the group
    // with none on.
    group.allowSwitchOff = true;
    EXPECT_TRUE(b.Press());
    EXPECT_FALSE(group.AnyTogglesOn());
    // B is off at this point, so a press that got through would show as isOn. Press reports the
    // refusal through its result as well.
    b.SetInteractable(false);
    EXPECT_FALSE(b.Press());
    EXPECT_FALSE(b.isOn());
}

TEST(ImageFill, AmountIsClampedToAFraction) {
    Image image;
    // The NaN row needs its own handling in the setter: NaN compares false with both bounds, so a
    // plain clamp would hand it back unchanged. It has to end as 0.
    for (const auto& [given, kept] : std::vector<std::pair<float, float>>{
             {0.3f, 0.3f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}}) {
        image.SetFillAmount(given);
        EXPECT_FLOAT_EQ(image.fillAmount(), kept);
    }
}

// Instantiating the component copies its whole object. References to parts inside that object must
// move over to the copied parts, the value is kept, and the listeners are left behind.
TEST(WidgetCopies, InstantiatedSliderPointsAtItsOwnPartsAndHasNoListeners) {
    UiWorld world;
    GameObject& canvas = world.MakeCanvas("Canvas");
    GameObject& original = UiWorld::Place(canvas, "Bar", {540, 960}, {400, 40}).gameObject();
    auto& slider = original.AddComponent<Slider>();
    auto& fill = original.CreateChild("Fill").AddComponent<RectTransform>();
    slider.fillRect.Reset(&fill);
    int calls = 0;
    slider.onValueChanged.AddListener([&](float) { ++calls; });
    // This raises the listener once, so calls is 1 from here on. The same count after the copy's
    // SetValue shows that the copy never reaches the original's listener.
    slider.SetValue(0.5f);

    auto& copy = Instantiate(slider, &canvas);
    EXPECT_EQ(copy.fillRect.Get(), copy.gameObject().Find("Fill")->GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(copy.value(), 0.5f);
    EXPECT_EQ(copy.onValueChanged.Count(), 0u);
    copy.SetValue(1.0f);
    EXPECT_EQ(calls, 1);
    // The fill's right anchor follows the value, here 0.5. A copy still bound to the original's
    // fill would have pulled it to 1.0.
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.5f);  // the original's fill is untouched
}

class WidgetQueries : public ::testing::Test {
protected:
    // The body runs after the members below are initialised, so world is ready and the address of
    // clicks can be handed to the button.
    WidgetQueries() {
        GameObject& canvas = world.MakeCanvas("Canvas");
        GameObject& bar = UiWorld::Place(canvas, "BottomBar", {540, 100}, {1080, 200}).gameObject();
        map = &UiWorld::MakeButton(bar, "Map", {100, 100}, {150, 150}, &clicks);
        auto& caption = UiWorld::Place(map->gameObject(), "Label", {75, 75}, {150, 50}).gameObject().AddComponent<Text>();
        caption.text = "Map";
        // The colour is given without alpha and is expected to come back opaque, as the final FF
        // in the JSON text.
        caption.color = Color::FromBytes(255, 0, 0);
        UiWorld::MakeButton(bar, "Hidden", {300, 100}, {150, 150}).gameObject().SetActive(false);
        auto& price = UiWorld::Place(bar, "Price", {600, 100}, {300, 80}).gameObject().AddComponent<Text>();
        price.text = "1.5K";
    }
    UiWorld world;
    Button* map = nullptr;
    int clicks = 0;
};

TEST_F(WidgetQueries, ListsActiveWidgetsWithPathsTextsAndStates) {
    const auto widgets = ui::ListWidgets(world.engine);
    std::vector<std::string> paths;
    for (const auto& w : widgets) paths.push_back(w.path);
    // A parent comes before its children, and siblings stand in the order they were created. The
    // canvas and the bar are left out as plain containers, the hidden button because it is
    // inactive.
    EXPECT_EQ(paths, (std::vector<std::string>{"Canvas/BottomBar/Map", "Canvas/BottomBar/Map/Label",
                                               "Canvas/BottomBar/Price"}));
    const WidgetInfo& button = widgets[0];
    EXPECT_EQ(button.type, "Button");
    EXPECT_EQ(button.text, "Map");
    EXPECT_EQ(button.interactable, true);
    // The red was set on the caption, yet it appears in the button's record: a button reports the
    // look of its label child. Comparing the whole dump also fixes the order of the keys.
    EXPECT_EQ(ui::ToJson(button).dump(),
              R"({"path":"Canvas/BottomBar/Map","type":"Button","active":true,"text":"Map",)"
              R"("color":"#FF0000FF","interactable":true,"sprite":""})");

    map->SetInteractable(false);
    // The state is read again after the change, since the list taken above holds the values from
    // before it.
    const auto found = ui::Describe(*world.engine.Find("Canvas/BottomBar/Map"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->interactable, false);
    EXPECT_FALSE(ui::Describe(*world.engine.Find("Canvas/BottomBar")));  // a plain rect is no widget
}

TEST_F(WidgetQueries, ClickByPathPressesOnlyActiveInteractableButtons) {
    struct Case {
        const char* path;
        bool ok;
    };
    const Case cases[] = {
        {"Canvas/BottomBar/Map", true},
        {"Canvas/BottomBar/Hidden", false},   // inactive
        {"Canvas/BottomBar/Price", false},    // not a button
        {"Canvas/BottomBar/Nowhere", false},  // missing
    };
    for (const Case& c : cases) {
        const ui::ClickResult result = ui::Click(world.engine, c.path);
        EXPECT_EQ(result.ok, c.ok) << c.path;
        // Success and an error text exclude each other: a refused click has to say why, and a good
        // one leaves the error empty.
        EXPECT_EQ(result.error.empty(), c.ok) << c.path << ": " << result.error;
    }
    // Of the four rows just the first reaches the button's handler, so the refused clicks had no
    // side effect.
    EXPECT_EQ(clicks, 1);
    map->SetInteractable(false);
    EXPECT_FALSE(ui::Click(world.engine, "Canvas/BottomBar/Map").ok);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vs::test
