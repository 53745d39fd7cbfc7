#pragma once
// What a collision callback is told, and how colliders are filtered apart.

#include <cstdint>

#include "platform/math/Vector.h"

namespace vs {

class Collider2D;
class Rigidbody2D;
class GameObject;

/// Which colliders may touch. Two colliders touch when each one's category is in
/// the other's mask, unless they share a non-zero group: a positive group always
/// touches, a negative one never does (give every mover of one kind the same
/// negative group to keep them apart while they still meet trigger areas).
/// Filtering applies to trigger areas as well.
struct CollisionFilter2D {
    std::uint16_t category = 0x0001;
    std::uint16_t mask = 0xFFFF;
    std::int16_t group = 0;

    constexpr bool operator==(const CollisionFilter2D&) const = default;
};

/// A collision seen from one side. The pointers are valid during the callback only.
struct Collision2D {
    Collider2D* collider = nullptr;       ///< the other object's collider
    Collider2D* otherCollider = nullptr;  ///< this object's own collider
    Rigidbody2D* rigidbody = nullptr;     ///< the body the other collider belongs to, if any
    GameObject* gameObject = nullptr;     ///< the other object
    Vector2 point{};                      ///< a contact point in scene coordinates
    Vector2 normal{};                     ///< unit normal from this collider towards the other
    Vector2 relativeVelocity{};           ///< the other's velocity minus this one's
};

}  // namespace vs
