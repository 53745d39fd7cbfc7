/*
 * Flies one icon in two legs, each placed by the time elapsed since that leg began, with the
 * shared count remain as the gate between them. Init must run before Start, as it sets both end
 * points, the burst point and the speed. Arrival disables the component, and OnDisable then
 * destroys the object.
 */
#include "ui/effects/FlyingCoin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace vs {
namespace {

Vector2 Lerp(Vector2 a, Vector2 b, double t) {
    // Clamped so that a long frame can't carry the icon past its target.
    const auto f = static_cast<float>(std::clamp(t, 0.0, 1.0));
    return a + (b - a) * f;
}

float Distance(Vector2 a, Vector2 b) {
    return (b - a).Length();
}

}  // namespace

void FlyingCoin::Init(Vector2 source, Vector2 dest, float speed, float factor) {
    m_Source = source;
    m_Destination = dest;
    m_Speed = speed;
    Place(source);
    const float d = Distance(source, dest);
    const float angle = Random::Range(0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
    // This is (1, 1) turned by the angle, so its length is √2: a distance of 10 with factor 0.15
    // and r = 1 bursts out about 2.1 units.
    const Vector2 v{std::cos(angle) - std::sin(angle), std::sin(angle) + std::cos(angle)};
    const float r = Random::Range(0.1f, 1.0f);
    m_Middle = source + v * (d * r * factor);
}

void FlyingCoin::Start() {
    // Without a positive speed the loops in Fly would never arrive.
    if (m_Speed > 0.0f) StartRoutine(Fly());
}

void FlyingCoin::OnDisable() {
    // An icon that is switched off (it arrived, or its layer closed) leaves with its object.
    if (!gameObject().IsDestroying()) Destroy(gameObject());
}

Vector2 FlyingCoin::Position() const {
    if (const auto* rect = gameObject().GetComponent<RectTransform>()) {
        return rect->anchoredPosition() * (1.0f / kCanvasUnitsPerWorldUnit);
    }
    return {};
}

void FlyingCoin::Place(Vector2 position) {
    if (auto* rect = gameObject().GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(position * kCanvasUnitsPerWorldUnit);
    }
}

Routine FlyingCoin::Fly() {
    // Out to the burst point at half speed.
    double t0 = Time::time();
    // The lower bound avoids a division by zero when the burst point lies on the source.
    const float d1 = std::max(Distance(Position(), m_Middle), kArrival);
    while (Distance(Position(), m_Middle) > kArrival) {
        // At speed 15, a burst point 2 units away is reached after 2 / 7.5, about 0.27 s.
        Place(Lerp(m_Source, m_Middle, (Time::time() - t0) * m_Speed * 0.5 / d1));
        co_await NextFrame{};
    }
    --remain;
    while (remain > 0) co_await NextFrame{};
    // Then all together to the counter.
    t0 = Time::time();
    // The clock and distance start over here, so time spent waiting at the gate doesn't make the
    // icon jump ahead.
    const float d2 = std::max(Distance(Position(), m_Destination), kArrival);
    while (Distance(Position(), m_Destination) > kArrival) {
        Place(Lerp(m_Middle, m_Destination, (Time::time() - t0) * m_Speed / d2));
        co_await NextFrame{};
    }
    SetEnabled(false);
}

}  // namespace vs
