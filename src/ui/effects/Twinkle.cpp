/*
 * Sets a glint's scale and alpha from one brightness value, worked out afresh from game time in
 * each late update and written only when it changes.
 */
#include "ui/effects/Twinkle.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/effects/Ambience.h"

namespace vs {

// m_Shown starts at -1, so this first call passes the equality test in Show and really writes the
// zero alpha.
void Twinkle::Awake() {
    Show(0.0f);
}

float Twinkle::BrightnessAt(double seconds) const {
    if (m_Period <= 0.0f || m_Flare <= 0.0f) return 0.0f;
    const Transform* base = transform().parent();
    const double height = base && m_PhasePerUnitHeight != 0.0f ? base->position().y * m_PhasePerUnitHeight : 0.0;
    double at = std::fmod(seconds / m_Period + m_Phase + height, 1.0);
    // fmod keeps the sign of its dividend: a parent below zero may give -0.25, which becomes 0.75.
    if (at < 0.0) at += 1.0;
    if (at >= m_Flare) return 0.0f;
    return static_cast<float>(std::sin(at / m_Flare * std::numbers::pi));
}

void Twinkle::LateUpdate() {
    Show(Ambience::Enabled() ? BrightnessAt(Time::time()) : 0.0f);
}

void Twinkle::Show(float brightness) {
    if (brightness == m_Shown) return;  // most frames of a cycle it stays unseen
    m_Shown = brightness;
    // Unseen, it keeps its last size: the faded colour hides it.
    if (brightness > 0.0f) gameObject().transform.SetLocalScale(Vector3::One() * (m_Size * brightness));
    if (auto* picture = GetComponent<SpriteRenderer>()) picture->color.a = brightness;
}

}  // namespace vs
