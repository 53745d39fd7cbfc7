#pragma once
// One effect's share of an object's scale. Several effects may swell the same
// object at once (a pressed button that also pulses, a counter icon that pulses
// for a reward while cash arrives): each applies its factor on top of what the
// others set, and taking a share back returns the scale exactly to what it
// would be without it.

#include "platform/engine/GameObject.h"
#include "platform/math/Vector.h"

namespace vs {

class ScaleShare {
public:
    /// Makes this share of `transform`'s scale `factor` (1: none).
    void Set(Transform& transform, float factor) {
        Vector3 base = transform.localScale();
        if (m_Factor != 1.0f) {
            // Untouched by anyone else since: the exact scale before this share.
            base = transform.localScale() == m_Written ? m_Base : transform.localScale() * (1.0f / m_Factor);
        }
        m_Base = base;
        m_Factor = factor;
        transform.SetLocalScale(factor == 1.0f ? base : base * factor);
        m_Written = transform.localScale();
    }
    /// Takes the share back.
    void Clear(Transform& transform) {
        if (m_Factor != 1.0f) Set(transform, 1.0f);
    }
    /// The factor this share applies now.
    [[nodiscard]] float factor() const { return m_Factor; }

private:
    float m_Factor = 1.0f;
    Vector3 m_Base = Vector3::One();
    Vector3 m_Written = Vector3::One();
};

}  // namespace vs
