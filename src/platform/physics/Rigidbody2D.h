#pragma once
// A body that the physics world moves. Dynamic bodies fall with gravity, are
// pushed by contacts and take a velocity; kinematic bodies move only by their
// velocity; static bodies do not move by themselves.
//
// Box2D makes no contact between two non-dynamic bodies, so a kinematic body
// never enters a static trigger area. A body that "moves kinematically"
// through trigger areas (the elevator car, the cargadores) is therefore a
// dynamic body with gravity scale 0 whose velocity is set every step.
//
// The body follows its object: moving the object by code moves the body at the
// next step (a teleport), and after each step the object of a moving body is
// put where the body went. Settings made before the body exists are kept and
// applied when it is made. The body exists while the component is enabled on
// an active object.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Vector.h"
#include "platform/physics/FollowedPlace.h"

class b2Body;

namespace vs {

class Collider2D;
class PhysicsSystem;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Behaviour {
public:
    Rigidbody2D() = default;
    /// A copy gets the settings and current velocity, not the body.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    [[nodiscard]] RigidbodyType2D bodyType() const { return m_Type; }
    void SetBodyType(RigidbodyType2D type);
    /// The kinematic switch: true makes the body kinematic, false dynamic.
    [[nodiscard]] bool isKinematic() const { return m_Type == RigidbodyType2D::Kinematic; }
    void SetKinematic(bool kinematic);

    /// Linear velocity in units per second.
    [[nodiscard]] Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Angular velocity in degrees per second (counter-clockwise positive).
    [[nodiscard]] float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    [[nodiscard]] float gravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale);
    /// Mass in kilograms (default 1), whatever the colliders' areas.
    [[nodiscard]] float mass() const { return m_Mass; }
    void SetMass(float mass);
    [[nodiscard]] bool freezeRotation() const { return m_FreezeRotation; }
    void SetFreezeRotation(bool freeze);

    /// The body's position and rotation (degrees) in scene coordinates; the
    /// object's while there is no body.
    [[nodiscard]] Vector2 position() const;
    [[nodiscard]] float rotation() const;
    /// Moves the body to `target` during the next step, sweeping through what
    /// lies between (contacts and triggers happen on the way).
    void MovePosition(Vector2 target);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    /// Whether the body exists in the world.
    [[nodiscard]] bool simulated() const { return m_Body != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;
    friend class Collider2D;

    b2Body* EnsureBody();
    void DestroyBody();
    void ApplyMass();
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    // Called by the physics system every step, around the world's step.
    void PreStep(float dt);
    void PostStep();
    void ForgetWorld();

    RigidbodyType2D m_Type = RigidbodyType2D::Dynamic;
    Vector2 m_Velocity{};
    float m_AngularVelocity = 0.0f;
    float m_GravityScale = 1.0f;
    float m_Mass = 1.0f;
    bool m_FreezeRotation = false;

    b2Body* m_Body = nullptr;
    std::vector<Collider2D*> m_Colliders;  // attached colliders (they detach before they go)
    int m_Slot = -1;                       // index in the physics system's body list
    Vector3 m_SyncedPosition{};            // the object's position after the last sync
    float m_SyncedRotation = 0.0f;
    FollowedPlace m_SyncedPlace;  // the object's place behind the synced values
    bool m_HasMoveTarget = false;
    Vector2 m_MoveTarget{};
    bool m_RestoreVelocity = false;
    Vector2 m_VelocityBeforeMove{};
    bool m_Halted = false;  // destroyed: taken out of the simulation until it goes
};

}  // namespace vs
