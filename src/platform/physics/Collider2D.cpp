/*
 * Keeps one Box2D fixture in step with a collider's settings and its object. CreateFixture picks
 * the body, either a Rigidbody2D's or a static one made here, has the subclass build the shape in
 * that body's coordinates and attaches it; DestroyFixture undoes this along the matching path.
 * Enabling and disabling drive the pair, and changes to the shape or trigger flag go through
 * Rebuild. A collider with its own body is also registered with the PhysicsSystem, and PreStep
 * moves that body after the object.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <box2d/box2d.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace vs {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

b2Filter ToBox2D(const CollisionFilter2D& filter) {
    b2Filter f;
    f.categoryBits = filter.category;
    f.maskBits = filter.mask;
    f.groupIndex = filter.group;
    return f;
}
}  // namespace

Collider2D* Collider2D::OfFixture(b2Fixture* fixture) {
    // Box2D keeps a fixture's user data as an integer; CreateFixture stored the collider there.
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

// The fixture, body, slot and synced values keep their defaults: two colliders holding the same
// fixture pointer would both try to destroy it.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other),
      m_IsTrigger(other.m_IsTrigger),
      m_Offset(other.m_Offset),
      m_Filter(other.m_Filter),
      m_Friction(other.m_Friction),
      m_Bounciness(other.m_Bounciness) {}

// Disable, destroy and the destructor may all reach DestroyFixture; after the first call m_Fixture
// is null and the others return at once.
Collider2D::~Collider2D() { DestroyFixture(); }

void Collider2D::OnEnable() { CreateFixture(); }
void Collider2D::OnDisable() { DestroyFixture(); }
void Collider2D::OnDestroy() { DestroyFixture(); }

void Collider2D::Rebuild() {
    if (!m_Fixture && !m_OwnBody) return;  // not in the world: it is built when it wakes
    DestroyFixture();
    CreateFixture();
}

void Collider2D::SetTrigger(bool trigger) {
    if (m_IsTrigger == trigger) return;
    m_IsTrigger = trigger;
    Rebuild();
}

void Collider2D::SetOffset(Vector2 offset) {
    m_Offset = offset;
    Rebuild();
}

void Collider2D::SetFilter(const CollisionFilter2D& filter) {
    m_Filter = filter;
    // Changed in place, so the collider keeps its fixture and serial, which a Rebuild would
    // replace.
    if (m_Fixture) m_Fixture->SetFilterData(ToBox2D(filter));
}

void Collider2D::SetFriction(float friction) {
    m_Friction = std::max(0.0f, friction);
    if (m_Fixture) m_Fixture->SetFriction(m_Friction);
}

void Collider2D::SetBounciness(float bounciness) {
    m_Bounciness = std::max(0.0f, bounciness);
    if (m_Fixture) m_Fixture->SetRestitution(m_Bounciness);
}

void Collider2D::CreateFixture() {
    if (m_Fixture || IsDestroying() || !isActiveAndEnabled()) return;
    PhysicsSystem& system = PhysicsSystem::Current();
    const Transform& t = gameObject().transform;
    const Vector3 position = t.position();
    const float angle = t.rotation();

    Rigidbody2D* rigidbody = gameObject().GetComponentInParent<Rigidbody2D>();
    b2Body* body = rigidbody ? rigidbody->EnsureBody() : nullptr;
    // Also taken when a Rigidbody2D was found but gave no body. Clearing rigidbody then keeps the
    // rest of the method on the own-body path.
    if (!body) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(position.x, position.y);
        def.angle = angle * kDegToRad;
        m_OwnBody = system.CreateBody(def);
        body = m_OwnBody;
        rigidbody = nullptr;
    }

    // Where this collider's origin sits on the body.
    b2Transform place;
    place.SetIdentity();
    // Only a collider on a descendant of the body's object needs a placement; otherwise body and
    // object share an origin and the identity is right. With the body at (10, 5) turned 90 degrees
    // and the child at (10, 7), also at 90 degrees, the local point is (2, 0) and the angle 0.
    if (!m_OwnBody && &rigidbody->gameObject() != &gameObject()) {
        const b2Vec2 local = body->GetLocalPoint({position.x, position.y});
        place.Set(local, angle * kDegToRad - body->GetAngle());
    }
    const Vector2 scale = t.lossyScale();
    const b2Shape* shape = BuildShape(place, scale);
    if (!shape) {
        // DestroyFixture returns early when there is no fixture, so a body made above has to be
        // released here or it would stay in the world empty.
        if (m_OwnBody) {
            system.DestroyBody(m_OwnBody);
            m_OwnBody = nullptr;
        }
        return;
    }

    b2FixtureDef def;
    def.shape = shape;
    def.isSensor = m_IsTrigger;
    def.friction = m_Friction;
    def.restitution = m_Bounciness;
    def.density = 1.0f;
    def.filter = ToBox2D(m_Filter);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);  // read back by OfFixture
    m_Fixture = body->CreateFixture(&def);
    // Each build takes a new serial, so a rebuilt collider loses its earlier rank among hits of
    // equal z in Physics2D.
    m_Serial = system.NextSerial();
    if (m_OwnBody) {
        // The starting values PreStep compares with, so an object that stays put costs no
        // SetTransform.
        m_SyncedPosition = position;
        m_SyncedRotation = angle;
        m_SyncedScale = scale;
        m_SyncedPlace.Take(t, position, angle, scale);
        system.Register(*this);
    } else {
        m_Attached = rigidbody;
        rigidbody->Attach(*this);
    }
}

void Collider2D::DestroyFixture() {
    if (!m_Fixture) return;
    // Without a system the Box2D calls are skipped and only the pointers are cleared.
    PhysicsSystem* system = PhysicsSystem::CurrentOrNull();
    b2Fixture* fixture = std::exchange(m_Fixture, nullptr);
    m_SyncedPlace.Clear();
    if (m_OwnBody) {
        if (system) {
            system->Unregister(*this);
            // Destroying the body destroys its fixture too, so this path makes no separate
            // DestroyFixture call.
            system->DestroyBody(m_OwnBody);
        }
        m_OwnBody = nullptr;
    } else if (m_Attached) {
        Rigidbody2D* rigidbody = std::exchange(m_Attached, nullptr);
        if (system) fixture->GetBody()->DestroyFixture(fixture);
        rigidbody->Detach(*this);
    }
}

// Drops the pointers without calling Box2D, for a world whose bodies are no longer there to
// destroy. A later DestroyFixture finds no fixture and returns.
void Collider2D::ForgetWorld() {
    m_Fixture = nullptr;
    m_OwnBody = nullptr;
    m_Attached = nullptr;
    m_Slot = -1;
    m_SyncedPlace.Clear();
}

void Collider2D::PreStep() {
    const Transform& t = gameObject().transform;
    if (m_SyncedPlace.Matches(t)) return;  // nothing from the object up to its root moved
    const Vector3 position = t.position();
    const float angle = t.rotation();
    const Vector2 scale = t.lossyScale();
    if (!(scale == m_SyncedScale)) {
        // A new scale changes the shape itself (rare: an area resized by code).
        // The rebuilt collider moves to the end of the list and is seen again
        // this step, harmlessly; the one moved into its slot waits for the next.
        Rebuild();
        return;
    }
    // Taken before the comparison below because the version can change while the values end up the
    // same; the next step can then return at the first test.
    m_SyncedPlace.Take(t, position, angle, scale);
    if (position == m_SyncedPosition && angle == m_SyncedRotation) return;
    m_SyncedPosition = position;
    m_SyncedRotation = angle;
    m_OwnBody->SetTransform({position.x, position.y}, angle * kDegToRad);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return m_Fixture && m_Fixture->TestPoint({point.x, point.y});
}

}  // namespace vs
