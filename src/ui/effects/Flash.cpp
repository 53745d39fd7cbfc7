/*
 * Blends the picture between its own colour and m_Color by the time since Play. m_Start doubles as
 * the state: negative means no flash is running.
 */
#include "ui/effects/Flash.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "ui/effects/Ambience.h"

namespace vs {

void Flash::Play() {
    if (!Ambience::Enabled() || !isActiveAndEnabled()) return;
    const Graphic* picture = GetComponent<Graphic>();
    if (!picture) return;
    // Read only when no flash is running; a replay during the fade would otherwise keep the
    // half-lit tint as the picture's own colour.
    if (m_Start < 0.0) m_Rest = picture->color;
    m_Start = Time::time();
    Tint(1.0f);
}

void Flash::Update() {
    if (m_Start < 0.0) return;
    // With 0.45 s, 0.09 s after the start gives f = 0.2 and a tint of 0.8. A duration of zero or
    // less ends at the next update.
    const float f = m_Seconds > 0.0f ? static_cast<float>((Time::time() - m_Start) / m_Seconds) : 1.0f;
    if (f >= 1.0f) {
        Tint(0.0f);
        m_Start = -1.0;
        return;
    }
    Tint(1.0f - f);
}

void Flash::OnDisable() {
    if (m_Start < 0.0) return;
    Tint(0.0f);
    m_Start = -1.0;
}

void Flash::Tint(float amount) {
    Graphic* picture = GetComponent<Graphic>();
    if (!picture) return;
    const float a = std::clamp(amount, 0.0f, 1.0f);
    picture->color = Color{m_Rest.r + (m_Color.r - m_Rest.r) * a, m_Rest.g + (m_Color.g - m_Rest.g) * a,
                           m_Rest.b + (m_Color.b - m_Rest.b) * a, m_Rest.a + (m_Color.a - m_Rest.a) * a};
}

}  // namespace vs
