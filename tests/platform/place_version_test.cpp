// A transform's place version changes exactly when something that decides the
// object's place (or, for a widget, its rectangle) may have changed.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "ui_fixture.h"

namespace vs::test {
namespace {

/// Stage > Building > Shaft > Worker, with a Sibling beside the building and a
/// canvas with a panel and a label inside it.
struct PlaceWorld : UiWorld {
    // Members are initialised in declaration order and each one uses those above it, so the
    // parents must stay declared before their children.
    GameObject& stage = scene().CreateGameObject("Stage");
    GameObject& building = stage.CreateChild("Building");
    GameObject& shaft = building.CreateChild("Shaft");
    GameObject& worker = shaft.CreateChild("Worker");
    GameObject& sibling = stage.CreateChild("Sibling");
    GameObject& canvas = MakeCanvas("Canvas");
    RectTransform& panel = Place(canvas, "Panel", {200, 200}, {300, 300});
    // The label is stretched over the panel, so its rectangle follows the panel's. That lets the
    // cases below change the label's place without ever touching the label.
    RectTransform& label = [this]() -> RectTransform& {
        RectTransform& rt = panel.gameObject().CreateChild("Label").AddComponent<RectTransform>();
        rt.Stretch();
        return rt;
    }();
};

TEST(PlaceVersion, ChangesForEveryChangeAboveAndOnlyForThose) {
    // `apply` is a plain function pointer, so the lambdas in the table can capture nothing and
    // reach the objects through the world passed to them.
    struct Case {
        const char* what;
        void (*apply)(PlaceWorld&);
        bool workerMoves;
        bool labelMoves;
    };
    // The worker hangs below the stage and the label below the canvas, so a case for one tree also
    // checks that the other stays quiet. Setters compare with ==: -0.0f equals 0.0f and changes
    // nothing, while a NaN equals nothing and counts as a change. An added component counts
    // although no value of the transform changed.
    const Case cases[] = {
        {"the object itself", [](PlaceWorld& w) { w.worker.transform.SetLocalPosition({1, 0, 0}); }, true, false},
        {"its parent", [](PlaceWorld& w) { w.shaft.transform.SetLocalRotation(30.0f); }, true, false},
        {"its grandparent", [](PlaceWorld& w) { w.building.transform.SetLocalScale({2, 2, 1}); }, true, false},
        {"the root, by depth only", [](PlaceWorld& w) { w.stage.transform.SetLocalPosition({0, 0, 5}); }, true, false},
        {"a sibling of an ancestor", [](PlaceWorld& w) { w.sibling.transform.SetLocalPosition({9, 9, 0}); }, false, false},
        {"the same position again", [](PlaceWorld& w) { w.worker.transform.SetLocalPosition(w.worker.transform.localPosition()); }, false, false},
        {"the same scale again", [](PlaceWorld& w) { w.building.transform.SetLocalScale(w.building.transform.localScale()); }, false, false},
        {"a negative zero for a zero", [](PlaceWorld& w) { w.shaft.transform.SetLocalRotation(-0.0f); }, false, false},
        {"a component added above", [](PlaceWorld& w) { w.shaft.AddComponent<Recorder>(); }, true, false},
        {"the parent's rect grows", [](PlaceWorld& w) { w.panel.SetSizeDelta({400, 300}); }, false, true},
        {"the parent's rect moves", [](PlaceWorld& w) { w.panel.SetAnchoredPosition({250, 200}); }, false, true},
        {"the same rect again", [](PlaceWorld& w) { w.panel.SetSizeDelta(w.panel.sizeDelta()); }, false, false},
        {"the canvas is resized", [](PlaceWorld& w) { w.canvas.GetComponent<Canvas>()->SetReferenceResolution({720, 1280}); }, false, true},
        {"the canvas keeps its size", [](PlaceWorld& w) { w.canvas.GetComponent<Canvas>()->SetReferenceResolution(Canvas::kReferenceResolution); }, false, false},
        {"the canvas object turns", [](PlaceWorld& w) { w.canvas.transform.SetLocalRotation(5.0f); }, false, true},
        {"a NaN position", [](PlaceWorld& w) { w.worker.transform.SetLocalPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0}); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceWorld w;
        // Both versions are read before the change, since moves mark only what has been read
        // before. A fresh world per case keeps one change from leaking into the next.
        const std::uint64_t worker = w.worker.transform.placeVersion();
        const std::uint64_t label = w.label.transform().placeVersion();
        ASSERT_EQ(w.worker.transform.placeVersion(), worker) << "reading changes nothing";
        c.apply(w);
        // Comparing two booleans checks both directions: a version that should change does, and
        // one that should not stays the same.
        EXPECT_EQ(w.worker.transform.placeVersion() != worker, c.workerMoves);
        EXPECT_EQ(w.label.transform().placeVersion() != label, c.labelMoves);
    }
}

TEST(PlaceVersion, EachChangeGivesANewNumberEvenTwiceInARowAndForNaNAgain) {
    PlaceWorld w;
    Transform& worker = w.worker.transform;
    const std::uint64_t first = worker.placeVersion();
    w.building.transform.SetLocalPosition({1, 0, 0});
    const std::uint64_t second = worker.placeVersion();
    // A different value from the one before (2 after 1), so this is a real change and not a
    // repeated write.
    w.building.transform.SetLocalPosition({2, 0, 0});
    const std::uint64_t third = worker.placeVersion();
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    // Rules out a version that merely flips between two numbers: after two changes it must not be
    // back at the first.
    EXPECT_NE(first, third);

    // A NaN differs even from itself: storing it again is a change each time.
    worker.SetLocalRotation(std::nanf(""));
    // The version is read between the two NaN writes, so the second write alone has to produce the
    // difference checked below.
    const std::uint64_t nanOnce = worker.placeVersion();
    worker.SetLocalRotation(std::nanf(""));
    EXPECT_NE(worker.placeVersion(), nanOnce);
}

TEST(PlaceVersion, AReparentedObjectFollowsItsNewChainAndLeavesTheOld) {
    PlaceWorld w;
    Transform& worker = w.worker.transform;
    const std::uint64_t before = worker.placeVersion();
    // The worker's parent is reparented, not the worker itself, so the change has to reach it
    // through the shaft.
    w.shaft.SetParent(&w.sibling);  // same local values, another place
    const std::uint64_t moved = worker.placeVersion();
    EXPECT_NE(moved, before);

    w.building.transform.SetLocalPosition({5, 0, 0});
    // Compared with the number read after the move, so a mark still arriving through the old chain
    // would show up here.
    EXPECT_EQ(worker.placeVersion(), moved) << "the old parent no longer decides its place";
    w.sibling.transform.SetLocalPosition({0, 5, 0});
    EXPECT_NE(worker.placeVersion(), moved) << "the new one does";
}

TEST(PlaceVersion, AnObjectReadForTheFirstTimeLateIsKeptUpToDateFromThen) {
    PlaceWorld w;
    // Nothing below the building has been read: moves mark nothing down there.
    w.building.transform.SetLocalPosition({1, 0, 0});
    w.stage.transform.SetLocalPosition({0, 1, 0});
    GameObject& tool = w.worker.CreateChild("Tool");
    // The first read of an object created after the moves. From here on it must be reached by
    // changes four levels up, through worker, shaft and building.
    const std::uint64_t first = tool.transform.placeVersion();
    w.stage.transform.SetLocalPosition({0, 2, 0});
    EXPECT_NE(tool.transform.placeVersion(), first);

    // An object read elsewhere, then moved under an unread parent, still sees that parent's moves.
    GameObject& loose = w.scene().CreateGameObject("Loose");
    // Read while it is still a root object, so it already has a version before it gets a parent
    // that nobody has read.
    const std::uint64_t looseFirst = loose.transform.placeVersion();
    GameObject& holder = w.sibling.CreateChild("Holder");
    loose.SetParent(&holder);
    const std::uint64_t placed = loose.transform.placeVersion();
    EXPECT_NE(placed, looseFirst);
    // Turns the grandparent. The change has to pass through the holder, whose own version is never
    // read in this test.
    w.sibling.transform.SetLocalRotation(90.0f);
    EXPECT_NE(loose.transform.placeVersion(), placed);
}

}  // namespace
}  // namespace vs::test
