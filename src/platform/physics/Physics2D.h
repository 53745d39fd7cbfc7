#pragma once
// Queries of the physics world of the current PhysicsSystem, in scene
// coordinates. A tap is a zero-length ray: OverlapPoint at the tapped point.
//
// Order of several hits: by the z of the collider's object (smaller z, nearer
// the camera, first), then by the order in which the colliders entered the
// world (earlier first). Trigger areas count; disabled colliders, colliders of
// inactive objects and of objects being destroyed do not.

#include <cstdint>
#include <vector>

#include "platform/math/Vector.h"

namespace vs {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  ///< nullptr: nothing was hit
    Vector2 point{};
    Vector2 normal{};
    float distance = 0.0f;
    [[nodiscard]] explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    /// Every collider whose category is in `mask`.
    static constexpr std::uint16_t kAllLayers = 0xFFFF;

    [[nodiscard]] static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    /// The first collider (in the order above) that contains `point`, or nullptr.
    [[nodiscard]] static Collider2D* OverlapPoint(Vector2 point, std::uint16_t mask = kAllLayers);
    /// Every collider that contains `point`, in the order above.
    [[nodiscard]] static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                                 std::uint16_t mask = kAllLayers);
    /// The nearest collider along the ray from `origin` in `direction` within
    /// `distance`; a zero distance is OverlapPoint at `origin`.
    [[nodiscard]] static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 0.0f,
                                              std::uint16_t mask = kAllLayers);
};

}  // namespace vs
