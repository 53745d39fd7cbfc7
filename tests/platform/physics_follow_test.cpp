// Colliders and bodies follow their objects when anything between them and
// the root moves, and only then.

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace vs::test {
namespace {

struct FollowWorld : EngineFixture {
    PhysicsSystem physics{engine, Vector2{0.0f, 0.0f}};
    GameObject& stage = scene().CreateGameObject("Stage");
    GameObject& building = stage.CreateChild("Building");
    GameObject& shaft = building.CreateChild("Shaft");
    BoxCollider2D& area = shaft.AddComponent<BoxCollider2D>();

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
    EXPECT_FLOAT_EQ(body.position().x, 2.0f);
    EXPECT_FLOAT_EQ(body.position().y, -4.0f);
    world.Step(0.02);
    EXPECT_FLOAT_EQ(car.transform.localPosition().y, -5.0f) << "the object stays where its body is";
}

}  // namespace
}  // namespace vs::test
