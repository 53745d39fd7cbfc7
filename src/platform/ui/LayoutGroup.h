#pragma once
// Places the active children of its object one after another along an axis
// (VerticalLayoutGroup: top to bottom; HorizontalLayoutGroup: left to right),
// inside the padding and with `spacing` between them. Children that are
// inactive or whose LayoutElement says ignoreLayout are left alone.
//
// Sizes along the axis: with childControl on that axis, each child gets its
// minimum..preferred size (interpolated when room is short) plus a share of the
// room left over by its flexible size (every child counts as flexible 1 when
// childForceExpand is on); without it, a child keeps its own size. Across the
// axis, a controlled child fills the inner width (force expand or flexible) or
// takes its preferred size; others keep theirs. Leftover room is split by
// childAlignment. Children are anchored at the group's top-left corner.
//
// Layout runs in LateUpdate from the outermost group down, so nested groups
// see their final size; Rebuild(root) runs every group under an object at once
// (the front end before drawing, tests, code that reads sizes at once).

#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace vs {

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

/// A child's sizes along one axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = false;

    /// Lays out this group's children now, then the groups below them.
    void SetLayout();
    /// Lays out every active group under `root` (root included), outermost first.
    static void Rebuild(GameObject& root);

    /// This group's own sizes along an axis (0 = x, 1 = y): padding plus its children's.
    [[nodiscard]] LayoutSizes SizesAlong(int axis) const;
    /// A child's sizes along an axis, from its LayoutElement, nested group or text.
    [[nodiscard]] static LayoutSizes ChildSizes(const GameObject& child, int axis);

    void LateUpdate() override;

protected:
    explicit LayoutGroup(int axis) : m_Axis(axis) {}

private:
    [[nodiscard]] bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    [[nodiscard]] bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    [[nodiscard]] std::vector<RectTransform*> LaidOutChildren() const;
    [[nodiscard]] float PaddingStart(int axis) const;
    [[nodiscard]] float PaddingAlong(int axis) const;
    /// Each child's sizes along `axis` as this group uses them (its own size when not controlled).
    [[nodiscard]] std::vector<LayoutSizes> UsedSizesAlong(const std::vector<RectTransform*>& children,
                                                          int axis) const;
    /// Padding plus `sizes`: summed with spacing along the group's axis, the largest across it.
    [[nodiscard]] LayoutSizes Total(const std::vector<LayoutSizes>& sizes, int axis) const;
    static void RebuildBelow(GameObject& object);

    int m_Axis;
};

}  // namespace vs
