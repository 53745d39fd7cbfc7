// Bodies, trigger areas and collisions in the physics world, and point queries.

#include <gtest/gtest.h>

#include <box2d/b2_world.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/physics/Box2DStepTimer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace vs::test {
namespace {

/// Notes every physics callback as "Enter:<tag>", "Exit:<tag>" or "Hit:<tag>".
class ContactLog : public Behaviour {
public:
    // Calls are appended in the order they arrive, so comparing the whole vector with an expected
    // list checks the order and the number of callbacks in one step.
    void OnTriggerEnter2D(Collider2D& other) override { calls.push_back("Enter:" + other.tag()); }
    void OnTriggerExit2D(Collider2D& other) override { calls.push_back("Exit:" + other.tag()); }
    void OnCollisionEnter2D(const Collision2D& c) override { calls.push_back("Hit:" + c.collider->tag()); }
    std::vector<std::string> calls;
};

/// Sets its body's velocity every step, as the game's movers do.
class Mover : public Behaviour {
public:
    explicit Mover(Vector2 v) : m_Velocity(v) {}
    // The body is looked up on the same object and used without a null check, so a Mover needs a
    // Rigidbody2D beside it. Setting the velocity again on every step also undoes what a contact
    // did to it in the step before.
    void FixedUpdate() override { GetComponent<Rigidbody2D>()->SetVelocity(m_Velocity); }

private:
    Vector2 m_Velocity;
};

// A plain struct that tests create as a local, not a gtest fixture, so that one test can build a
// fresh world per loop pass. The physics system is a member and is therefore built after the
// EngineFixture base whose engine it takes, and destroyed before it.
struct PhysicsWorld : EngineFixture {
    PhysicsSystem physics{engine};

    // The area gets a collider but no Rigidbody2D, which makes it the static side of a contact. It
    // carries its own ContactLog, so a test can check both ends of the same meeting.
    GameObject& Area(const std::string& tag, Vector2 at, Vector2 size) {
        GameObject& o = scene().CreateGameObject(tag + "Area");
        o.SetTag(tag);
        o.transform.SetLocalPosition({at.x, at.y, 0});
        auto& box = o.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(true);
        o.AddComponent<ContactLog>();
        return o;
    }
    // The body is added before the Mover that uses it. Gravity scale 0 keeps the path a straight
    // line at the given velocity, and since the box is not a trigger, two such bodies collide
    // ("Hit") while an area reports "Enter" and "Exit".
    GameObject& MovingBody(const std::string& tag, Vector2 at, Vector2 velocity,
                           RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject& o = scene().CreateGameObject(tag);
        o.SetTag(tag);
        o.transform.SetLocalPosition({at.x, at.y, 0});
        auto& body = o.AddComponent<Rigidbody2D>();
        body.SetBodyType(type);
        body.SetGravityScale(0.0f);
        o.AddComponent<BoxCollider2D>().SetSize({0.2f, 0.2f});
        o.AddComponent<Mover>(velocity);
        o.AddComponent<ContactLog>();
        return o;
    }
};

TEST(Physics, MoverThroughATriggerAreaEntersAndLeavesOnceEachWay) {
    PhysicsWorld world;
    GameObject& area = world.Area("Shaft", {0, 0}, {1, 1});
    GameObject& car = world.MovingBody("Car", {-3, 0}, {2, 0});
    // At 2 units a second for 4 seconds the car goes from x = -3 to about x = 5, right through the
    // area around 0. The position check below asks for 4 and so leaves a unit of slack.
    world.Run(4.0);

    EXPECT_EQ(car.GetComponent<ContactLog>()->calls, (std::vector<std::string>{"Enter:Shaft", "Exit:Shaft"}));
    EXPECT_EQ(area.GetComponent<ContactLog>()->calls, (std::vector<std::string>{"Enter:Car", "Exit:Car"}));
    EXPECT_GT(car.transform.position().x, 4.0f) << "the object follows its body";
}

TEST(Physics, KinematicBodiesMeetNoStaticTriggerArea) {
    // Why movers are dynamic bodies with gravity scale 0: two non-dynamic bodies never touch.
    PhysicsWorld world;
    world.Area("Shaft", {0, 0}, {1, 1});
    // The same scene as in the test above except for the body type, so the empty log can be put
    // down to the kinematic body alone.
    GameObject& car = world.MovingBody("Car", {-3, 0}, {2, 0}, RigidbodyType2D::Kinematic);
    world.Run(4.0);
    EXPECT_TRUE(car.GetComponent<ContactLog>()->calls.empty());
    EXPECT_GT(car.transform.position().x, 4.0f) << "a kinematic body still moves by its velocity";
}

TEST(Physics, MoversFilteredApartNeverTouchButStillMeetAreas) {
    // The unfiltered pass is the control: it shows that A and B do collide on these paths, so a
    // missing hit in the filtered pass is the filter's doing.
    for (bool filtered : {false, true}) {
        SCOPED_TRACE(filtered ? "filtered" : "unfiltered");
        PhysicsWorld world;
        world.Area("Bottom", {0, 0}, {0.5f, 3});
        // A and B start 4 apart and close at 2 units a second, so they touch shortly before 2
        // seconds, near x = 0. By then A has already reached the area around 0, which is why
        // "Enter:Bottom" is expected in both passes.
        GameObject& a = world.MovingBody("A", {-2, 0}, {1, 0});
        GameObject& b = world.MovingBody("B", {2, 0}, {-1, 0});
        if (filtered) {
            // In Box2D two shapes that share a negative group index do not collide, whatever their
            // categories and masks say. The area keeps its default filter, so both bodies still
            // meet it.
            for (GameObject* o : {&a, &b}) o->GetComponent<BoxCollider2D>()->SetFilter({.group = -1});
        }
        world.Run(4.0);
        const auto& calls = a.GetComponent<ContactLog>()->calls;
        const bool hit = std::find(calls.begin(), calls.end(), "Hit:B") != calls.end();
        EXPECT_EQ(hit, !filtered);
        EXPECT_NE(std::find(calls.begin(), calls.end(), "Enter:Bottom"), calls.end());
        if (filtered) {
            // Unhindered, A travels from -2 to about 2 in 4 seconds; blocked by B it would stay
            // near the middle.
            EXPECT_GT(a.transform.position().x, 1.5f) << "A passed through B";
        }
    }
}

TEST(Physics, TheWorldStepReadsNoClock) {
    // Box2D's own step timer would read the wall clock several times a step; the
    // engine's replacement reports 0 for every part of the step, however busy.
    PhysicsWorld world;
    world.Area("Top", {0, 0}, {1, 1});
    // The cars stand 0.1 apart with boxes 0.2 wide, so neighbours overlap from the start and the
    // solver has contacts to work on while the row drives up through the area.
    for (int i = 0; i < 20; ++i) world.MovingBody("Car", {0.1f * static_cast<float>(i), -2}, {0, 2});
    world.Run(2.0);
    // Box2D keeps the timings of the latest step here. They are compared with exactly 0, because a
    // real clock would give small but nonzero values.
    const b2Profile& profile = world.physics.world().GetProfile();
    const float parts[] = {profile.step,      profile.collide,   profile.solve,      profile.solveInit,
                           profile.solveVelocity, profile.solvePosition, profile.broadphase, profile.solveTOI};
    for (float part : parts) EXPECT_EQ(part, 0.0f);
    EXPECT_TRUE(Box2DStepTimerIsSilent());
}

TEST(Physics, DynamicBodyFallsAndObjectMovedByCodeTakesItsBodyAlong) {
    PhysicsWorld world;
    GameObject& ball = world.scene().CreateGameObject("Ball");
    // Placed at x = 20 so that the falling ball stays clear of the car and the area used further
    // down.
    ball.transform.SetLocalPosition({20, 0, 0});
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>();
    world.Run(1.0);
    EXPECT_LT(ball.transform.position().y, -4.0f);  // about g t^2 / 2 = 4.9

    // A trigger area moved by code after it woke is met where it now is.
    GameObject& area = world.Area("Top", {50, 0}, {1, 1});
    GameObject& car = world.MovingBody("Car", {0, -2}, {0, 2});
    // If the collider stayed at x = 50, the car would meet nothing. It drives from y = -2 to about
    // 0 in the second that follows, so one "Enter" without an "Exit" is expected.
    area.transform.SetLocalPosition({0, 0, 0});
    world.Run(1.0);  // ends inside the area
    EXPECT_EQ(car.GetComponent<ContactLog>()->calls, (std::vector<std::string>{"Enter:Top"}));
}

TEST(Physics, OverlapPointOrdersByDepthThenByAge) {
    PhysicsWorld world;
    auto box = [&](const char* name, float z) -> Collider2D& {
        GameObject& o = world.scene().CreateGameObject(name);
        o.transform.SetLocalPosition({0, 0, z});
        auto& c = o.AddComponent<BoxCollider2D>();
        c.SetSize({2, 2});
        return c;
    };
    Collider2D& back = box("Back", 1.0f);
    Collider2D& first = box("First", 0.0f);
    Collider2D& second = box("Second", 0.0f);
    Collider2D& off = box("Off", -1.0f);
    second.SetTrigger(true);  // triggers count, and rebuilding keeps no stale place
    // At depth -1 this box would come first in the list, so finding "First" at index 0 also proves
    // that disabled colliders are skipped.
    off.SetEnabled(false);

    // Smaller z comes first, and equal z falls back to creation order: depths 1, 0 and 0 give
    // First, Second, Back.
    const auto hits = Physics2D::OverlapPointAll({0.5f, 0.5f});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], &first);
    EXPECT_EQ(hits[1], &second);
    EXPECT_EQ(hits[2], &back);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), &first);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
    EXPECT_EQ(Physics2D::Raycast({0.5f, 0.5f}, {0, 1}).collider, &first) << "a zero-length ray is a point";
}

TEST(Physics, ObjectDestroyedInsideItsTriggerCallbackHearsNothingMore) {
    PhysicsWorld world;
    class SelfDestroyer : public Behaviour {
    public:
        void OnTriggerEnter2D(Collider2D&) override { Destroy(gameObject()); }
    };
    GameObject& area = world.Area("Shaft", {0, 0}, {1, 1});
    // Lies further along the car's path, so a car that lived on after the first area would enter
    // this one too.
    world.Area("Next", {1.2f, 0}, {1, 1});
    GameObject& car = world.scene().CreateGameObject("Car");
    car.transform.SetLocalPosition({-3, 0, 0});
    car.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    car.AddComponent<BoxCollider2D>().SetSize({0.2f, 0.2f});
    car.AddComponent<Mover>(Vector2{2, 0});
    car.AddComponent<SelfDestroyer>();
    // These references turn false once their target is destroyed, so the test can ask about the
    // car afterwards without touching a dead object.
    Ref<ContactLog> carLog(&car.AddComponent<ContactLog>());
    Ref<GameObject> carRef(&car);

    world.Run(4.0);
    EXPECT_FALSE(carRef) << "the car was destroyed at the end of its frame";
    EXPECT_FALSE(carLog);
    const auto& calls = area.GetComponent<ContactLog>()->calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Exit:Car"), 0) << "no callback names a destroyed object";
    EXPECT_EQ(world.physics.bodyCount(), 2u) << "only the two areas are left";
}

TEST(Physics, InactiveObjectsLeaveTheWorldAndCopiesGetTheirOwnBodies) {
    PhysicsWorld world;
    GameObject& area = world.Area("Shaft", {0, 0}, {1, 1});
    // A collider without a Rigidbody2D still counts as one body in the world.
    EXPECT_EQ(world.physics.bodyCount(), 1u);
    area.SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    area.SetActive(true);
    GameObject& copy = Instantiate(area, nullptr);
    copy.transform.SetLocalPosition({5, 0, 0});
    world.Step(0.02);
    EXPECT_EQ(world.physics.bodyCount(), 2u);
    // Comparing the owning objects shows that the copy's collider belongs to the copy and not to
    // the area it was made from.
    EXPECT_EQ(&Physics2D::OverlapPoint({5, 0})->gameObject(), &copy);
    EXPECT_EQ(&Physics2D::OverlapPoint({0, 0})->gameObject(), &area);
}

}  // namespace
}  // namespace vs::test
