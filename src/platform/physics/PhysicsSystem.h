#pragma once
// The physics world of the engine (Box2D). One exists per engine; it hooks
// itself into the engine's fixed step. Each fixed step:
//   1. bodies and static colliders whose objects were moved by code follow them;
//   2. the world steps by the fixed delta;
//   3. objects of moving bodies are put where their bodies went;
//   4. trigger and collision callbacks run for the contacts that began or
//      ended (in the order Box2D reported them), after the step and never
//      inside it, and never on an object that is destroyed or being destroyed.
// Contacts that end outside a step (a collider switched off by code) are
// reported after the next step.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/math/Vector.h"

class b2World;
class b2Body;
struct b2BodyDef;

namespace vs {

class Behaviour;
class Collider2D;
class Rigidbody2D;

class PhysicsSystem final : public EngineSystem {
public:
    static constexpr Vector2 kDefaultGravity{0.0f, -9.81f};

    /// Makes the world and adds itself to `engine` (which must outlive it).
    explicit PhysicsSystem(Engine& engine, Vector2 gravity = kDefaultGravity);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The live physics system; asserts that there is one.
    [[nodiscard]] static PhysicsSystem& Current();
    [[nodiscard]] static PhysicsSystem* CurrentOrNull();

    [[nodiscard]] Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    void OnFixedStep(float dt) override;

    /// Bodies and own-body colliders in the world (for measurements and tests).
    [[nodiscard]] std::size_t bodyCount() const;

    // Used by the physics components.
    [[nodiscard]] b2World& world() { return *m_World; }
    b2Body* CreateBody(const b2BodyDef& def);
    void DestroyBody(b2Body* body);
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void Register(Collider2D& ownBodyCollider);
    void Unregister(Collider2D& ownBodyCollider);
    [[nodiscard]] std::uint64_t NextSerial() { return ++m_NextSerial; }

private:
    class ContactRecorder;
    struct ContactEvent {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool begin = true;
        bool trigger = false;
        Vector2 point{};
        Vector2 normal{};  // from a towards b
        Vector2 velocityA{};
        Vector2 velocityB{};
    };

    // The body lists keep each member's index in its m_Slot.
    template <typename T>
    static void Enlist(std::vector<T*>& list, T& item);
    template <typename T>
    static void Delist(std::vector<T*>& list, T& item);
    /// Moves each static collider's body to its object if the object moved.
    void FollowStaticColliders();
    void Dispatch();
    void Deliver(const ContactEvent& event, bool fromA);

    Engine& m_Engine;
    std::unique_ptr<b2World> m_World;
    std::unique_ptr<ContactRecorder> m_Recorder;
    std::vector<Rigidbody2D*> m_Bodies;
    std::vector<Collider2D*> m_OwnBodies;
    std::vector<ContactEvent> m_Events;
    std::vector<Behaviour*> m_Receivers;  // scratch list for one delivery
    std::uint64_t m_NextSerial = 0;
    // Static colliders are looked at only when a place they follow may have
    // changed (Transform::FollowedPlaceChanges), the list changed, or one of
    // them could not keep its place (a NaN in it) at the last look.
    bool m_StaticSettled = false;
    std::uint64_t m_StaticLookedAt = 0;
};

}  // namespace vs
