/*
 * Derives x from absolute game time instead of adding up steps, so the frame rate causes no drift.
 */
#include "ui/camera/TillingScrollor.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace vs {

void TillingScrollor::Start() {
    m_OriginX = gameObject().transform.localPosition().x;
}

void TillingScrollor::Update() {
    if (m_TillSize <= 0.0f) return;
    double offset = std::fmod(Time::time() * static_cast<double>(m_MovingSpeed), static_cast<double>(m_TillSize));
    // fmod keeps the dividend's sign: with speed -1, size 20 and time 3, -3 becomes 17.
    if (offset < 0.0) offset += m_TillSize;
    Transform& t = gameObject().transform;
    t.SetLocalPosition({m_OriginX + static_cast<float>(offset), t.localPosition().y, t.localPosition().z});
}

}  // namespace vs
