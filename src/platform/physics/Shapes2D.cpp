// The shapes of the three collider kinds, made in body coordinates. Each is
// built into a scratch shape that the world copies when it makes the fixture.

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"

namespace vs {
namespace {

// Box and polygon colliders share this one shape, so a pointer returned by BuildShape holds good
// only until the next build of either kind.
b2PolygonShape& ScratchPolygon() {
    static b2PolygonShape shape;
    return shape;
}

b2CircleShape& ScratchCircle() {
    static b2CircleShape shape;
    return shape;
}

// Offset and point are added first, then scaled, then turned and moved by `place`. With offset 1,
// local 0.5 and scale 2, x is 3 before the turn.
b2Vec2 Place(const b2Transform& place, Vector2 scale, Vector2 offset, Vector2 local) {
    return b2Mul(place, b2Vec2((offset.x + local.x) * scale.x, (offset.y + local.y) * scale.y));
}

// Box2D needs a polygon with some area (it cannot hull a sliver); anything
// under a hundredth of a unit squared (a pixel) is left out of the world.
bool SetPolygon(b2PolygonShape& shape, const b2Vec2* points, int count) {
    float area = 0.0f;
    for (int i = 0; i < count; ++i) {
        const b2Vec2& a = points[i];
        const b2Vec2& b = points[(i + 1) % count];
        // The sum is twice the signed area, 2 for a unit square. Its sign follows the winding,
        // which a mirroring scale flips, hence the abs below.
        area += a.x * b.y - b.x * a.y;
    }
    if (std::abs(area) * 0.5f < 1e-4f) return false;
    shape.Set(points, count);
    return true;
}

}  // namespace

void BoxCollider2D::SetSize(Vector2 size) {
    m_Size = size;
    // The fixture holds its own copy of the shape, so a new size counts only after a rebuild.
    Rebuild();
}

const b2Shape* BoxCollider2D::BuildShape(const b2Transform& place, Vector2 scale) {
    const float hx = m_Size.x * 0.5f;
    const float hy = m_Size.y * 0.5f;
    const b2Vec2 corners[4] = {Place(place, scale, offset(), {-hx, -hy}), Place(place, scale, offset(), {hx, -hy}),
                               Place(place, scale, offset(), {hx, hy}), Place(place, scale, offset(), {-hx, hy})};
    b2PolygonShape& shape = ScratchPolygon();
    // The sign test is needed besides the area: a size of -1 x -1 would still span an area of 1.
    if (m_Size.x <= 0.0f || m_Size.y <= 0.0f || !SetPolygon(shape, corners, 4)) {
        log::Warning("PHYSICS", "box collider on '{}' has no area ({} x {}); left out of the world", name(),
                     m_Size.x, m_Size.y);
        return nullptr;
    }
    return &shape;
}

void CircleCollider2D::SetRadius(float radius) {
    m_Radius = radius;
    Rebuild();
}

const b2Shape* CircleCollider2D::BuildShape(const b2Transform& place, Vector2 scale) {
    // A circle cannot become an ellipse, so the larger axis decides: radius 0.5 at scale (2, -3)
    // gives 1.5.
    const float radius = m_Radius * std::max(std::abs(scale.x), std::abs(scale.y));
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 0.0f)) {
        log::Warning("PHYSICS", "circle collider on '{}' has radius {}; left out of the world", name(), m_Radius);
        return nullptr;
    }
    b2CircleShape& shape = ScratchCircle();
    shape.m_radius = radius;
    shape.m_p = Place(place, scale, offset(), {});
    return &shape;
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    m_Points = std::move(points);
    Rebuild();
}

const b2Shape* PolygonCollider2D::BuildShape(const b2Transform& place, Vector2 scale) {
    const int count = static_cast<int>(m_Points.size());
    // Must come before the copy below, as `placed` has room for kMaxPoints only.
    if (count < 3 || count > kMaxPoints) {
        log::Warning("PHYSICS", "polygon collider on '{}' has {} points (3 to {} allowed); left out of the world",
                     name(), count, kMaxPoints);
        return nullptr;
    }
    b2Vec2 placed[kMaxPoints];
    for (int i = 0; i < count; ++i) placed[i] = Place(place, scale, offset(), m_Points[static_cast<std::size_t>(i)]);
    b2PolygonShape& shape = ScratchPolygon();
    // The test sees the points after scaling, so a good outline flattened by a zero scale is
    // refused as well.
    if (!SetPolygon(shape, placed, count)) {
        log::Warning("PHYSICS", "polygon collider on '{}' is degenerate; left out of the world", name());
        return nullptr;
    }
    return &shape;
}

}  // namespace vs
