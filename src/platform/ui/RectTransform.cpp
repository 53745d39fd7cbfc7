/*
 * Works out a widget's rectangle from its anchors, pivot and size delta, and maps points between
 * the screen, the canvas and the widget's own space. Rectangles and positions are not stored: each
 * call derives them by asking the parent's RectTransform, so a change in an ancestor shows at
 * once. Only the pointers to the parent and the canvases are cached, until the hierarchy version
 * changes. LocalToCanvas joins the placements up the parent chain, and the corner, hit and screen
 * queries build on it.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"

namespace vs {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

// The valid flag forces the first lookup, because the initial version of 0 could match by chance.
// A later call may overwrite the returned struct, so callers read a field from it at once.
const RectTransform::Lookups& RectTransform::lookups() const {
    // Layout math asks these many times per frame; the hierarchy rarely changes.
    if (m_Lookups.version != GameObject::HierarchyVersion() || !m_Lookups.valid) {
        GameObject* parent = gameObject().parent();
        m_Lookups.parent = parent ? parent->GetComponent<RectTransform>() : nullptr;
        m_Lookups.canvas = gameObject().GetComponentInParent<Canvas>();
        m_Lookups.ownCanvas = GetComponent<Canvas>();
        m_Lookups.version = GameObject::HierarchyVersion();
        m_Lookups.valid = true;
    }
    return m_Lookups;
}

RectTransform* RectTransform::parentRectTransform() const { return lookups().parent; }

Canvas* RectTransform::canvas() const { return lookups().canvas; }

bool RectTransform::coversCanvas() const { return lookups().ownCanvas != nullptr; }

Rect RectTransform::ParentRect() const {
    if (const RectTransform* parent = parentRectTransform()) return parent->rect();
    // Laid out against the canvas itself, whose space has its origin at the bottom-left.
    const Canvas* owner = canvas();
    const Vector2 reference = owner ? owner->referenceResolution : Canvas::kReferenceResolution;
    return {0.0f, 0.0f, reference.x, reference.y};
}

Vector2 RectTransform::size() const {
    if (coversCanvas()) return lookups().ownCanvas->referenceResolution;
    const Rect parent = ParentRect();
    // Where the anchors coincide the first term is zero and the size delta is the size itself.
    // With a parent 400 wide, anchors 0 to 1 and a delta of -100, the width is 300.
    return Mul(parent.size(), m_AnchorMax - m_AnchorMin) + m_SizeDelta;
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-m_Pivot.x * s.x, -m_Pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::localPivotPosition() const {
    if (coversCanvas() && !parentRectTransform()) {
        return Mul(lookups().ownCanvas->referenceResolution, m_Pivot);
    }
    const Rect parent = ParentRect();
    if (coversCanvas()) {
        // A nested canvas covers its parent rect.
        return parent.min() + Mul(parent.size(), m_Pivot);
    }
    const Vector2 anchorLow = parent.min() + Mul(parent.size(), m_AnchorMin);
    const Vector2 anchorHigh = parent.min() + Mul(parent.size(), m_AnchorMax);
    return Lerp(anchorLow, anchorHigh, m_Pivot) + m_AnchoredPosition;
}

// The size shrinks by the corner's movement and the pivot shifts by its share of it, which holds
// the other corner still. With pivot 0.5, size delta 100 and position 0, the offsets are -50 and
// 50; setting -30 gives a delta of 80 and a position of 10, so the upper offset is still 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    SetSizeDelta(m_SizeDelta - offset);
    SetAnchoredPosition(m_AnchoredPosition + Mul(offset, Vector2{1.0f - m_Pivot.x, 1.0f - m_Pivot.y}));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    SetSizeDelta(m_SizeDelta + offset);
    SetAnchoredPosition(m_AnchoredPosition + Mul(offset, m_Pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float newSize) {
    const Rect parent = ParentRect();
    Vector2 delta = m_SizeDelta;
    if (axis == 0) {
        delta.x = newSize - parent.width * (m_AnchorMax.x - m_AnchorMin.x);
    } else {
        delta.y = newSize - parent.height * (m_AnchorMax.y - m_AnchorMin.y);
    }
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    SetAnchorMin({0.0f, 0.0f});
    SetAnchorMax({1.0f, 1.0f});
    SetAnchoredPosition({});
    SetSizeDelta({});
}

Affine2 RectTransform::LocalToCanvas() const {
    const Transform& t = gameObject().transform;
    // Scale and rotation apply first, about the pivot at the origin; the translation then puts the
    // pivot in the parent's space. Swapping the factors would scale and rotate the position too.
    const Affine2 local = Affine2::Translation(localPivotPosition()) *
                          Affine2::RotationScale(t.localRotation(), t.localScale().xy());
    if (const RectTransform* parent = parentRectTransform()) return parent->LocalToCanvas() * local;
    return local;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    const Affine2 m = LocalToCanvas();
    const Rect r = rect();
    return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
            m.Apply({r.xMax(), r.yMin()})};
}

Rect RectTransform::CanvasRect() const {
    const auto corners = GetWorldCorners();
    Vector2 lo = corners[0], hi = corners[0];
    // A rotated widget can have any of its corners outermost, so all four are compared.
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 RectTransform::CanvasToLocal(Vector2 canvasPoint) const { return LocalToCanvas().Inverse().Apply(canvasPoint); }

// Testing in the widget's own space keeps the hit area exact under rotation, where the canvas
// bounds would be too large.
bool RectTransform::ContainsCanvasPoint(Vector2 canvasPoint) const { return rect().Contains(CanvasToLocal(canvasPoint)); }

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint, Vector2 screenSize) const {
    const Canvas* owner = canvas();
    const Vector2 reference = owner ? owner->referenceResolution : Canvas::kReferenceResolution;
    return CanvasToLocal(Canvas::Fit(reference, screenSize).ScreenToCanvas(screenPoint));
}

}  // namespace vs
