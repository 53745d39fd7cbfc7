// The tutorial overlay: a step with a message takes two presses, only the copy
// of the highlighted control answers, the copy's press presses the real control
// once, a copied stage object is drawn above the stage, and a step whose target
// goes away ends.

#include <gtest/gtest.h>

#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui_fixture.h"
#include "scenes/menus/MenuBuilders.h"
#include "ui/guide/FloatingArrow.h"
#include "ui/guide/GuideHelper.h"

namespace vs::test {
namespace {

/// A behaviour of the real control that the copy must not run.
class ControlLogic : public Behaviour {
public:
    static constexpr auto SceneFields() { return FieldsOf<ControlLogic>(); }
};

// Sets two real buttons under the tutorial overlay and follows a step from Show to its end. Show
// stores the step and raises either its message or its highlight; a press on the message swaps it
// for a copy of the control, and a press on the copy ends the step and presses the real control.
// The click counters tell which control a tap really reached. Copies are removed with a frame's
// delay, so the tests step the engine before looking for them.
class GuideOverlay : public ::testing::Test, public UiWorld {
protected:
    GuideOverlay() {
        GameObject& canvas = MakeCanvas("Canvas");
        // The buttons count their clicks straight into the fixture's members. The two centres are
        // 560 apart in height, so a tap on one cannot touch the other.
        real = &MakeButton(canvas, "Real", kRealCentre, {200, 100}, &realClicks);
        other = &MakeButton(canvas, "Other", kOtherCentre, {200, 100}, &otherClicks);
        guide = &BuildGuideOverlay(scene());
        Step();
    }

    /// The widgets the overlay holds under its copies' parent.
    [[nodiscard]] std::size_t CopiesShown() const {
        // Counts copied widgets only. The copy of a stage object is looked up in the scene
        // instead.
        return guide->m_CopyParent->gameObject().children().size();
    }

    static constexpr Vector2 kRealCentre{540, 960};
    static constexpr Vector2 kOtherCentre{540, 400};
    Button* real = nullptr;
    Button* other = nullptr;
    GuideHelper* guide = nullptr;
    int realClicks = 0;
    int otherClicks = 0;
};

TEST_F(GuideOverlay, AMessageStepTakesTwoPressesAndThenPressesTheRealControlOnce) {
    ITutorial& tutorial = Seams::Get().tutorial.Get();
    // The cast makes both sides pointers to the same base, so the comparison is about the object
    // and not about where the base lies within it.
    ASSERT_EQ(&tutorial, static_cast<ITutorial*>(guide)) << "the overlay is the tutorial seam";
    EXPECT_FALSE(guide->gameObject().activeSelf()) << "hidden until a step shows";

    ASSERT_TRUE(tutorial.Show(GuideItem(*real, "guide01")));
    // The refusal must also leave the running step untouched, which the key checked next confirms.
    EXPECT_FALSE(tutorial.Show(GuideItem(*other, "guide02"))) << "a second step is dropped";
    EXPECT_EQ(tutorial.Showing()->msgKey, "guide01");
    EXPECT_TRUE(tutorial.IsMessageShowing());
    EXPECT_TRUE(guide->m_Image->activeSelf());
    EXPECT_EQ(CopiesShown(), 0u);
    // Two opposite corners of the 1080 by 1920 canvas inside one rectangle prove that it covers
    // the whole screen without a hole.
    const Rect dimmed = guide->m_Dimming[0]->CanvasRect();
    EXPECT_TRUE(dimmed.Contains({0, 0}) && dimmed.Contains({1080, 1920})) << "the message dims the whole screen";

    Tap(kRealCentre);  // the first press lands on the message, not on the control beneath
    EXPECT_EQ(realClicks, 0);
    EXPECT_FALSE(tutorial.IsMessageShowing());
    EXPECT_FALSE(guide->m_Image->activeSelf());
    ASSERT_EQ(CopiesShown(), 1u);
    const Rect highlight = guide->HighlightRect();
    EXPECT_NEAR(highlight.center().x, kRealCentre.x, 0.5f) << "the copy sits where its control is";
    EXPECT_NEAR(highlight.center().y, kRealCentre.y, 0.5f);
    EXPECT_NEAR(highlight.width, 200.0f, 0.5f);
    Step();
    // For a widget the dimming stays whole, since the copy is drawn over it. A stage object needs
    // a hole instead, as a later test shows.
    const Rect stillDimmed = guide->m_Dimming[0]->CanvasRect();
    EXPECT_TRUE(stillDimmed.Contains({0, 0}) && stillDimmed.Contains({1080, 1920})) << "a copied widget sits above it";

    Tap(kOtherCentre);  // beside the copy: swallowed
    EXPECT_EQ(otherClicks, 0);
    EXPECT_TRUE(tutorial.IsGuideShowing());

    Tap(kRealCentre);  // the copy
    EXPECT_EQ(realClicks, 1);
    EXPECT_FALSE(tutorial.IsGuideShowing());
    // The step is over at once, but its copy is gone only after the next frame.
    Step();
    EXPECT_EQ(CopiesShown(), 0u) << "the copy is gone with its step";
    Tap(kRealCentre);
    EXPECT_EQ(realClicks, 2) << "the real control answers again once the overlay is down";
}

TEST_F(GuideOverlay, TheCopyRunsNoneOfTheListedLogicAndAHiddenOriginComesBack) {
    real->gameObject().AddComponent<ControlLogic>();
    // The empty key means no message, the list names the behaviours to switch off on the copy, and
    // the last argument hides the source while the copy is up.
    ASSERT_TRUE(Seams::Get().tutorial->Show(GuideItem(*real, "", {GuideItem::Off<ControlLogic>()}, true)));
    EXPECT_FALSE(guide->IsMessageShowing()) << "without a message the highlight shows at once";
    EXPECT_FALSE(real->gameObject().activeSelf()) << "the source is hidden while its copy shows";
    GameObject* copy = guide->Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->GetComponent<ControlLogic>()->enabled());

    // Presses the copy by code. The source must be active again before the press is passed on,
    // because a hidden button would not take it.
    EXPECT_TRUE(guide->PressGuide());
    EXPECT_TRUE(real->gameObject().activeSelf());
    EXPECT_EQ(realClicks, 1) << "the source is shown again before its press, so it takes it";
}

TEST_F(GuideOverlay, AStepWhoseTargetGoesAwayEndsWithALogLine) {
    // The two rounds also differ in their stage: the destroyed target is lost while its message
    // shows, the hidden one while its highlight does.
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        Button& target = MakeButton(*real->gameObject().parent(), "Target", {300, 300}, {100, 100});
        ASSERT_TRUE(Seams::Get().tutorial->Show(GuideItem(target, destroy ? "guide03" : "")));
        // Starts after Show, so a matching line can only come from the loss of the target.
        log::Capture lines;
        if (destroy) {
            Destroy(target.gameObject());
        } else {
            target.gameObject().SetActive(false);
        }
        Step();
        Step();
        EXPECT_FALSE(guide->IsGuideShowing());
        EXPECT_FALSE(guide->gameObject().activeSelf());
        EXPECT_TRUE(lines.Contains("lost its target"));
        Tap(kOtherCentre);
        // The fixture lives through both rounds, so the clicks add up to 1 and then 2.
        EXPECT_EQ(otherClicks, destroy ? 1 : 2) << "nothing is left holding presses back";
    }
}

TEST_F(GuideOverlay, AStageObjectIsCopiedAboveTheStageAndItsPressIsTheUnitsTap) {
    GameObject& eye = scene().CreateGameObject("Main Camera");
    // The tag makes this the camera that Camera::main() returns.
    eye.SetTag(Camera::kMainTag);
    eye.AddComponent<Camera>();
    GameObject& unit = scene().CreateGameObject("Miner");
    auto& picture = unit.AddComponent<SpriteRenderer>();
    picture.SetSprite("characters/miner_run_0");
    // An order other than zero shows that the copy's order is raised from the original's and not
    // set to a fixed value.
    picture.sortingOrder = 4;
    Step();

    int taps = 0;
    // There is no button to press here, so the step carries the tap as a callback.
    ASSERT_TRUE(Seams::Get().tutorial->ShowGuideOn(unit, "", nullptr, [&taps] { ++taps; }));
    GameObject* copy = guide->Copy();
    ASSERT_NE(copy, nullptr);
    // The copy is a parent object with the picture below it: one sprite in the unit gives one
    // child.
    ASSERT_EQ(copy->children().size(), 1u);
    const auto* drawn = copy->children()[0]->GetComponent<SpriteRenderer>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->sortingLayerName, "Foreground");
    EXPECT_EQ(drawn->sortingOrder, 4 + GuideHelper::kCopyOrderRaise);
    EXPECT_EQ(drawn->sprite, picture.sprite);
    EXPECT_TRUE(guide->m_Pointer->gameObject().activeSelf()) << "the overlay's own hand points at it";

    // The hole in the dimming is where the press area is; a press there is the tap.
    const Rect hole = guide->HighlightRect();
    EXPECT_GT(hole.width, 0.0f);
    Tap(hole.center());
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(guide->IsGuideShowing());
    Step();
    EXPECT_TRUE(scene().Find("GuideCopy") == nullptr) << "the copied pictures go with the step";
}

TEST_F(GuideOverlay, FloatingArrowsBobAboutTheirPlace) {
    RectTransform& arrow = Place(*real->gameObject().parent(), "Arrow", {100, 100}, {50, 80});
    auto& floating = arrow.gameObject().AddComponent<FloatingArrow>();
    Step();
    EXPECT_FLOAT_EQ(floating.strength(), 8.0f) << "0.1 of its own height";
    // Start values far outside the arrow's range, so the first frame replaces both.
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int i = 0; i < 240; ++i) {
        Step();
        lowest = std::min(lowest, arrow.anchoredPosition().y);
        highest = std::max(highest, arrow.anchoredPosition().y);
        EXPECT_FLOAT_EQ(arrow.anchoredPosition().x, 100.0f);
    }
    // The arrow is 80 high, which makes the strength 8, so it swings between 100 - 8 = 92 and 100
    // + 8 = 108. The 240 frames must be long enough to reach both ends.
    EXPECT_NEAR(lowest, 92.0f, 0.1f);
    EXPECT_NEAR(highest, 108.0f, 0.1f);
}

}  // namespace
}  // namespace vs::test
