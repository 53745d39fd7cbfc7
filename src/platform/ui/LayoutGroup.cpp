/*
 * Sizes and places the children of layout groups from the outermost group inwards. LateUpdate
 * starts a pass only on a group with no active group above it; SetLayout fits the group's own rect
 * if asked, places the children along the main axis, then across it, and moves on to the groups
 * below. Sizes travel the other way: SizesAlong asks ChildSizes, which asks nested groups in turn,
 * so a parent knows what its children want before they are placed. Axis 0 is x and axis 1 is y
 * throughout.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"

namespace vs {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float ExtentAlong(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// A null, disabled or inactive component counts as absent, so callers can pass a lookup result
// straight in.
bool Takes(const Behaviour* b) { return b && b->enabled() && b->gameObject().activeInHierarchy(); }

LayoutGroup* ActiveGroupOn(const GameObject& object) {
    auto* group = object.GetComponent<LayoutGroup>();
    return Takes(group) ? group : nullptr;
}

/// Share of the leftover room placed before the children: 0 start, 0.5 middle, 1 end
/// (along x from the left, along y from the top).
float AlignFraction(TextAnchor anchor, int axis) {
    // The anchors run row by row through a 3 x 3 grid.
    const int i = static_cast<int>(anchor);
    // Index 5 is column 2, row 1, which gives the fraction 1 along x and 0.5 along y.
    const int column = i % 3;
    const int row = i / 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

/// Puts a child at `pos` from the group's left (x) or top (y) edge, optionally resizing it.
void PlaceAlong(RectTransform& child, int axis, float pos, const float* size) {
    Vector2 anchorMin = child.anchorMin();
    Vector2 anchorMax = child.anchorMax();
    // Both anchors go to one edge of the parent, so on this axis sizeDelta is the size itself and
    // positions count from that edge. The other axis is left alone.
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0.0f;
    } else {
        anchorMin.y = anchorMax.y = 1.0f;
    }
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    if (size) {
        Vector2 sizeDelta = child.sizeDelta();
        At(sizeDelta, axis) = *size;
        child.SetSizeDelta(sizeDelta);
    }
    // Read after the resize, because the pivot offset below depends on the new extent.
    const float extent = ExtentAlong(child.rect(), axis);
    Vector2 anchored = child.anchoredPosition();
    if (axis == 0) {
        // With pos 10, width 100 and pivot 0.5, the pivot lands at x 60.
        anchored.x = pos + extent * child.pivot().x;
    } else {
        // Canvas y points up, so distances from the top are negative: pos 10, height 40 and pivot
        // 0.5 give -30.
        anchored.y = -(pos + extent * (1.0f - child.pivot().y));
    }
    child.SetAnchoredPosition(anchored);
}
}  // namespace

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : gameObject().children()) {
        if (!child->activeInHierarchy() || child->IsDestroying()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        if (const auto* element = child->GetComponent<LayoutElement>(); Takes(element) && element->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// A nested group is asked before a text, and a LayoutElement then overrides each value it sets, so
// an element with only minWidth keeps the content's preferred width.
LayoutSizes LayoutGroup::ChildSizes(const GameObject& child, int axis) {
    LayoutSizes s;
    if (const LayoutGroup* group = ActiveGroupOn(child)) {
        s = group->SizesAlong(axis);
    } else if (const auto* text = child.GetComponent<Text>(); Takes(text)) {
        s.preferred = axis == 0 ? text->preferredWidth() : text->preferredHeight();
    }
    if (const auto* e = child.GetComponent<LayoutElement>(); Takes(e)) {
        const float min = axis == 0 ? e->minWidth : e->minHeight;
        const float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (min >= 0.0f) s.min = min;
        if (preferred >= 0.0f) s.preferred = preferred;
        if (flexible >= 0.0f) s.flexible = flexible;
    }
    // A minimum of 50 with a preferred 30 becomes 50 and 50. SetLayout relies on this order when
    // it blends between the two and when it calls std::clamp.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

namespace {
/// A child's sizes as this group uses them: its own size when the group does not control it.
LayoutSizes UsedSizes(const RectTransform& child, int axis, bool control, bool expand) {
    LayoutSizes s;
    if (control) {
        s = LayoutGroup::ChildSizes(child.gameObject(), axis);
    } else {
        // With equal minimum and preferred sizes, an uncontrolled child is never counted as able
        // to shrink.
        s.min = s.preferred = ExtentAlong(child.rect(), axis);
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}
}  // namespace

float LayoutGroup::PaddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

std::vector<LayoutSizes> LayoutGroup::UsedSizesAlong(const std::vector<RectTransform*>& children,
                                                     int axis) const {
    std::vector<LayoutSizes> sizes;
    sizes.reserve(children.size());
    for (const RectTransform* child : children) {
        sizes.push_back(UsedSizes(*child, axis, controls(axis), expands(axis)));
    }
    return sizes;
}

LayoutSizes LayoutGroup::Total(const std::vector<LayoutSizes>& sizes, int axis) const {
    LayoutSizes total;
    for (const LayoutSizes& s : sizes) {
        // Children add up along the group's axis, while across it the largest one decides.
        if (axis == m_Axis) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    if (axis == m_Axis && sizes.size() > 1) {
        // Gaps lie only between children: three children with spacing 10 add 20.
        const float gaps = spacing * static_cast<float>(sizes.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    const float pad = PaddingAlong(axis);
    // Padding is part of the result, so SetLayout takes it off again before comparing with the
    // inner room. A group without children measures just its padding.
    total.min += pad;
    total.preferred += pad;
    return total;
}

LayoutSizes LayoutGroup::SizesAlong(int axis) const { return Total(UsedSizesAlong(LaidOutChildren(), axis), axis); }

void LayoutGroup::SetLayout() {
    RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    // The fitter must run before the rect is read below, or the children would be placed in the
    // old area.
    if (const auto* fitter = GetComponent<ContentSizeFitter>(); Takes(fitter)) {
        if (fitter->fitWidth) own->SetSizeWithCurrentAnchors(0, SizesAlong(0).preferred);
        if (fitter->fitHeight) own->SetSizeWithCurrentAnchors(1, SizesAlong(1).preferred);
    }
    const auto children = LaidOutChildren();
    const Rect area = own->rect();

    // Along the group's axis. Placing a child changes only that child, so the
    // sizes asked once before placing hold for the whole pass.
    {
        const int axis = m_Axis;
        const float pad = PaddingAlong(axis);
        const float inner = ExtentAlong(area, axis) - pad;
        const std::vector<LayoutSizes> sizes = UsedSizesAlong(children, axis);
        const LayoutSizes total = Total(sizes, axis);
        const float totalMin = total.min - pad, totalPreferred = total.preferred - pad;
        float lerp = 1.0f, flexShare = 0.0f;
        if (inner < totalPreferred) {
            // Minimum 100, preferred 200 and 150 of room give 0.5, so each child sits halfway
            // between its two sizes. Equal totals take 0 to avoid dividing by zero; below the
            // minimum, children keep it and overflow.
            lerp = totalPreferred > totalMin ? std::clamp((inner - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f) : 0.0f;
        } else if (total.flexible > 0.0f) {
            // 300 of room, 200 preferred and a flexible total of 2 give 50 per share.
            flexShare = (inner - totalPreferred) / total.flexible;
        }
        float pos = PaddingStart(axis);
        // Spare room shifts the whole row only when no child takes it up.
        if (flexShare == 0.0f && inner > totalPreferred) pos += (inner - totalPreferred) * AlignFraction(childAlignment, axis);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const LayoutSizes& s = sizes[i];
            const float room = s.min + (s.preferred - s.min) * lerp + s.flexible * flexShare;
            if (controls(axis)) {
                PlaceAlong(*children[i], axis, pos, &room);
            } else {
                // An uncontrolled child keeps its size, so any extra share of room is spent on
                // aligning it within its slot.
                PlaceAlong(*children[i], axis, pos + (room - s.preferred) * AlignFraction(childAlignment, axis), nullptr);
            }
            pos += room + spacing;
        }
    }
    // Across it, once the children have their sizes along the axis.
    {
        const int axis = 1 - m_Axis;
        const float inner = ExtentAlong(area, axis) - PaddingAlong(axis);
        for (RectTransform* child : children) {
            const LayoutSizes s = UsedSizes(*child, axis, controls(axis), expands(axis));
            float size = s.preferred;
            // With 100 of room and a preferred 60, a flexible child gets 100 and another stays at
            // 60. Neither goes below its minimum.
            if (controls(axis)) size = s.flexible > 0.0f ? std::max(inner, s.min) : std::clamp(inner, s.min, s.preferred);
            const float pos = PaddingStart(axis) + (inner - size) * AlignFraction(childAlignment, axis);
            PlaceAlong(*child, axis, pos, controls(axis) ? &size : nullptr);
        }
    }
    // Comes last because a nested group lays out inside its own rect, which this group has just
    // set.
    for (const auto& child : gameObject().children()) RebuildBelow(*child);
}

void LayoutGroup::RebuildBelow(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (LayoutGroup* group = ActiveGroupOn(object)) {
        group->SetLayout();  // it continues below itself
        return;
    }
    for (const auto& child : object.children()) RebuildBelow(*child);
}

// Looks only at root and below; groups above it are not laid out again.
void LayoutGroup::Rebuild(GameObject& root) { RebuildBelow(root); }

void LayoutGroup::LateUpdate() {
    // The search passes plain objects in between, just as RebuildBelow does on the way down, so
    // nested groups leave the pass to the outer one.
    for (const GameObject* up = gameObject().parent(); up; up = up->parent()) {
        if (ActiveGroupOn(*up)) return;  // the outer group lays this one out
    }
    SetLayout();
}

}  // namespace vs
