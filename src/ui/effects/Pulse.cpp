/*
 * Scales an object by a sine of game time in each late update, through a ScaleShare that is handed
 * back once the pulse may not run.
 */
#include "ui/effects/Pulse.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/effects/Ambience.h"

namespace vs {

void Pulse::LateUpdate() {
    const GameObject* gate = m_WhileShown.Get();
    const bool active = Ambience::Enabled() && m_Period > 0.0f && (!m_WhileShown || (gate && gate->activeSelf()));
    if (!active) {
        m_Share.Clear(gameObject().transform);
        return;
    }
    // With the default period of 1.2, time 1.5 gives phase 0.25, sine 1 and factor 1.05.
    const double phase = std::fmod(Time::time() / m_Period, 1.0);
    const auto factor = static_cast<float>(1.0 + m_Amplitude * std::sin(phase * 2.0 * std::numbers::pi));
    m_Share.Set(gameObject().transform, factor);
}

void Pulse::OnDisable() {
    m_Share.Clear(gameObject().transform);
}

}  // namespace vs
