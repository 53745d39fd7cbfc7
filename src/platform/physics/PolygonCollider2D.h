#pragma once
// A convex polygon collider: the convex hull of `points` (3 to 8 of them, in
// the object's local units, relative to the offset). A concave outline is
// taken as its hull; more than 8 points or a degenerate outline is logged and
// leaves the collider out of the world.

#include <vector>

#include "platform/physics/Collider2D.h"

namespace vs {

class PolygonCollider2D : public Collider2D {
public:
    static constexpr int kMaxPoints = 8;

    [[nodiscard]] const std::vector<Vector2>& points() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points);

protected:
    const b2Shape* BuildShape(const b2Transform& place, Vector2 scale) override;

private:
    std::vector<Vector2> m_Points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace vs
