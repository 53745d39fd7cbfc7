#include "ui/effects/Pulse.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/effects/Ambience.h"

namespace vs {

void Pulse::Awake() {
    m_Rest = gameObject().transform.localScale;
}

void Pulse::LateUpdate() {
    const GameObject* gate = m_WhileShown.Get();
    const bool active = Ambience::Enabled() && m_Period > 0.0f && (!m_WhileShown || (gate && gate->activeSelf()));
    Vector3& scale = gameObject().transform.localScale;
    if (!active) {
        if (m_Moved) scale = m_Rest;
        m_Moved = false;
        return;
    }
    const double phase = std::fmod(Time::time() / m_Period, 1.0);
    const auto factor = static_cast<float>(1.0 + m_Amplitude * std::sin(phase * 2.0 * std::numbers::pi));
    scale = m_Rest * factor;
    m_Moved = true;
}

void Pulse::OnDisable() {
    if (m_Moved) gameObject().transform.localScale = m_Rest;
    m_Moved = false;
}

}  // namespace vs
