/*
 * Keeps a value within a range and places the fill and handle rects to match. Every change of the
 * value, from a setter, a new range or a pointer, ends in Set, which clamps, rounds, stores, moves
 * the rects and only then tells the listeners. A press first records where the handle was grabbed;
 * it and the drags after it turn the pointer's place on the track into a fraction of the range.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace vs {

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = std::max(min, max);
    // The stored value may lie outside the new limits; listeners hear of it if clamping moves it.
    Set(m_Value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    Set(m_Value, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
    // An empty range reads 0 instead of dividing by zero.
    return m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
    if (std::isnan(fraction)) return;
    SetValue(m_Min + (m_Max - m_Min) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) value = m_Min;  // outside data never poisons the value
    float clamped = std::clamp(value, m_Min, m_Max);
    // Rounding can step outside a fractional range, hence the second clamp: in 0.5 to 3.7, 3.6
    // rounds to 4 and comes back to 3.
    if (m_WholeNumbers) clamped = std::clamp(std::round(clamped), std::ceil(m_Min), std::floor(m_Max));
    const bool changed = clamped != m_Value;
    m_Value = clamped;
    // Runs even when the value is unchanged, since a new range alone moves the fraction.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(m_Value);
}

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int a = axis();
    auto setAxis = [a](Vector2& v, float value) { (a == 0 ? v.x : v.y) = value; };
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        if (reversed()) {
            // Reversed, the fill grows from the far end: at t = 0.25 it spans 0.75 to 1.
            setAxis(lo, 1.0f - t);
            setAxis(hi, 1.0f);
        } else {
            setAxis(lo, 0.0f);
            setAxis(hi, t);
        }
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = reversed() ? 1.0f - t : t;
        Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
        setAxis(lo, at);
        setAxis(hi, at);
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

RectTransform* Slider::track() const {
    if (RectTransform* handle = handleRect.Get()) {
        if (RectTransform* parent = handle->parentRectTransform()) return parent;
    }
    if (RectTransform* fill = fillRect.Get()) {
        if (RectTransform* parent = fill->parentRectTransform()) return parent;
    }
    return GetComponent<RectTransform>();
}

void Slider::UpdateFromPointer(const PointerEventData& data) {
    RectTransform* area = track();
    if (!area) return;
    const Rect r = area->rect();
    const Vector2 p = area->ScreenToLocal(data.position, data.screenSize) - m_GrabOffset;
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    // With the track's xMin at -100 and width 200, a local x of 50 gives 150 / 200 = 0.75, or 0.25
    // when reversed.
    float t = ((a == 0 ? p.x - r.xMin() : p.y - r.yMin())) / length;
    if (reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    m_GrabOffset = {};
    // Grabbing the handle keeps it under the finger instead of jumping its centre there.
    if (RectTransform* handle = handleRect.Get(); handle && track()) {
        const Vector2 onHandle = handle->ScreenToLocal(data.position, data.screenSize);
        if (handle->rect().Contains(onHandle)) {
            // Handle space to canvas to track space; ApplyVector leaves out the translation
            // because the offset is a difference of two points.
            const Affine2 toTrack = track()->LocalToCanvas().Inverse() * handle->LocalToCanvas();
            m_GrabOffset = toTrack.ApplyVector(onHandle - handle->rect().center());
        }
    }
    UpdateFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!IsInteractable()) return;
    UpdateFromPointer(data);
}

void Slider::RemapReferences(Remapper& remap) {
    Selectable::RemapReferences(remap);
    remap(fillRect);
    remap(handleRect);
}

}  // namespace vs
