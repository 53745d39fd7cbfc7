// Instantiate, weak handles, lookups, scene loads and objects that survive them.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine_fixture.h"
#include "platform/math/CosSin.h"

namespace vs::test {
namespace {

// Small worlds are built here to check copying, lookups, transforms and scene loads. Linker is the
// probe for copying: it carries references, a plain value and a count of its own awakenings, and
// it hands the references to the Remapper so that Instantiate can point them into the copy. Two of
// the transform tests rebuild the expected result from the standard cosine and sine and compare
// bit patterns, not values. Scenes are registered by name as build functions, and the world is
// stepped after a load request so that the change can be observed.
class Linker : public Behaviour {
public:
    Ref<GameObject> m_Inner;       // a child of the same template
    Ref<GameObject> m_Outer;       // something outside the template
    Ref<Linker> m_InnerComponent;  // a component inside the template
    int value = 0;
    // Copied along with the component, so a copy starts from the original's count and not from
    // zero.
    int awakes = 0;
    void Awake() override { ++awakes; }
    // Only the references pass through here; value and awakes are copied without it. A reference
    // left out of this list would not be offered for remapping.
    void RemapReferences(Remapper& remap) override {
        remap(m_Inner);
        remap(m_Outer);
        remap(m_InnerComponent);
    }
};

TEST(Instantiate, DeepCopyRemapsInnerReferencesAndKeepsOuterOnes) {
    EngineFixture world;
    auto& outside = world.scene().CreateGameObject("Outside");
    auto& parent = world.scene().CreateGameObject("Parent");
    auto& tmpl = parent.CreateChild("Template");
    tmpl.SetTag("Shaft");
    tmpl.transform.SetLocalPosition({1, 2, 0});
    auto& inner = tmpl.CreateChild("Inner");
    auto& innerLinker = inner.AddComponent<Linker>();
    auto& linker = tmpl.AddComponent<Linker>();
    // One reference of each kind: to an object inside the template, to an object outside it, and
    // to a component inside it. The first and last must change in the copy, the middle one must
    // not.
    linker.m_Inner = &inner;
    linker.m_Outer = &outside;
    linker.m_InnerComponent = &innerLinker;
    linker.value = 7;

    // A component goes in and its counterpart on the new object comes out, but the whole object is
    // copied with its children, tag and local position.
    Linker& copy = Instantiate(linker, &parent);
    GameObject& copyObject = copy.gameObject();
    EXPECT_NE(&copyObject, &tmpl);
    EXPECT_EQ(copyObject.parent(), &parent);
    EXPECT_EQ(copyObject.tag(), "Shaft");
    EXPECT_EQ(copyObject.transform.localPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(copy.value, 7);
    // Looking the child up by name under the copy gives the expected target without relying on the
    // remapping that is being tested.
    EXPECT_EQ(copy.m_Inner.Get(), copyObject.Find("Inner"));
    EXPECT_NE(copy.m_Inner.Get(), &inner);
    EXPECT_EQ(copy.m_Outer.Get(), &outside);
    EXPECT_EQ(copy.m_InnerComponent.Get(), copyObject.Find("Inner")->GetComponent<Linker>());
    // The original woke once when it was added to an active object, so the copy begins at 1 and
    // its own Awake makes it 2.
    EXPECT_EQ(copy.awakes, 2) << "the copy wakes (the count was copied from the original)";
    EXPECT_EQ(linker.m_Inner.Get(), &inner) << "the original is untouched";
}

TEST(Instantiate, CopiesNoSubscriptionsScheduledCallsOrRoutines) {
    EngineFixture world;
    Event<> event;
    int calls = 0;
    auto& tmpl = world.scene().CreateGameObject("Template");
    auto& linker = tmpl.AddComponent<Linker>();
    linker.Listen(event, [&] { ++calls; });
    linker.Invoke("Later", 0.1f, [&] { ++calls; });
    Linker& copy = Instantiate(linker, nullptr);
    EXPECT_FALSE(copy.IsInvoking("Later"));
    // Only the original is subscribed, so calls goes from 0 to 1; a copied subscription would make
    // it 2. The world is never stepped, so the scheduled call has no frame in which to add to the
    // count.
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(Instantiate, AnInactiveTemplateGivesAnInactiveCopyThatWakesWhenShown) {
    EngineFixture world;
    auto& tmpl = world.scene().CreateGameObject("Template");
    // The object must be inactive before the component is added, otherwise Awake would run at once
    // and the copy would inherit a count of 1.
    tmpl.SetActive(false);
    auto& linker = tmpl.AddComponent<Linker>();
    Linker& copy = Instantiate(linker, nullptr);
    EXPECT_EQ(copy.awakes, 0);
    // Showing the copy wakes it without a step of the world, and the template, still inactive,
    // stays at 0.
    copy.gameObject().SetActive(true);
    EXPECT_EQ(copy.awakes, 1);
    EXPECT_EQ(linker.awakes, 0);
}

TEST(Objects, LookupsAndPaths) {
    EngineFixture world;
    auto& canvas = world.scene().CreateGameObject("Canvas");
    auto& bar = canvas.CreateChild("BottomBar");
    auto& map = bar.CreateChild("Map");
    map.AddComponent<Linker>();
    bar.CreateChild("Hidden").SetActive(false);
    // Find must return inactive children too, as the result is used here without a null check.
    bar.Find("Hidden")->AddComponent<Linker>();
    EXPECT_EQ(world.scene().Find("Canvas/BottomBar/Map"), &map);
    EXPECT_EQ(world.scene().Find("Canvas/Nope"), nullptr);
    EXPECT_EQ(map.Path(), "Canvas/BottomBar/Map");
    // By default the search leaves out inactive objects, so only the component on Map counts;
    // passing true adds the one on Hidden.
    EXPECT_EQ(canvas.GetComponentsInChildren<Linker>().size(), 1u);
    EXPECT_EQ(canvas.GetComponentsInChildren<Linker>(true).size(), 2u);
    // The search upwards begins with the object itself, so Map's own component is the answer.
    EXPECT_EQ(map.GetComponentInParent<Linker>(), map.GetComponent<Linker>());
}

TEST(Objects, TransformComposesParentRotationAndScale) {
    EngineFixture world;
    auto& parent = world.scene().CreateGameObject("P");
    parent.transform.SetLocalPosition({10, 0, 0});
    parent.transform.SetLocalRotation(90);
    parent.transform.SetLocalScale({2, 2, 1});
    auto& child = parent.CreateChild("C");
    child.transform.SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves to (10, 2).
    const Vector3 world_ = child.transform.position();
    EXPECT_NEAR(world_.x, 10, 1e-5);
    EXPECT_NEAR(world_.y, 2, 1e-5);
    // The way back undoes those steps in reverse: (10, 4) less (10, 0) is (0, 4), turned back it
    // is (4, 0), and halved it is (2, 0).
    child.transform.SetPosition({10, 4, 0});
    EXPECT_NEAR(child.transform.localPosition().x, 2, 1e-5);
    EXPECT_NEAR(child.transform.localPosition().y, 0, 1e-5);
}

TEST(Objects, TheTurnOfAnAngleIsTheLibrarysToTheLastBit) {
    // Unturned objects skip the library call; the answers must be its own bits,
    // the sign of a zero sine included, or maps would differ in their last bit.
    for (const float radians : {0.0f, -0.0f, 1e-30f, -1e-30f, 0.5f, -1.5707964f, 3.1415927f}) {
        SCOPED_TRACE(radians);
        const CosSin turn(radians);
        // Comparing the bits is stricter than ==, which takes 0.0 and -0.0 for equal. The sine of
        // -0.0 is -0.0, and that sign has to survive.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(turn.c), std::bit_cast<std::uint32_t>(std::cos(radians)));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(turn.s), std::bit_cast<std::uint32_t>(std::sin(radians)));
    }
}

// Objects that are not turned skip the cosine and sine, and must still give the
// very bits the full formula gives, signed zeros included: saved places and the
// control answers are compared byte for byte between runs.
TEST(Objects, UnturnedChainsGiveTheBitsOfTheFullFormula) {
    // Reference for the way from local to world space. The order of the float operations matters
    // as much as the formula, since regrouping them can change the last bit. Depth is only added
    // up, neither scaled nor turned.
    const auto full = [](const std::vector<Transform*>& chain, Vector3 p) {
        for (const Transform* t : chain) {  // the object first, then up to the root
            const float r = t->localRotation() * std::numbers::pi_v<float> / 180.0f;
            const float c = std::cos(r);
            const float s = std::sin(r);
            const float sx = p.x * t->localScale().x;
            const float sy = p.y * t->localScale().y;
            p = {t->localPosition().x + c * sx - s * sy, t->localPosition().y + s * sx + c * sy,
                 t->localPosition().z + p.z};
        }
        return p;
    };
    // Reference for the way from world to local space: subtract the position, turn by the negated
    // angle, then divide by the scale. The chain runs opposite to the one for full.
    const auto fullBack = [](const std::vector<Transform*>& chain, Vector3 p) {
        for (const Transform* t : chain) {  // the root first, then down to the object
            const float r = -t->localRotation() * std::numbers::pi_v<float> / 180.0f;
            const float c = std::cos(r);
            const float s = std::sin(r);
            const float dx = p.x - t->localPosition().x;
            const float dy = p.y - t->localPosition().y;
            const float rx = c * dx - s * dy;
            const float ry = s * dx + c * dy;
            // An axis with zero scale has no inverse, so it gives 0 and not an infinity or a NaN.
            p = {t->localScale().x != 0.0f ? rx / t->localScale().x : 0.0f,
                 t->localScale().y != 0.0f ? ry / t->localScale().y : 0.0f, p.z - t->localPosition().z};
        }
        return p;
    };
    // An array of integers lets one EXPECT_EQ compare all three components, with signed zeros kept
    // apart.
    const auto bits = [](Vector3 v) {
        return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                          std::bit_cast<std::uint32_t>(v.z)};
    };
    struct Case {
        const char* name;
        float rootTurn, childTurn;
        Vector3 rootAt, childAt, point;
        Vector2 childScale;
    };
    // The first two cases have no turn at all, the second with negative zeros in angle, places and
    // point. The other two turn one level each, so turned and unturned links are mixed in one
    // chain. Negative scales are included because they flip signs, those of zeros too.
    const Case cases[] = {
        {"unturned", 0.0f, 0.0f, {3.5f, -2.25f, 1}, {0.1f, 0.7f, 0}, {1.3f, -0.9f, 0}, {1, 1}},
        {"negative zeros", -0.0f, 0.0f, {-0.0f, -0.0f, -0.0f}, {-0.0f, 0.0f, 0}, {-0.0f, -0.0f, -0.0f}, {-1, 2}},
        {"a turned root", 30.0f, 0.0f, {1, 2, 0}, {0.3f, -0.2f, 0}, {0.5f, 0.25f, 0}, {0.5f, 3}},
        {"a turned child", 0.0f, -45.0f, {-7, 0.5f, 0}, {2, 2, 0}, {1e-3f, 4, 0}, {2, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture world;
        auto& root = world.scene().CreateGameObject("Root");
        root.transform.SetLocalPosition(c.rootAt);
        root.transform.SetLocalRotation(c.rootTurn);
        auto& child = root.CreateChild("Child");
        child.transform.SetLocalPosition(c.childAt);
        child.transform.SetLocalRotation(c.childTurn);
        child.transform.SetLocalScale({c.childScale.x, c.childScale.y, 1});
        EXPECT_EQ(bits(child.transform.TransformPoint(c.point)),
                  bits(full({&child.transform, &root.transform}, c.point)));
        // An object's position is its local origin carried up the chain, so it must match the
        // formula started from a default point.
        EXPECT_EQ(bits(child.transform.position()), bits(full({&child.transform, &root.transform}, {})));
        EXPECT_EQ(bits(child.transform.InverseTransformPoint(c.point)),
                  bits(fullBack({&root.transform, &child.transform}, c.point)));
    }
}

TEST(SceneLoading, LoadKeepsSurvivorsAndDropsTheRest) {
    std::vector<std::string> log;  // outlives the world, whose teardown still reports
    EngineFixture world;
    world.engine.RegisterScene("First", [&](Scene& s) {
        s.CreateGameObject("Survivor").AddComponent<Recorder>(&log);
        s.CreateGameObject("Local").AddComponent<Recorder>(&log);
    });
    world.engine.RegisterScene("Second", [&](Scene& s) {
        s.CreateGameObject("Fresh").AddComponent<Recorder>(&log);
    });
    world.engine.LoadScene("First");
    world.Step();
    EXPECT_EQ(world.scene().name(), "First");
    world.engine.DontDestroyOnLoad(*world.scene().Find("Survivor"));
    Ref<GameObject> local(world.scene().Find("Local"));
    // Stepping before the log is cleared keeps what the first scene reported out of the checks on
    // the second load.
    world.Step();
    log.clear();
    world.engine.LoadScene("Second");
    world.Step();
    EXPECT_EQ(world.scene().name(), "Second");
    // The weak reference turns false once its object is destroyed, so it can be tested without
    // touching the dead object.
    EXPECT_FALSE(local);
    ASSERT_NE(world.engine.Find("Survivor"), nullptr);
    EXPECT_NE(world.engine.Find("Fresh"), nullptr);
    // The new scene wakes before the old one is torn down.
    const auto awake = std::find(log.begin(), log.end(), "Fresh:Awake");
    const auto gone = std::find(log.begin(), log.end(), "Local:OnDestroy");
    // Both entries must exist before their order means anything: a missing OnDestroy would be
    // log.end(), which lies after any entry found and would let the comparison pass.
    ASSERT_NE(awake, log.end());
    ASSERT_NE(gone, log.end());
    EXPECT_LT(awake, gone);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Survivor:OnDestroy"), 0);
}

TEST(SceneLoading, BackgroundLoadShowsItsProgressAndEndsAsSoonAsItsWorkIsDone) {
    EngineFixture world;
    world.engine.RegisterScene("Main", [](Scene& s) { s.CreateGameObject("Thing"); });
    auto op = world.engine.LoadSceneAsync("Main");
    std::vector<float> seen;
    while (!op->isDone()) {
        seen.push_back(op->progress());
        world.Step();
        // Ends the test if the load never finishes, as the loop has no other limit.
        ASSERT_LT(seen.size(), 100u);
    }
    // One frame shows it under way, the next builds the scene: no frame is held for show.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen.front(), 0.0f);
    EXPECT_GT(seen.back(), 0.0f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(world.scene().name(), "Main");
}

TEST(SceneLoading, UnknownSceneIsALoggedNoOp) {
    EngineFixture world;
    world.engine.LoadScene("Nowhere");
    world.Step();
    EXPECT_EQ(world.scene().name(), "Untitled");
    // An operation for an unknown name is returned already done, so a loop waiting on isDone()
    // ends at once.
    EXPECT_TRUE(world.engine.LoadSceneAsync("Nowhere")->isDone());
}

}  // namespace
}  // namespace vs::test
