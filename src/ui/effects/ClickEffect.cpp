/*
 * Drives a single ring from the touch phases. A press stores its point; a lift near it calls
 * PlayAt, which moves the ring and sets m_Started. Later updates work out the progress from that
 * time and pass it to Show, which hides the ring and sets m_Started back to -1 at the end. A new
 * tap during a ripple restarts it at the new point.
 */
#include "ui/effects/ClickEffect.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/effects/Ambience.h"

namespace vs {

void ClickEffect::Awake() {
    Show(1.0f);
}

void ClickEffect::Update() {
    // This comes before the early return so that a started ripple plays out even if ambient motion
    // goes off or a second finger lands.
    if (m_Started >= 0.0) Show(static_cast<float>((Time::time() - m_Started) / kRippleSeconds));
    if (!Ambience::Enabled() || Input::touchCount() != 1) return;
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        m_Position = touch.position;
        m_Clicked = true;
    } else if (IsFinal(touch.phase)) {
        // Infinity is never within reach, so a lift without a press plays nothing.
        if ((touch.position - m_Position).Length() <= m_Threshold) PlayAt(touch.position);
        m_Clicked = false;
        m_Position = Infinity;
    }
}

void ClickEffect::OnDisable() {
    m_Clicked = false;
    m_Position = Infinity;
    Show(1.0f);
}

void ClickEffect::PlayAt(Vector2 screenPoint) {
    auto* rect = gameObject().GetComponent<RectTransform>();
    const RectTransform* layer = rect ? rect->parentRectTransform() : nullptr;
    if (!rect || !layer) return;
    // Anchored at the layer's pivot, the point in the layer's own units is the ring's place.
    rect->SetAnchorMin(layer->pivot());
    rect->SetAnchorMax(layer->pivot());
    rect->SetAnchoredPosition(
        layer->ScreenToLocal(screenPoint, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}));
    m_Started = Time::time();
    Show(0.0f);
}

void ClickEffect::Show(float f) {
    const float t = std::clamp(f, 0.0f, 1.0f);
    if (t >= 1.0f) m_Started = -1.0;
    // Half way, t = 0.5 gives scale 0.8 and, below, alpha 0.75.
    gameObject().transform.SetLocalScale(Vector3::One() * (kStartScale + (kEndScale - kStartScale) * t));
    if (auto* ring = GetComponent<Graphic>()) ring->color.a = t >= 1.0f ? 0.0f : 1.0f - t * t;
}

}  // namespace vs
