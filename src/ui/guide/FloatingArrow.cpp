/*
 * Bobs an object about a remembered origin: Start settles origin and reach, and Update writes the
 * position outright from both, so no error builds up.
 */
#include "ui/guide/FloatingArrow.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace vs {

void FloatingArrow::Start() {
    if (auto* rect = GetComponent<RectTransform>()) {
        // A Retarget made before Start has to survive it.
        if (!m_Retargeted) m_OriginPosition = {rect->anchoredPosition().x, rect->anchoredPosition().y, 0.0f};
        // A rectangle 80 high with the default strength of 0.1 moves 8 units each way.
        m_Strength = m_FloatingStrength * rect->rect().height;
    } else {
        if (!m_Retargeted) m_OriginPosition = transform().localPosition();
        m_Strength = m_FloatingStrength;
    }
}

void FloatingArrow::Update() {
    const float offset = std::sin(static_cast<float>(Time::time()) * m_SpeedFactor) * m_Strength;
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition({m_OriginPosition.x, m_OriginPosition.y + offset});
    } else {
        transform().SetLocalPosition({m_OriginPosition.x, m_OriginPosition.y + offset, m_OriginPosition.z});
    }
}

}  // namespace vs
