#pragma once
// What a body or collider remembers of the place it last took from its object:
// the object's place version (Transform::placeVersion). While the version is
// the same, nothing from the object up to its root has changed, so its scene
// position, rotation and scale are what they were, and working them out again
// (a walk up the hierarchy with sines and cosines) can be skipped.
//
// A place with a NaN in it is never remembered: a NaN differs even from
// itself, so such an object is worked out again on every step, as it would be
// if its values were compared.

#include <cmath>
#include <cstdint>

#include "platform/engine/GameObject.h"

namespace vs {

class FollowedPlace {
public:
    /// Whether `transform`'s place is the one taken last (false before any Take).
    [[nodiscard]] bool Matches(const Transform& transform) const { return m_Version == transform.placeVersion(); }

    /// Remembers `transform`'s place now, whose scene values are `position`,
    /// `rotation` and `scale` (unless one of them is NaN).
    void Take(const Transform& transform, Vector3 position, float rotation, Vector2 scale = {1.0f, 1.0f}) {
        const bool finite = !std::isnan(position.x) && !std::isnan(position.y) && !std::isnan(position.z) &&
                            !std::isnan(rotation) && !std::isnan(scale.x) && !std::isnan(scale.y);
        m_Version = finite ? transform.placeVersion() : kNone;
    }

    /// Forgets the place: the next Matches is false.
    void Clear() { m_Version = kNone; }

private:
    /// Place versions start at 1, so no transform ever matches this.
    static constexpr std::uint64_t kNone = 0;
    std::uint64_t m_Version = kNone;
};

}  // namespace vs
