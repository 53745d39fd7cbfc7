#pragma once
// The shape of an object for the physics world. A collider belongs to the
// Rigidbody2D on its object or the nearest ancestor that has one; without one
// it gets a static body of its own that follows its object. A trigger
// (`isTrigger`) reports OnTriggerEnter2D / OnTriggerExit2D instead of
// colliding; other colliders report OnCollisionEnter2D. Callbacks go to every
// behaviour of the collider's object (and of its body's object, when that is
// another one), after the world's step, never to a destroyed object.
//
// Shape, trigger and filter changes made through the setters after the
// collider woke rebuild it at once.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/math/Vector.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/FollowedPlace.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2Transform;

namespace vs {

class Rigidbody2D;
class PhysicsSystem;

class Collider2D : public Behaviour {
public:
    Collider2D() = default;
    /// A copy gets the settings, not the shape in the world.
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    [[nodiscard]] bool isTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool trigger);
    /// Offset of the shape from the object's origin, in the object's local units.
    [[nodiscard]] Vector2 offset() const { return m_Offset; }
    void SetOffset(Vector2 offset);
    [[nodiscard]] const CollisionFilter2D& filter() const { return m_Filter; }
    void SetFilter(const CollisionFilter2D& filter);
    /// Surface friction (0..1) and bounciness (0: none, 1: keeps all speed).
    [[nodiscard]] float friction() const { return m_Friction; }
    [[nodiscard]] float bounciness() const { return m_Bounciness; }
    void SetFriction(float friction);
    void SetBounciness(float bounciness);

    /// The body this collider belongs to (nullptr for one with its own static body).
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const { return m_Attached; }
    /// Whether the collider is in the world now.
    [[nodiscard]] bool simulated() const { return m_Fixture != nullptr; }
    /// Whether `point` (scene coordinates) lies inside the shape.
    [[nodiscard]] bool OverlapPoint(Vector2 point) const;
    /// Order in which colliders entered the world (a tie-breaker for queries).
    [[nodiscard]] std::uint64_t serial() const { return m_Serial; }
    /// The collider that made `fixture` (nullptr for a fixture of no collider).
    [[nodiscard]] static Collider2D* OfFixture(b2Fixture* fixture);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Makes the shape in body coordinates: `place` maps the collider's local
    /// space (already scaled) to the body; `scale` is the object's lossy scale.
    /// Returns nullptr for an empty or invalid shape (logged).
    virtual const b2Shape* BuildShape(const b2Transform& place, Vector2 scale) = 0;
    /// Rebuilds the shape after a change (subclasses call it from their setters).
    void Rebuild();

private:
    friend class Rigidbody2D;
    friend class PhysicsSystem;

    void CreateFixture();
    void DestroyFixture();
    void PreStep();  // own static body: follow the object
    void ForgetWorld();

    bool m_IsTrigger = false;
    Vector2 m_Offset{};
    CollisionFilter2D m_Filter;
    float m_Friction = 0.4f;
    float m_Bounciness = 0.0f;

    b2Fixture* m_Fixture = nullptr;
    b2Body* m_OwnBody = nullptr;       // the static body of a collider without a rigidbody
    Rigidbody2D* m_Attached = nullptr;
    int m_Slot = -1;                   // index in the physics system's own-body list
    std::uint64_t m_Serial = 0;
    Vector3 m_SyncedPosition{};
    float m_SyncedRotation = 0.0f;
    Vector2 m_SyncedScale{1.0f, 1.0f};
    FollowedPlace m_SyncedPlace;  // the object's place behind the synced values
};

}  // namespace vs
