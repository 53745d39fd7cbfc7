/*
 * Scrolls a content rectangle behind a view by drag, wheel, inertia and spring-back. Movements are
 * worked out in the view's space, corrected by CalculateOffset where the ends limit them, and
 * turned into the content parent's space when applied. Drag and wheel events move the content at
 * once, while LateUpdate measures the drag's speed, lets the content glide or spring back after
 * release, and notifies listeners of changes. The velocity, the drag state and the previous
 * position are shared between these steps, and a drag must begin before its moves count.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace vs {

namespace {
// Differences up to this size count as rounding, neither as room to scroll nor as a gap at an end.
constexpr float kEpsilon = 0.001f;

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float MinOf(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float SizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

/// How far a drag past the end moves the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result approaches the view size but never reaches it. A pull of 300 in a view of 300
    // gives (1 - 1 / 1.55) * 300, about 106.
    const float pulled = (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0 ? -pulled : pulled;
}

/// A critically damped spring from `current` towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) by a polynomial, which stays between 0 and 1 for any positive step, so
    // a long frame cannot make the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {  // overshot
        output = target;
        velocity = 0.0f;
    }
    return output;
}

Rect ContentBoundsIn(const RectTransform& view, const RectTransform& c) {
    const Affine2 toView = view.LocalToCanvas().Inverse();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-lo.x, -lo.y};
    for (const Vector2& corner : c.GetWorldCorners()) {
        const Vector2 p = toView.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Content smaller than the view counts as view-sized, aligned by its pivot,
    // so that a short list rests at its pivot side instead of floating freely.
    const Rect v = view.rect();
    // The excess is spread by the pivot. For a view 300 high and content 100 high with pivot y 1,
    // the bounds grow 200 downwards and the top edge stays where it was.
    if (const float excess = v.width - bounds.width; excess > 0.0f) {
        bounds.x -= excess * c.pivot().x;
        bounds.width = v.width;
    }
    if (const float excess = v.height - bounds.height; excess > 0.0f) {
        bounds.y -= excess * c.pivot().y;
        bounds.height = v.height;
    }
    return bounds;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

const ScrollRect::Geometry& ScrollRect::Bounds() const {
    const RectTransform* view = viewRect();
    const RectTransform* c = content.Get();
    const std::uint64_t viewPlace = view ? view->transform().placeVersion() : 0;
    const std::uint64_t contentPlace = c ? c->transform().placeVersion() : 0;
    Geometry& g = m_Geometry;
    // The pointers are compared as well as the place versions, so assigning another content or
    // viewport also causes a fresh calculation.
    if (g.valid && g.viewTransform == view && g.contentTransform == c && g.viewPlace == viewPlace && g.contentPlace == contentPlace) {
        return g;
    }
    g = Geometry{true, view, c, viewPlace, contentPlace};
    if (!view) return g;
    g.viewBounds = view->rect();
    const RectTransform* parent = c ? c->parentRectTransform() : nullptr;
    const Affine2 parentToCanvas = parent ? parent->LocalToCanvas() : Affine2{};
    const Affine2 viewToCanvas = view->LocalToCanvas();
    g.viewToContentParent = parentToCanvas.Inverse() * viewToCanvas;
    g.contentParentToView = viewToCanvas.Inverse() * parentToCanvas;
    if (c) g.contentBounds = ContentBoundsIn(*view, *c);
    return g;
}

Vector2 ScrollRect::ViewToContentParent(Vector2 v) const {
    if (!viewRect()) return v;
    return Bounds().viewToContentParent.ApplyVector(v);
}

Vector2 ScrollRect::ContentParentToView(Vector2 v) const {
    if (!viewRect()) return v;
    return Bounds().contentParentToView.ApplyVector(v);
}

// 0 means the view sits at the content's left or bottom end, 1 at its right or top end. With
// content 1000 long from -350 and a view 300 long from 0, 700 is hidden and the result is 350 /
// 700 = 0.5.
float ScrollRect::NormalizedPosition(int axis) const {
    if (!content || !viewRect()) return 0.0f;
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    const float hidden = SizeOf(c, axis) - SizeOf(v, axis);
    if (hidden <= kEpsilon) return MinOf(v, axis) > MinOf(c, axis) + kEpsilon ? 1.0f : 0.0f;
    return (MinOf(v, axis) - MinOf(c, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(0, value.x);
    SetNormalizedPosition(1, value.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    RectTransform* c = content.Get();
    // NaN has to be turned away here because clamp would let it through into the content's
    // position.
    if (!c || !viewRect() || std::isnan(value)) return;
    value = std::clamp(value, 0.0f, 1.0f);
    const Rect cb = ContentBounds();
    const Rect vb = ViewBounds();
    const float hidden = SizeOf(cb, axis) - SizeOf(vb, axis);
    // Stops any glide on this axis, which would otherwise carry the content away from the position
    // just set.
    At(m_Velocity, axis) = 0.0f;
    if (hidden <= kEpsilon) return;  // nothing to scroll along this axis
    const float wantedMin = MinOf(vb, axis) - value * hidden;
    Vector2 move{};
    At(move, axis) = wantedMin - MinOf(cb, axis);
    c->SetAnchoredPosition(c->anchoredPosition() + ViewToContentParent(move));
}

// Returns the correction that, added to `delta`, brings the content's edge back to the view's.
// With a view from 0 to 300, content from -700 to 300 and a delta of -20 in y, the top would fall
// to 280, so the result is 20. The bounds are at least as large as the view, so a gap cannot open
// at both ends of an axis.
Vector2 ScrollRect::CalculateOffset(Vector2 delta, const Rect& contentBounds) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Rect& c = contentBounds;
    const Rect v = ViewBounds();
    if (horizontal) {
        const float minOffset = v.xMin() - (c.xMin() + delta.x);
        const float maxOffset = v.xMax() - (c.xMax() + delta.x);
        if (minOffset < -kEpsilon) offset.x = minOffset;
        else if (maxOffset > kEpsilon) offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = v.yMin() - (c.yMin() + delta.y);
        const float maxOffset = v.yMax() - (c.yMax() + delta.y);
        if (maxOffset > kEpsilon) offset.y = maxOffset;
        else if (minOffset < -kEpsilon) offset.y = minOffset;
    }
    return offset;
}

// The move is in the view's space, and an axis that is switched off is dropped before conversion.
// Callers must have checked that content is set. The result tells whether a move was applied, so
// that bounds read earlier can be refreshed.
bool ScrollRect::SetContentPosition(Vector2 viewMove) {
    if (!horizontal) viewMove.x = 0.0f;
    if (!vertical) viewMove.y = 0.0f;
    if (viewMove.x == 0.0f && viewMove.y == 0.0f) return false;
    content->SetAnchoredPosition(content->anchoredPosition() + ViewToContentParent(viewMove));
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = viewRect();
    if (!isActiveAndEnabled() || !content || !view) return;
    m_PointerStart = view->ScreenToLocal(data.position, data.screenSize);
    m_ContentStart = content->anchoredPosition();
    m_Velocity = {};
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = viewRect();
    if (!m_Dragging || !isActiveAndEnabled() || !content || !view) return;
    // Measured from the start of the drag rather than from the last event, so the elastic
    // resistance is worked out from the whole pull and does not build up from event to event.
    const Vector2 pointerDelta = view->ScreenToLocal(data.position, data.screenSize) - m_PointerStart;
    const Vector2 current = ContentParentToView(content->anchoredPosition() - m_ContentStart);
    Vector2 wanted = pointerDelta;
    if (!horizontal) wanted.x = current.x;
    if (!vertical) wanted.y = current.y;
    const Vector2 offset = CalculateOffset(wanted - current);
    wanted = wanted + offset;
    if (movementType == MovementType::Elastic) {
        const Rect v = ViewBounds();
        // The offset has already put the content back at its end; subtracting the damped pull,
        // which has the offset's sign, lets it pass the end by that smaller amount.
        if (offset.x != 0.0f) wanted.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0.0f) wanted.y -= RubberDelta(offset.y, v.height);
    }
    SetContentPosition(wanted - current);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    (void)data;
    // The velocity is kept, and LateUpdate carries the content on from it.
    m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) { Scroll(data.scrollDelta); }

void ScrollRect::Scroll(Vector2 delta) {
    if (!isActiveAndEnabled() || !content || !viewRect()) return;
    // Wheel up shows what lies above: the content moves down.
    delta.y = -delta.y;
    if (vertical && !horizontal) {
        // With a single scrolling axis, the stronger wheel direction drives it, so a sideways
        // wheel also moves a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 move = delta * scrollSensitivity;
    // The wheel never pulls past the ends: there is no finger to let go.
    if (movementType != MovementType::Unrestricted) move = move + CalculateOffset(move);
    m_Velocity = {};
    SetContentPosition(move);
}

// Lets LateUpdate skip its work while nothing has moved and no setting compared here has changed.
// Any new field that affects the resting position must be added to Rest and compared here.
bool ScrollRect::StillAtRest(const RectTransform& view, const RectTransform& c) const {
    const Rest& r = m_Rest;
    return r.valid && m_HasPrev && !m_Dragging && m_Velocity.x == 0.0f && m_Velocity.y == 0.0f &&
           r.movementType == movementType && r.horizontal == horizontal && r.vertical == vertical && r.view == &view &&
           r.content == &c && r.viewPlace == view.transform().placeVersion() &&
           r.contentPlace == c.transform().placeVersion();
}

void ScrollRect::LateUpdate() {
    const RectTransform* c = content.Get();
    const RectTransform* view = viewRect();
    if (!c || !view) return;
    if (StillAtRest(*view, *c)) return;
    m_Rest.valid = false;
    const float dt = Time::unscaledDeltaTime();
    // A frame without elapsed time checks no offsets, so it cannot establish rest.
    bool resting = dt > 0.0f && !m_Dragging;
    // The content's bounds, worked out once: only a move below changes them in this frame.
    Rect bounds = ContentBounds();
    // Taken before the notice: a listener that moves the content makes the next frame look again.
    const Rest rest{true, view, c, view->transform().placeVersion(), c->transform().placeVersion(), movementType,
                    horizontal, vertical};
    if (dt > 0.0f) {
        const Vector2 offset = CalculateOffset({}, bounds);
        if (!m_Dragging && (offset.x != 0.0f || offset.y != 0.0f || m_Velocity.x != 0.0f || m_Velocity.y != 0.0f)) {
            resting = false;
            Vector2 move{};
            for (int axis = 0; axis < 2; ++axis) {
                float& speed = At(m_Velocity, axis);
                if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                    // The spring runs from 0 to the offset, so its output is itself the distance
                    // to move in this frame.
                    At(move, axis) = SmoothDamp(0.0f, At(offset, axis), speed, elasticity, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                } else if (inertia) {
                    // The rate is the fraction of speed left after one second, and the power makes
                    // the decay independent of frame length: a rate of 0.25 leaves half the speed
                    // after 0.5 seconds.
                    speed *= std::pow(decelerationRate, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    At(move, axis) = speed * dt;
                } else {
                    speed = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped) move = move + CalculateOffset(move, bounds);
            if (SetContentPosition(move)) bounds = ContentBounds();
        }
        if (m_Dragging && inertia && m_HasPrev) {
            const Vector2 now = ContentParentToView(content->anchoredPosition());
            const Vector2 measured = (now - m_PrevPosition) * (1.0f / dt);
            // Smooths the measured speed so that one uneven frame does not decide the throw. A
            // frame of 0.02 seconds takes over 20% of the difference, and one of 0.1 or longer all
            // of it.
            const float blend = std::min(1.0f, dt * 10.0f);
            m_Velocity = m_Velocity + (measured - m_Velocity) * blend;
        }
    }
    NotifyIfChanged(bounds);
    if (resting) m_Rest = rest;
}

void ScrollRect::NotifyIfChanged(const Rect& contentBounds) {
    const Vector2 now = ContentParentToView(content->anchoredPosition());
    const Rect& c = contentBounds;
    const Rect v = ViewBounds();
    const bool changed = !m_HasPrev || now != m_PrevPosition || c != m_PrevContentBounds || v != m_PrevViewBounds;
    const bool first = !m_HasPrev;
    // Stored before listeners run, so a move made by a listener shows up as a change in the next
    // pass.
    m_PrevPosition = now;
    m_PrevContentBounds = c;
    m_PrevViewBounds = v;
    m_HasPrev = true;
    if (changed && !first) onValueChanged.Invoke(normalizedPosition());
}

// Makes the next pass only record the state: it sends no notice and measures no speed against a
// position from before the object was enabled.
void ScrollRect::OnEnable() { m_HasPrev = false; }

// Drag events that still arrive are ignored until a new drag begins, and no old glide resumes on
// enabling.
void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = {};
}

void ScrollRect::RemapReferences(Remapper& remap) {
    remap(content);
    remap(viewport);
}

}  // namespace vs
