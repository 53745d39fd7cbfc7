/*
 * Works out x afresh from the rest position and game time each frame, so no rounding error builds
 * up and a skipped frame does no harm.
 */
#include "ui/effects/Drift.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/effects/Ambience.h"

namespace vs {

void Drift::Awake() {
    m_Rest = gameObject().transform.localPosition().x;
}

float Drift::XAt(float rest, float left, float right, float speed, double seconds) {
    const double span = static_cast<double>(right) - left;
    if (span <= 0.0) return rest;
    // fmod keeps the sign of its dividend, hence the added span: rest 2, left 0, right 10, speed
    // -1 at 5 s gives -3, then 7.
    double along = std::fmod(static_cast<double>(rest) - left + seconds * speed, span);
    if (along < 0.0) along += span;
    return static_cast<float>(left + along);
}

void Drift::LateUpdate() {
    if (!Ambience::Enabled()) {
        // Puts the piece back once; m_Moved then stops further writes.
        OnDisable();
        return;
    }
    Transform& t = gameObject().transform;
    t.SetLocalPosition({XAt(m_Rest, m_Left, m_Right, m_Speed, Time::time()), t.localPosition().y, t.localPosition().z});
    m_Moved = true;
}

void Drift::OnDisable() {
    if (m_Moved) {
        Transform& t = gameObject().transform;
        t.SetLocalPosition({m_Rest, t.localPosition().y, t.localPosition().z});
    }
    m_Moved = false;
}

}  // namespace vs
