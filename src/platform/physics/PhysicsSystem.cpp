#include "platform/physics/PhysicsSystem.h"

#include <cassert>

#include <box2d/box2d.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/Box2DStepTimer.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vs {
namespace {

PhysicsSystem* g_Current = nullptr;

// Solver iterations per step: Box2D's recommended values.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Room for the contacts that begin or end in one step before the list grows.
constexpr std::size_t kReservedEvents = 256;

// Gone for callbacks: destroyed, or on an object being destroyed.
bool IsGone(const Collider2D* c) { return !c || c->IsDestroying() || c->gameObject().IsDestroying(); }

}  // namespace

// Writes down contacts as Box2D reports them; nothing else may happen inside
// the step, so the callbacks wait for Dispatch.
class PhysicsSystem::ContactRecorder final : public b2ContactListener {
public:
    explicit ContactRecorder(std::vector<ContactEvent>& events) : m_Events(events) {}

    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

private:
    void Record(b2Contact* contact, bool begin) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* a = Collider2D::OfFixture(fa);
        Collider2D* b = Collider2D::OfFixture(fb);
        if (!a || !b) return;
        ContactEvent event;
        event.a.Reset(a);
        event.b.Reset(b);
        event.begin = begin;
        event.trigger = fa->IsSensor() || fb->IsSensor();
        if (begin && !event.trigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            event.normal = {manifold.normal.x, manifold.normal.y};
            if (contact->GetManifold()->pointCount > 0) {
                event.point = {manifold.points[0].x, manifold.points[0].y};
            }
            const b2Vec2 va = fa->GetBody()->GetLinearVelocity();
            const b2Vec2 vb = fb->GetBody()->GetLinearVelocity();
            event.velocityA = {va.x, va.y};
            event.velocityB = {vb.x, vb.y};
        }
        m_Events.push_back(std::move(event));
    }

    std::vector<ContactEvent>& m_Events;
};

PhysicsSystem::PhysicsSystem(Engine& engine, Vector2 gravity)
    : m_Engine(engine),
      m_World(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))),
      m_Recorder(std::make_unique<ContactRecorder>(m_Events)) {
    assert(!g_Current && "PhysicsSystem: only one physics system may exist at a time");
    g_Current = this;
    [[maybe_unused]] const bool silentTimer = Box2DStepTimerIsSilent();
    assert(silentTimer && "PhysicsSystem: the world step must read no clock (Box2DStepTimer.cpp was not linked)");
    m_World->SetContactListener(m_Recorder.get());
    m_Events.reserve(kReservedEvents);
    m_Receivers.reserve(16);
    m_Engine.AddSystem(this);
}

PhysicsSystem::~PhysicsSystem() {
    m_Engine.RemoveSystem(this);
    // Components that outlive the world forget their bodies; the world frees them.
    m_World->SetContactListener(nullptr);
    for (Rigidbody2D* body : m_Bodies) body->ForgetWorld();
    for (Collider2D* collider : m_OwnBodies) collider->ForgetWorld();
    m_Bodies.clear();
    m_OwnBodies.clear();
    m_World.reset();
    g_Current = nullptr;
}

PhysicsSystem& PhysicsSystem::Current() {
    assert(g_Current && "PhysicsSystem::Current: no physics system; make one for the engine first");
    return *g_Current;
}

PhysicsSystem* PhysicsSystem::CurrentOrNull() { return g_Current; }

Vector2 PhysicsSystem::gravity() const {
    const b2Vec2 g = m_World->GetGravity();
    return {g.x, g.y};
}

void PhysicsSystem::SetGravity(Vector2 gravity) { m_World->SetGravity({gravity.x, gravity.y}); }

std::size_t PhysicsSystem::bodyCount() const { return m_Bodies.size() + m_OwnBodies.size(); }

b2Body* PhysicsSystem::CreateBody(const b2BodyDef& def) {
    assert(!m_World->IsLocked() && "PhysicsSystem: bodies cannot be made inside the world's step");
    return m_World->CreateBody(&def);
}

void PhysicsSystem::DestroyBody(b2Body* body) {
    assert(!m_World->IsLocked() && "PhysicsSystem: bodies cannot be removed inside the world's step");
    m_World->DestroyBody(body);
}

template <typename T>
void PhysicsSystem::Enlist(std::vector<T*>& list, T& item) {
    assert(item.m_Slot < 0 && "PhysicsSystem: registered twice");
    item.m_Slot = static_cast<int>(list.size());
    list.push_back(&item);
}

template <typename T>
void PhysicsSystem::Delist(std::vector<T*>& list, T& item) {
    if (item.m_Slot < 0) return;
    // The last entry fills the gap: no search, and the order does not matter.
    const auto slot = static_cast<std::size_t>(item.m_Slot);
    list[slot] = list.back();
    list[slot]->m_Slot = static_cast<int>(slot);
    list.pop_back();
    item.m_Slot = -1;
}

void PhysicsSystem::Register(Rigidbody2D& body) { Enlist(m_Bodies, body); }
void PhysicsSystem::Unregister(Rigidbody2D& body) { Delist(m_Bodies, body); }

void PhysicsSystem::Register(Collider2D& collider) {
    Enlist(m_OwnBodies, collider);
    collider.gameObject().transform.MarkFollowed();
    m_StaticSettled = false;
}

void PhysicsSystem::Unregister(Collider2D& collider) {
    Delist(m_OwnBodies, collider);
    m_StaticSettled = false;  // the entry moved into its slot has not been looked at
}

void PhysicsSystem::FollowStaticColliders() {
    // Each collider read its object's place version when it last looked; a
    // change since then moves the count on. While it stands still, every
    // collider would find its place as it was, and not reading the versions
    // changes nothing (a version read before is older than the current epoch).
    const std::uint64_t changes = Transform::FollowedPlaceChanges();
    if (m_StaticSettled && changes == m_StaticLookedAt) return;
    m_StaticLookedAt = changes;  // taken first: a change during the look means another
    m_StaticSettled = true;      // a collider enlisted or delisted meanwhile clears it
    for (std::size_t i = 0; i < m_OwnBodies.size(); ++i) {
        Collider2D* collider = m_OwnBodies[i];
        const Transform& t = collider->gameObject().transform;
        // Most static colliders never move: the quick test settles them here.
        if (!collider->m_SyncedPlace.Matches(t)) collider->PreStep();
        // A place it could not keep (a NaN) is looked at again next step.
        if (i < m_OwnBodies.size() && !m_OwnBodies[i]->m_SyncedPlace.Matches(m_OwnBodies[i]->gameObject().transform)) {
            m_StaticSettled = false;
        }
    }
}

void PhysicsSystem::OnFixedStep(float dt) {
    // Indexed loops: a halted body stays in its slot, nothing is added or removed here.
    for (std::size_t i = 0; i < m_Bodies.size(); ++i) m_Bodies[i]->PreStep(dt);
    FollowStaticColliders();
    m_World->Step(dt, kVelocityIterations, kPositionIterations);
    for (std::size_t i = 0; i < m_Bodies.size(); ++i) m_Bodies[i]->PostStep();
    Dispatch();
}

void PhysicsSystem::Dispatch() {
    // A callback may switch colliders off, which ends contacts and appends
    // events: they are delivered in this same pass.
    for (std::size_t i = 0; i < m_Events.size(); ++i) {
        const ContactEvent event = m_Events[i];
        if (IsGone(event.a.Get()) || IsGone(event.b.Get())) continue;
        Deliver(event, true);
        if (IsGone(event.a.Get()) || IsGone(event.b.Get())) continue;
        Deliver(event, false);
    }
    m_Events.clear();
}

void PhysicsSystem::Deliver(const ContactEvent& event, bool fromA) {
    Collider2D& self = fromA ? *event.a.Get() : *event.b.Get();
    Collider2D& other = fromA ? *event.b.Get() : *event.a.Get();

    // Receivers: the collider's object, then its body's object when that is another one.
    m_Receivers.clear();
    auto collect = [this](const GameObject& object) {
        for (const auto& c : object.components()) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsDestroying()) m_Receivers.push_back(b);
        }
    };
    collect(self.gameObject());
    if (Rigidbody2D* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject()) {
        collect(body->gameObject());
    }

    Collision2D collision;
    if (!event.trigger) {
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.attachedRigidbody();
        collision.gameObject = &other.gameObject();
        collision.point = event.point;
        collision.normal = fromA ? event.normal : event.normal * -1.0f;
        const Vector2 mine = fromA ? event.velocityA : event.velocityB;
        const Vector2 theirs = fromA ? event.velocityB : event.velocityA;
        collision.relativeVelocity = theirs - mine;
    }

    for (std::size_t i = 0; i < m_Receivers.size(); ++i) {
        Behaviour* receiver = m_Receivers[i];
        // A callback may destroy either object: then nothing more is said to or about it.
        if (IsGone(&self) || IsGone(&other) || receiver->IsDestroying()) return;
        if (event.trigger) {
            if (event.begin) {
                receiver->OnTriggerEnter2D(other);
            } else {
                receiver->OnTriggerExit2D(other);
            }
        } else if (event.begin) {
            receiver->OnCollisionEnter2D(collision);
        }
    }
}

}  // namespace vs
