// Colliders and bodies follow their objects when anything between them and
// the root moves, and only then.

#include <cmath>

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace vs::test {
namespace {

// Builds a chain of three objects with a box collider on the last one, then moves parts of the
// chain and asks the physics where things are. Changes to transforms reach the physics in the next
// step, so each check comes after a Step. Static colliders are found by point queries, while
// bodies are compared with their objects in both directions: a moved object takes its body along,
// and a moved body writes its place back to its object.
struct FollowWorld : EngineFixture {
    PhysicsSystem physics{engine, Vector2{0.0f, 0.0f}};
    // Members are initialised in the order they are declared, and each of these is created from
    // the one above it, so they can't be reordered.
    GameObject& stage = scene().CreateGameObject("Stage");
    GameObject& building = stage.CreateChild("Building");
    GameObject& shaft = building.CreateChild("Shaft");
    BoxCollider2D& area = shaft.AddComponent<BoxCollider2D>();

    // The first step lets the physics take up the collider, so that tests can query it at once.
    // The box is one unit wide around the origin and reaches 0.5 to each side.
    FollowWorld() {
        area.SetSize({1.0f, 1.0f});
        Step(0.02);
    }
    bool AreaAt(Vector2 point) const { return Physics2D::OverlapPoint(point) == &area; }
};

TEST(PhysicsFollow, AStaticColliderFollowsAnyAncestorThatMoves) {
    FollowWorld world;
    ASSERT_TRUE(world.AreaAt({0, 0}));
    world.Step(0.02);
    EXPECT_TRUE(world.AreaAt({0, 0})) << "nothing moved: it stays";

    struct Move {
        const char* what;
        void (*apply)(FollowWorld&);
        Vector2 now;
    };
    // The moves build on each other, so their order matters. The object at 3 and the parent at 4
    // give (3, 4); a quarter turn of the root makes that (-4, 3); turning back restores it; and
    // doubling the parent's scale stretches only the object's own offset, giving (6, 4).
    const Move moves[] = {
        {"the object", [](FollowWorld& w) { w.shaft.transform.SetLocalPosition({3, 0, 0}); }, {3, 0}},
        {"the parent", [](FollowWorld& w) { w.building.transform.SetLocalPosition({0, 4, 0}); }, {3, 4}},
        {"the root turns", [](FollowWorld& w) { w.stage.transform.SetLocalRotation(90.0f); }, {-4, 3}},
        {"the root goes back", [](FollowWorld& w) { w.stage.transform.SetLocalRotation(0.0f); }, {3, 4}},
        {"the parent scales", [](FollowWorld& w) { w.building.transform.SetLocalScale({2, 2, 1}); }, {6, 4}},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        move.apply(world);
        world.Step(0.02);
        EXPECT_TRUE(world.AreaAt(move.now));
        // A second step with no change shows that the collider is not moved twice or put back.
        world.Step(0.02);
        EXPECT_TRUE(world.AreaAt(move.now)) << "and stays there";
    }
}

TEST(PhysicsFollow, AColliderMovedUnderAnotherParentFollowsTheNewChain) {
    FollowWorld world;
    GameObject& elsewhere = world.stage.CreateChild("Elsewhere");
    elsewhere.transform.SetLocalPosition({10, 0, 0});
    world.Step(0.02);
    ASSERT_TRUE(world.AreaAt({0, 0}));

    world.shaft.SetParent(&elsewhere);  // the same local values, another place
    world.Step(0.02);
    EXPECT_TRUE(world.AreaAt({10, 0}));
    // The old place must be vacant, so the collider has moved and not been duplicated.
    EXPECT_FALSE(world.AreaAt({0, 0}));

    elsewhere.transform.SetLocalPosition({-10, 0, 0});
    world.Step(0.02);
    EXPECT_TRUE(world.AreaAt({-10, 0})) << "the new parent's moves are followed too";
}

TEST(PhysicsFollow, ABodyTeleportsWhenItsParentMovesAndKeepsStillOtherwise) {
    FollowWorld world;
    GameObject& car = world.building.CreateChild("Car");
    car.transform.SetLocalPosition({0, -5, 0});
    auto& body = car.AddComponent<Rigidbody2D>();
    car.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
    world.Step(0.02);
    EXPECT_FLOAT_EQ(body.position().y, -5.0f);

    world.building.transform.SetLocalPosition({2, 1, 0});
    world.Step(0.02);
    // The parent's (2, 1) plus the car's local (0, -5) gives (2, -4).
    EXPECT_FLOAT_EQ(body.position().x, 2.0f);
    EXPECT_FLOAT_EQ(body.position().y, -4.0f);
    world.Step(0.02);
    // Writing the body's place back must go through the moved parent: -4 in the world less the
    // parent's 1 is -5 again. Storing the world value as a local one would shift the object.
    EXPECT_FLOAT_EQ(car.transform.localPosition().y, -5.0f) << "the object stays where its body is";
}

TEST(PhysicsFollow, StaticCollidersLookAgainAfterANewColliderOrAPlaceTheyCouldNotKeep) {
    // Static colliders are looked at only when a place they follow changed, so
    // each way in must lead to a look.
    FollowWorld world;
    world.Run(0.2, 50.0);  // long settled
    GameObject& late = world.stage.CreateChild("Late");
    late.transform.SetLocalPosition({-6, 0, 0});
    auto& lateArea = late.AddComponent<BoxCollider2D>();
    lateArea.SetSize({1.0f, 1.0f});
    world.Step(0.02);
    EXPECT_EQ(Physics2D::OverlapPoint({-6, 0}), &lateArea) << "a collider made after the others settled";
    late.transform.SetLocalPosition({-6, 5, 0});
    world.Step(0.02);
    EXPECT_EQ(Physics2D::OverlapPoint({-6, 5}), &lateArea);

    world.shaft.transform.SetLocalPosition({std::nanf(""), 0, 0});
    // These steps run while the place is unusable. The collider must not count as settled there,
    // or the valid place that follows would go unnoticed.
    world.Step(0.02);
    world.Step(0.02);
    world.shaft.transform.SetLocalPosition({2, 0, 0});
    world.Step(0.02);
    EXPECT_TRUE(world.AreaAt({2, 0})) << "a place with a NaN in it is looked at again";
}

TEST(PhysicsFollow, AnAwakeBodyAtRestKeepsItsObjectWhereTheBodyIs) {
    // A body that did not move since its last write-back leaves its object
    // alone; every other change must still reach the object or the body.
    FollowWorld world;
    GameObject& car = world.building.CreateChild("Car");
    car.transform.SetLocalPosition({0, -5, 0});
    auto& body = car.AddComponent<Rigidbody2D>();
    car.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
    world.Step(0.02);

    struct Change {
        const char* what;
        void (*apply)(FollowWorld&, GameObject&, Rigidbody2D&);
        Vector2 at;
    };
    // Each change starts from where the last one ended. The parent's move by 2 lifts (1, -5) to
    // (1, -3), and a speed of 50 for 0.02 adds 1 in x. The final turn shows whether the push
    // reached the object: its local place must be (2, -5), which turns to (5, 2) and lands at (5,
    // 4). Without the write-back it would be (5, 3).
    const Change changes[] = {
        {"nothing", [](FollowWorld&, GameObject&, Rigidbody2D&) {}, {0, -5}},
        {"the object moved by code",
         [](FollowWorld&, GameObject& o, Rigidbody2D&) { o.transform.SetLocalPosition({1, -5, 0}); }, {1, -5}},
        {"the parent moved", [](FollowWorld& w, GameObject&, Rigidbody2D&) { w.building.transform.SetLocalPosition({0, 2, 0}); },
         {1, -3}},
        {"the body pushed one step",
         [](FollowWorld& w, GameObject&, Rigidbody2D& b) {
             b.SetVelocity({50, 0});
             w.Step(0.02);
             // The speed is cleared after exactly one step, otherwise the body would drift on
             // during the three steps of the check.
             b.SetVelocity({0, 0});
         },
         {2, -3}},
        {"the parent turned", [](FollowWorld& w, GameObject&, Rigidbody2D&) { w.building.transform.SetLocalRotation(90.0f); },
         {5, 4}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply(world, car, body);
        // Repeated steps catch errors that build up, such as a parent's move applied again in each
        // frame.
        for (int step = 0; step < 3; ++step) {
            world.Step(0.02);
            EXPECT_NEAR(body.position().x, change.at.x, 1e-4);
            EXPECT_NEAR(body.position().y, change.at.y, 1e-4);
            EXPECT_NEAR(car.transform.position().x, change.at.x, 1e-4);
            EXPECT_NEAR(car.transform.position().y, change.at.y, 1e-4);
        }
    }
}

}  // namespace
}  // namespace vs::test
