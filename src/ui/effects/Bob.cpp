/*
 * Sets the object's place as its rest place plus a sine of game time, using the anchored position
 * where there is a RectTransform and the local position otherwise. Awake must come first, since it
 * records the rest place. m_Moved marks a place that has to be put back, so an idle object is not
 * written to every frame.
 */
#include "ui/effects/Bob.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "ui/effects/Ambience.h"

namespace vs {

void Bob::Awake() {
    if (const auto* rect = gameObject().GetComponent<RectTransform>()) {
        m_Rest = rect->anchoredPosition();
    } else {
        m_Rest = gameObject().transform.localPosition().xy();
    }
}

void Bob::LateUpdate() {
    if (!Ambience::Enabled() || m_Period <= 0.0f) {
        OnDisable();  // back at rest
        return;
    }
    // With period 2, time 2.5 gives phase 0.25, where the sine is 1 and the offset is the full
    // m_Height.
    const double phase = std::fmod(Time::time() / m_Period, 1.0);
    const Vector2 place = m_Rest + Vector2{0.0f, static_cast<float>(m_Height * std::sin(phase * 2.0 * std::numbers::pi))};
    if (auto* rect = gameObject().GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(place);
    } else {
        Transform& t = gameObject().transform;
        t.SetLocalPosition({place.x, place.y, t.localPosition().z});
    }
    m_Moved = true;
}

void Bob::OnDisable() {
    if (!m_Moved) return;
    if (auto* rect = gameObject().GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(m_Rest);
    } else {
        Transform& t = gameObject().transform;
        t.SetLocalPosition({m_Rest.x, m_Rest.y, t.localPosition().z});
    }
    m_Moved = false;
}

}  // namespace vs
