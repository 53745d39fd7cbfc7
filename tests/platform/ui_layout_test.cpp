// Rect placement on the canvas, letterboxing, and layout groups.

#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui_fixture.h"

namespace vs::test {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST(RectTransformLayout, CanvasCoversItsReferenceResolution) {
    UiWorld world;
    GameObject& canvas = world.MakeCanvas("Canvas");
    auto& rt = *canvas.GetComponent<RectTransform>();
    rt.SetSizeDelta({5, 5});  // ignored: a canvas always covers itself
    ExpectRect(rt.CanvasRect(), {0, 0, 1080, 1920});
}

TEST(RectTransformLayout, AnchorsPivotAndOffsets) {
    UiWorld world;
    GameObject& canvas = world.MakeCanvas("Canvas");
    auto& rt = canvas.CreateChild("Panel").AddComponent<RectTransform>();

    // Stretched over the full canvas with a 10-unit inset on every side.
    rt.Stretch();
    rt.SetOffsetMin({10, 10});
    rt.SetOffsetMax({-10, -10});
    ExpectRect(rt.CanvasRect(), {10, 10, 1060, 1900});
    EXPECT_EQ(rt.offsetMin(), (Vector2{10, 10}));
    EXPECT_EQ(rt.offsetMax(), (Vector2{-10, -10}));

    // A top bar: stretched across, 200 high, pinned to the top by its pivot.
    rt.SetAnchorMin({0, 1});
    rt.SetAnchorMax({1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetAnchoredPosition({0, 0});
    rt.SetSizeDelta({0, 200});
    ExpectRect(rt.CanvasRect(), {0, 1720, 1080, 200});

    // A fixed-size box at the centre with its pivot in a corner.
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({100, 50});
    rt.SetAnchoredPosition({20, -30});
    ExpectRect(rt.CanvasRect(), {560, 930, 100, 50});
    ExpectRect(rt.rect(), {0, 0, 100, 50});
}

TEST(RectTransformLayout, NestedRectsFollowTheirParentAndItsScale) {
    UiWorld world;
    GameObject& canvas = world.MakeCanvas("Canvas");
    auto& panel = UiWorld::Place(canvas, "Panel", {540, 960}, {400, 200});
    auto& child = panel.gameObject().CreateChild("Half").AddComponent<RectTransform>();
    child.SetAnchorMin({0.5f, 0});
    child.SetAnchorMax({1, 1});
    child.SetSizeDelta({0, 0});
    ExpectRect(child.CanvasRect(), {540, 860, 200, 200});

    // Scaling the panel about its pivot scales the child with it.
    panel.gameObject().transform.SetLocalScale({2, 2, 1});
    ExpectRect(child.CanvasRect(), {540, 760, 400, 400});
    EXPECT_TRUE(child.ContainsCanvasPoint({900, 1100}));
    EXPECT_FALSE(child.ContainsCanvasPoint({530, 960}));

    // Resizing the parent moves the stretched child.
    panel.gameObject().transform.SetLocalScale({1, 1, 1});
    panel.SetSizeDelta({600, 200});
    ExpectRect(child.CanvasRect(), {540, 860, 300, 200});
}

TEST(CanvasLetterbox, FitsTheCanvasWithBarsOnTheLongSide) {
    struct Case {
        Vector2 screen;
        float scale;
        Vector2 offset;
    };
    const Case cases[] = {
        {{540, 960}, 0.5f, {0, 0}},       // the same shape: no bars
        {{1000, 960}, 0.5f, {230, 0}},    // too wide: bars left and right
        {{540, 1200}, 0.5f, {0, 120}},    // too tall: bars above and below
    };
    for (const Case& c : cases) {
        const Letterbox box = Canvas::Fit(Canvas::kReferenceResolution, c.screen);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_FLOAT_EQ(box.offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(box.offset.y, c.offset.y);
    }
    const Letterbox wide = Canvas::Fit(Canvas::kReferenceResolution, {1000, 960});
    EXPECT_EQ(wide.ScreenToCanvas({230, 0}), (Vector2{0, 0}));
    EXPECT_EQ(wide.ScreenToCanvas({770, 960}), (Vector2{1080, 1920}));
    EXPECT_EQ(wide.CanvasToScreen({540, 960}), (Vector2{500, 480}));
    // An empty window leaves conversions finite.
    EXPECT_FLOAT_EQ(Canvas::Fit(Canvas::kReferenceResolution, {0, 0}).scale, 1.0f);
}

TEST(CanvasLetterbox, PointerOnABarHitsNothing) {
    UiWorld world;
    world.events.SetScreenSize({1000, 960});
    GameObject& canvas = world.MakeCanvas("Canvas");
    int clicks = 0;
    UiWorld::MakeButton(canvas, "Full", {540, 960}, {4000, 4000}, &clicks);  // larger than the canvas
    world.Tap({100, 480});  // on the left bar
    EXPECT_EQ(clicks, 0);
    world.Tap({240, 480});  // just inside the canvas
    EXPECT_EQ(clicks, 1);
}

class VerticalLayout : public ::testing::Test {
protected:
    VerticalLayout() {
        GameObject& canvas = world.MakeCanvas("Canvas");
        list = &UiWorld::Place(canvas, "List", {540, 960}, {500, 1000});
        group = &list->gameObject().AddComponent<VerticalLayoutGroup>();
        group->padding = {10, 20, 30, 40};
        group->spacing = 5;
    }
    RectTransform& Row(const std::string& name, float height) {
        auto& rt = list->gameObject().CreateChild(name).AddComponent<RectTransform>();
        rt.SetSizeDelta({77, height});
        return rt;
    }
    UiWorld world;
    RectTransform* list = nullptr;
    VerticalLayoutGroup* group = nullptr;
};

TEST_F(VerticalLayout, StacksRowsFromTheTopWithPaddingAndSpacing) {
    auto& a = Row("A", 100);
    auto& b = Row("B", 50);
    auto& hidden = Row("Hidden", 70);
    hidden.gameObject().SetActive(false);
    auto& ignored = Row("Ignored", 60);
    ignored.gameObject().AddComponent<LayoutElement>().ignoreLayout = true;
    auto& c = Row("C", 80);
    LayoutGroup::Rebuild(list->gameObject());

    // The list spans x 290..790, y 460..1460; inner width 500 - 10 - 20.
    ExpectRect(a.CanvasRect(), {300, 1460 - 30 - 100, 470, 100});
    ExpectRect(b.CanvasRect(), {300, 1460 - 30 - 100 - 5 - 50, 470, 50});
    ExpectRect(c.CanvasRect(), {300, 1460 - 30 - 100 - 5 - 50 - 5 - 80, 470, 80});
    EXPECT_FLOAT_EQ(group->SizesAlong(1).preferred, 30 + 100 + 5 + 50 + 5 + 80 + 40);
    EXPECT_EQ(ignored.sizeDelta(), (Vector2{77, 60}));  // left alone
}

TEST_F(VerticalLayout, AlignmentAndControlledHeights) {
    auto& a = Row("A", 100);
    auto& b = Row("B", 100);
    group->childControlWidth = false;
    group->childAlignment = TextAnchor::LowerRight;
    LayoutGroup::Rebuild(list->gameObject());
    // Rows keep width 77, sit at the right padding, and the pair rests on the bottom padding.
    ExpectRect(b.CanvasRect(), {790 - 20 - 77, 460 + 40, 77, 100});
    ExpectRect(a.CanvasRect(), {790 - 20 - 77, 460 + 40 + 100 + 5, 77, 100});

    // Controlled heights: preferred sizes, then the room left shared by flexible weight.
    group->childControlHeight = true;
    a.gameObject().AddComponent<LayoutElement>().preferredHeight = 200;
    auto& be = b.gameObject().AddComponent<LayoutElement>();
    be.preferredHeight = 100;
    be.flexibleHeight = 1;
    LayoutGroup::Rebuild(list->gameObject());
    const float inner = 1000 - 30 - 40 - 5;
    EXPECT_FLOAT_EQ(a.rect().height, 200);
    EXPECT_FLOAT_EQ(b.rect().height, inner - 200);
}

TEST_F(VerticalLayout, FitterGrowsTheListWithItsRowsAndRunsEachFrame) {
    list->SetPivot({0.5f, 1});
    list->gameObject().AddComponent<ContentSizeFitter>();
    Row("A", 100);
    auto& b = Row("B", 50);
    world.Step();
    EXPECT_FLOAT_EQ(list->rect().height, 30 + 100 + 5 + 50 + 40);
    // A text row asks for its own height when the group controls heights.
    group->childControlHeight = true;
    b.gameObject().AddComponent<Text>().text = "two\nlines";
    world.Step();
    EXPECT_FLOAT_EQ(b.rect().height, 2 * 40.0f);
}

TEST(HorizontalLayout, PlacesChildrenLeftToRight) {
    UiWorld world;
    GameObject& canvas = world.MakeCanvas("Canvas");
    auto& row = UiWorld::Place(canvas, "Row", {540, 960}, {600, 100});
    row.gameObject().AddComponent<HorizontalLayoutGroup>().spacing = 10;
    auto& a = UiWorld::Place(row.gameObject(), "A", {}, {100, 1});
    auto& b = UiWorld::Place(row.gameObject(), "B", {}, {200, 1});
    LayoutGroup::Rebuild(row.gameObject());
    ExpectRect(a.CanvasRect(), {240, 910, 100, 100});
    ExpectRect(b.CanvasRect(), {350, 910, 200, 100});
}

TEST(TextEstimate, WidthOfTheLongestLineCountsCharactersNotBytes) {
    Text text;
    text.fontSize = 20;
    text.text = "ab\n\xC3\xA9t\xC3\xA9!";  // "été!" is four characters in seven bytes
    EXPECT_FLOAT_EQ(text.preferredWidth(), 4 * 20 * Text::kAdvance);
    EXPECT_FLOAT_EQ(text.preferredHeight(), 2 * 20);
    text.bold = true;
    EXPECT_FLOAT_EQ(text.preferredWidth(), 4 * 20 * Text::kBoldAdvance);
}

}  // namespace
}  // namespace vs::test
