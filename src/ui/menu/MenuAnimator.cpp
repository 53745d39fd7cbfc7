#include "ui/menu/MenuAnimator.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace vs {

void MenuAnimator::Awake() {
    m_RestScale = transform().localScale();
}

float MenuAnimator::Ease(float t) {
    // Ease-out with a small overshoot ("back" curve), so the panel pops open.
    constexpr float kOvershoot = 1.70158f;
    const float u = std::clamp(t, 0.0f, 1.0f) - 1.0f;
    return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
}

void MenuAnimator::SetTrigger(std::string_view trigger) {
    if (trigger != kShowTrigger) {
        return;
    }
    m_Elapsed = 0.0f;
    m_Playing = m_Duration > 0.0f;
    Apply(m_Playing ? 0.0f : 1.0f);
}

void MenuAnimator::Update() {
    if (!m_Playing) {
        return;
    }
    m_Elapsed += Time::deltaTime();
    const float t = m_Elapsed / m_Duration;
    if (t >= 1.0f) {
        m_Playing = false;
        Apply(1.0f);
        return;
    }
    Apply(Ease(t));
}

void MenuAnimator::OnDisable() {
    // A menu closed mid-ease opens from the start next time, never half-sized.
    m_Playing = false;
    Apply(1.0f);
}

void MenuAnimator::Apply(float fraction) {
    const float factor = m_StartScale + (1.0f - m_StartScale) * fraction;
    transform().SetLocalScale(Vector3{m_RestScale.x * factor, m_RestScale.y * factor, m_RestScale.z});
}

}  // namespace vs
