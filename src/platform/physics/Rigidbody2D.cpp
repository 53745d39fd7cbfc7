/*
 * Keeps a Box2D body in step with the scene object that owns it. PreStep carries moves made by
 * code into the body and turns a pending MovePosition into a velocity, the physics system then
 * steps the world, and PostStep writes the result back to the transform. The synced members
 * remember what both sides last agreed on, which is how a move made by code is told from one made
 * by the world. Settings are also held in members, so EnsureBody can give them to a new body, and
 * DestroyBody saves the velocities for the next one. Box2D takes radians, the interface here
 * degrees.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cassert>
#include <numbers>

#include <box2d/box2d.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace vs {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        // Dynamic leaves the switch, so a value outside the enum also ends as a dynamic body.
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

}  // namespace

// The velocities come from the getters because the live values sit in the source's Box2D body
// while it has one. Slot, collider list and pending move keep their defaults: they belong to the
// source alone.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Behaviour(other),
      m_Type(other.m_Type),
      m_Velocity(other.velocity()),
      m_AngularVelocity(other.angularVelocity()),
      m_GravityScale(other.m_GravityScale),
      m_Mass(other.m_Mass),
      m_FreezeRotation(other.m_FreezeRotation) {}

Rigidbody2D::~Rigidbody2D() { DestroyBody(); }

void Rigidbody2D::OnEnable() {
    EnsureBody();
    // Colliders that woke before this body, or made do with a static body of
    // their own, join it now.
    for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>()) {
        // The nearest-body test leaves a collider below a nested Rigidbody2D to that one.
        if (!c->m_Attached && c->isActiveAndEnabled() && c->gameObject().GetComponentInParent<Rigidbody2D>() == this) {
            c->Rebuild();
        }
    }
}

void Rigidbody2D::OnDisable() {
    // A copy, because DestroyBody empties m_Colliders.
    std::vector<Collider2D*> colliders = m_Colliders;
    DestroyBody();
    // Colliders that stay in the world carry on as static ones.
    for (Collider2D* c : colliders) {
        if (c->isActiveAndEnabled()) c->CreateFixture();
    }
}

void Rigidbody2D::OnDestroy() { DestroyBody(); }

// Returns the present body or makes one; gives nullptr while the component is being destroyed or
// is not active and enabled.
b2Body* Rigidbody2D::EnsureBody() {
    if (m_Body) return m_Body;
    if (IsDestroying() || !isActiveAndEnabled()) return nullptr;
    PhysicsSystem& system = PhysicsSystem::Current();
    const Transform& t = gameObject().transform;
    const Vector3 position = t.position();
    b2BodyDef def;
    def.type = ToBox2D(m_Type);
    def.position.Set(position.x, position.y);
    def.angle = t.rotation() * kDegToRad;
    def.linearVelocity.Set(m_Velocity.x, m_Velocity.y);
    def.angularVelocity = m_AngularVelocity * kDegToRad;
    def.gravityScale = m_GravityScale;
    def.fixedRotation = m_FreezeRotation;
    m_Body = system.CreateBody(def);
    // The synced values start at the object's own place, so the first PreStep sees no move and
    // does not teleport the new body.
    m_SyncedPosition = position;
    m_SyncedRotation = t.rotation();
    m_SyncedPlace.Take(t, m_SyncedPosition, m_SyncedRotation);
    m_Halted = false;
    // Registered only once m_Body is set: PreStep and PostStep use it without a null test.
    system.Register(*this);
    return m_Body;
}

// The loop needs each DestroyFixture to take its collider out of m_Colliders, as Detach does. A
// repeated call finds no body and returns early.
void Rigidbody2D::DestroyBody() {
    // Colliders go first, so that each contact ends while both sides are alive.
    while (!m_Colliders.empty()) m_Colliders.back()->DestroyFixture();
    if (!m_Body) return;
    // Saved while m_Body is still set, since the getters read the body; a body made later starts
    // with these.
    m_Velocity = velocity();
    m_AngularVelocity = angularVelocity();
    if (PhysicsSystem* system = PhysicsSystem::CurrentOrNull()) {
        system->Unregister(*this);
        system->DestroyBody(m_Body);
    }
    m_Body = nullptr;
    m_SyncedPlace.Clear();
}

// Called while the physics system shuts down, just before the world frees its bodies. Colliders
// are cleared by hand, since Detach would erase from the list being walked, and m_Slot is reset
// here because Unregister is not called.
void Rigidbody2D::ForgetWorld() {
    for (Collider2D* c : m_Colliders) {
        c->m_Fixture = nullptr;
        c->m_Attached = nullptr;
    }
    m_Colliders.clear();
    m_Body = nullptr;
    m_Slot = -1;
    m_SyncedPlace.Clear();
}

void Rigidbody2D::Attach(Collider2D& collider) {
    m_Colliders.push_back(&collider);
    ApplyMass();
}

void Rigidbody2D::Detach(Collider2D& collider) {
    std::erase(m_Colliders, &collider);
    ApplyMass();
}

// Box2D works out mass from the fixtures' areas and densities; this scales the result to m_Mass.
// If the fixtures give mass 4 and inertia 2 and m_Mass is 1, the factor is 0.25 and the inertia
// becomes 0.5. The reset comes first so that the scaling starts from the fixtures and not from an
// earlier override.
void Rigidbody2D::ApplyMass() {
    if (!m_Body || m_Body->GetType() != b2_dynamicBody) return;
    m_Body->ResetMassData();
    b2MassData data;
    m_Body->GetMassData(&data);
    if (data.mass > 0.0f) data.I *= m_Mass / data.mass;
    data.mass = m_Mass;
    m_Body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    m_Type = type;
    if (m_Body) {
        m_Body->SetType(ToBox2D(type));
        // SetType recomputes the mass from the fixtures, so m_Mass has to be put back.
        ApplyMass();
    }
}

void Rigidbody2D::SetKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

Vector2 Rigidbody2D::velocity() const {
    if (!m_Body) return m_Velocity;
    const b2Vec2 v = m_Body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    m_Velocity = velocity;
    if (m_Body) {
        m_Body->SetLinearVelocity({velocity.x, velocity.y});
        if (velocity.x != 0.0f || velocity.y != 0.0f) m_Body->SetAwake(true);
    }
}

float Rigidbody2D::angularVelocity() const {
    return m_Body ? m_Body->GetAngularVelocity() * kRadToDeg : m_AngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    m_AngularVelocity = degreesPerSecond;
    if (m_Body) {
        m_Body->SetAngularVelocity(degreesPerSecond * kDegToRad);
        if (degreesPerSecond != 0.0f) m_Body->SetAwake(true);
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_GravityScale = scale;
    if (m_Body) {
        m_Body->SetGravityScale(scale);
        // A sleeping body would not feel the new scale until something else woke it.
        m_Body->SetAwake(true);
    }
}

void Rigidbody2D::SetMass(float mass) {
    // The floor keeps the mass above zero; Box2D would take a mass of 0 as 1.
    m_Mass = std::max(mass, 0.0001f);
    ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    m_FreezeRotation = freeze;
    if (m_Body) m_Body->SetFixedRotation(freeze);
}

Vector2 Rigidbody2D::position() const {
    if (!m_Body) return gameObject().transform.position().xy();
    const b2Vec2 p = m_Body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return m_Body ? m_Body->GetAngle() * kRadToDeg : gameObject().transform.rotation();
}

// Only notes the target. The next PreStep with a positive dt uses it, and a second call before
// then replaces the first.
void Rigidbody2D::MovePosition(Vector2 target) {
    m_HasMoveTarget = true;
    m_MoveTarget = target;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Unlike the settings, a force given while there is no body is dropped.
    if (!m_Body) return;
    if (mode == ForceMode2D::Impulse) {
        m_Body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        m_Body->ApplyForceToCenter({force.x, force.y}, true);
    }
}

void Rigidbody2D::PreStep(float dt) {
    if (m_Halted) return;
    if (IsDestroying()) {
        // Out of the simulation at once: its contacts end (unreported) and it
        // meets nothing more before it goes at the end of the frame.
        m_Body->SetEnabled(false);
        m_Halted = true;
        return;
    }
    const Transform& t = gameObject().transform;
    if (!m_SyncedPlace.Matches(t)) {  // else nothing from the object up to its root moved
        const Vector3 position = t.position();
        const float angle = t.rotation();
        // A z change alone also gets in here: it refreshes m_SyncedPosition.z, which PostStep
        // writes back to the object.
        if (!(position == m_SyncedPosition) || angle != m_SyncedRotation) {
            m_Body->SetTransform({position.x, position.y}, angle * kDegToRad);
            m_Body->SetAwake(true);
            m_SyncedPosition = position;
            m_SyncedRotation = angle;
        }
        m_SyncedPlace.Take(t, position, angle);
    }
    // With a dt of 0 the target stays pending, which also avoids dividing by zero. Going from x 1
    // to 1.5 in a step of 0.02 needs 0.5 / 0.02 = 25 units per second. The start is read after the
    // teleport above, so both can happen in one step.
    if (m_HasMoveTarget && dt > 0.0f) {
        m_HasMoveTarget = false;
        const b2Vec2 from = m_Body->GetPosition();
        m_VelocityBeforeMove = velocity();
        m_RestoreVelocity = true;
        m_Body->SetLinearVelocity({(m_MoveTarget.x - from.x) / dt, (m_MoveTarget.y - from.y) / dt});
        m_Body->SetAwake(true);
    }
}

void Rigidbody2D::PostStep() {
    if (m_Halted || m_Body->GetType() == b2_staticBody || !m_Body->IsAwake()) return;
    Transform& t = gameObject().transform;
    const b2Vec2 p = m_Body->GetPosition();
    // The body has no z, so the object keeps its last synced one.
    t.SetPosition({p.x, p.y, m_SyncedPosition.z});
    if (!m_FreezeRotation) {
        const Transform* parent = t.parent();
        // The body's angle is in world terms: at 90 degrees under a parent turned by 30, the local
        // rotation is 60.
        t.SetLocalRotation(m_Body->GetAngle() * kRadToDeg - (parent ? parent->rotation() : 0.0f));
    }
    // What the object reads back now: a later difference means code moved it.
    m_SyncedPosition = t.position();
    m_SyncedRotation = t.rotation();
    m_SyncedPlace.Take(t, m_SyncedPosition, m_SyncedRotation);
    if (m_RestoreVelocity) {
        // A MovePosition ends on its target, not beyond it.
        m_RestoreVelocity = false;
        m_Body->SetLinearVelocity({m_VelocityBeforeMove.x, m_VelocityBeforeMove.y});
    }
}

}  // namespace vs
