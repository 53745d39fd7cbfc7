/*
 * Answers point and ray queries against the current PhysicsSystem's Box2D world. Each query passes
 * Box2D a callback object that maps fixtures back to colliders and drops those Queryable rejects.
 * Point hits are gathered and sorted front to back, while a ray keeps just the nearest one.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace vs {
namespace {

// Null stands for a fixture that no collider made. Only the collider's category is tested, not its
// own mask or group: category 0x0004 passes mask 0x0006, category 0x0001 does not. Triggers are
// not left out.
bool Queryable(const Collider2D* c, std::uint16_t mask) {
    return c && !c->IsDestroying() && !c->gameObject().IsDestroying() && c->isActiveAndEnabled() &&
           (c->filter().category & mask) != 0;
}

// Smaller z first (nearer the camera), then the earlier collider.
bool HitsBefore(const Collider2D* a, const Collider2D* b) {
    // A collider at z -1 with serial 9 comes before one at z 0 with serial 2; the serial decides
    // only when the z values are exactly equal.
    const float za = a->gameObject().transform.position().z;
    const float zb = b->gameObject().transform.position().z;
    if (za != zb) return za < zb;
    return a->serial() < b->serial();
}

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(Vector2 point, std::uint16_t mask, std::vector<Collider2D*>& hits)
        : m_Point(point.x, point.y), m_Mask(mask), m_Hits(hits) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = Collider2D::OfFixture(fixture);
        // Box2D reports fixtures whose bounding boxes overlap the query box, so the exact shape
        // test is still needed. Returning true keeps the search going to collect further hits.
        if (Queryable(c, m_Mask) && fixture->TestPoint(m_Point)) m_Hits.push_back(c);
        return true;
    }

private:
    b2Vec2 m_Point;
    std::uint16_t m_Mask;
    std::vector<Collider2D*>& m_Hits;
};

class NearestRay final : public b2RayCastCallback {
public:
    explicit NearestRay(std::uint16_t mask) : m_Mask(mask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = Collider2D::OfFixture(fixture);
        if (!Queryable(c, m_Mask)) return -1.0f;  // ignore and go on
        // Box2D does not report hits in order of distance. Each accepted hit shortens the ray to
        // its fraction, so a later report is no farther away and may overwrite this one.
        m_Hit.collider = c;
        m_Hit.point = {point.x, point.y};
        m_Hit.normal = {normal.x, normal.y};
        m_Fraction = fraction;
        return fraction;  // only nearer hits from now on
    }

    RaycastHit2D m_Hit;
    float m_Fraction = 1.0f;

private:
    std::uint16_t m_Mask;
};

}  // namespace

Vector2 Physics2D::gravity() { return PhysicsSystem::Current().gravity(); }
void Physics2D::SetGravity(Vector2 gravity) { PhysicsSystem::Current().SetGravity(gravity); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, std::uint16_t mask) {
    std::vector<Collider2D*> hits;
    PointQuery query(point, mask, hits);
    // Gives the query box a small extent around the point; TestPoint then decides on the point
    // itself.
    constexpr float kEpsilon = 1e-4f;
    b2AABB box;
    box.lowerBound.Set(point.x - kEpsilon, point.y - kEpsilon);
    box.upperBound.Set(point.x + kEpsilon, point.y + kEpsilon);
    PhysicsSystem::Current().world().QueryAABB(&query, box);
    std::sort(hits.begin(), hits.end(), HitsBefore);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint16_t mask) {
    const auto hits = OverlapPointAll(point, mask);
    return hits.empty() ? nullptr : hits.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint16_t mask) {
    const float length = direction.Length();
    // With no length to cast along, this becomes a point query at the origin. Only the collider
    // and point are filled in; the other fields keep their defaults.
    if (distance <= 0.0f || length <= 0.0f) {
        RaycastHit2D hit;
        hit.collider = OverlapPoint(origin, mask);
        hit.point = origin;
        return hit;
    }
    const Vector2 unit = direction * (1.0f / length);
    const Vector2 end = origin + unit * distance;
    NearestRay ray(mask);
    PhysicsSystem::Current().world().RayCast(&ray, {origin.x, origin.y}, {end.x, end.y});
    RaycastHit2D hit = ray.m_Hit;
    // The fraction is relative to the whole ray. Direction (3, 4) with distance 10 has unit (0.6,
    // 0.8) and ends at origin + (6, 8), so a hit at fraction 0.25 is 2.5 away.
    if (hit.collider) hit.distance = ray.m_Fraction * distance;
    return hit;
}

}  // namespace vs
