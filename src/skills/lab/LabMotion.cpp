/*
 * Drives an object's scale from two timers, one for a looping swell and one for a single pop.
 * SetBool and SetTrigger start or stop the timers; Update advances them, adds both contributions
 * into one factor and applies it to the scale that Awake read.
 */
#include "skills/lab/LabMotion.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace vs {
namespace {

constexpr float kBreathPeriod = 1.2f;
constexpr float kBreathDepth = 0.06f;
constexpr float kPopDuration = 0.35f;
constexpr float kPopSize = 0.3f;
constexpr float kTwoPi = 6.2831853f;

}  // namespace

void LabMotion::Awake() {
    m_RestScale = transform().localScale();
}

void LabMotion::SetBool(std::string_view name, bool value) {
    if (name != kPlay || value == m_Playing) return;
    m_Playing = value;
    m_PlayTime = 0.0f;
    // Update returns early from now on, so the rest scale is restored here. With a pop still
    // running, Update carries on and itself ends at factor 1.
    if (!m_Playing && m_PopTime < 0.0f) Apply(1.0f);
}

void LabMotion::SetTrigger(std::string_view name) {
    if (name != kBoost) return;
    ++m_Boosts;
    m_PopTime = 0.0f;
}

void LabMotion::Update() {
    if (!m_Playing && m_PopTime < 0.0f) return;
    const float dt = Time::deltaTime();
    float factor = 1.0f;
    if (m_Playing) {
        m_PlayTime += dt;
        // Starts at 1, peaks at 1.06 after 0.6 s and is back at 1 after 1.2 s, so starting causes
        // no jump.
        factor += kBreathDepth * 0.5f * (1.0f - std::cos(kTwoPi * m_PlayTime / kBreathPeriod));
    }
    if (m_PopTime >= 0.0f) {
        m_PopTime += dt;
        if (m_PopTime >= kPopDuration) {
            m_PopTime = -1.0f;
        } else {
            // Up at once, then back down along a cosine.
            factor += kPopSize * 0.5f * (1.0f + std::cos(3.1415927f * m_PopTime / kPopDuration));
        }
    }
    Apply(factor);
}

void LabMotion::OnDisable() {
    // Closed mid-motion: the object rests at its own size when it opens again.
    m_PopTime = -1.0f;
    m_PlayTime = 0.0f;
    Apply(1.0f);
}

void LabMotion::Apply(float factor) {
    transform().SetLocalScale(Vector3{m_RestScale.x * factor, m_RestScale.y * factor, m_RestScale.z});
}

}  // namespace vs
