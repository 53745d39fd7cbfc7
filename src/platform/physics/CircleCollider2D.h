#pragma once
// A circle collider: `radius` in the object's local units (scaled by the larger
// of the object's two scale factors), centred on the offset.

#include "platform/physics/Collider2D.h"

namespace vs {

class CircleCollider2D : public Collider2D {
public:
    [[nodiscard]] float radius() const { return m_Radius; }
    void SetRadius(float radius);

protected:
    const b2Shape* BuildShape(const b2Transform& place, Vector2 scale) override;

private:
    float m_Radius = 0.5f;
};

}  // namespace vs
