#pragma once
// The placement of a widget on its canvas, beside the object's ordinary
// Transform. The rectangle follows the parent's RectTransform through anchors:
//   anchor box  = parent rect spanned by anchorMin..anchorMax (fractions);
//   size        = anchor box size + sizeDelta;
//   pivot point = the anchor box point at `pivot` + anchoredPosition;
//   offsetMin / offsetMax = the rect's lower-left / upper-right corner relative
//   to the anchor box's lower-left / upper-right corner.
// The ordinary Transform contributes its local scale and rotation (about the
// pivot); its position is not used by widgets. A RectTransform on a Canvas
// object always covers the whole canvas; one without a parent RectTransform
// is laid out against the default canvas rectangle.

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/ui/UiGeometry.h"

namespace vs {

class Canvas;

class RectTransform : public Component {
public:
    /// The anchor box's corners as fractions of the parent rect.
    [[nodiscard]] const Vector2& anchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 value) { m_AnchorMin = value; }
    [[nodiscard]] const Vector2& anchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 value) { m_AnchorMax = value; }
    /// The point of the rect (fractions of its size) that sits at the anchored position.
    [[nodiscard]] const Vector2& pivot() const { return m_Pivot; }
    void SetPivot(Vector2 value) { m_Pivot = value; }
    /// The pivot's offset from its point in the anchor box.
    [[nodiscard]] const Vector2& anchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { m_AnchoredPosition = value; }
    /// The rect's size less the anchor box's.
    [[nodiscard]] const Vector2& sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 value) { m_SizeDelta = value; }

    /// The rectangle in this widget's own space (the pivot at the origin).
    [[nodiscard]] Rect rect() const;
    /// The rectangle of the parent in the parent's own space (or the canvas's).
    [[nodiscard]] Rect ParentRect() const;
    /// The pivot in the parent's own space.
    [[nodiscard]] Vector2 localPivotPosition() const;

    [[nodiscard]] Vector2 offsetMin() const {
        return m_AnchoredPosition - Vector2{m_SizeDelta.x * m_Pivot.x, m_SizeDelta.y * m_Pivot.y};
    }
    [[nodiscard]] Vector2 offsetMax() const {
        return m_AnchoredPosition + Vector2{m_SizeDelta.x * (1.0f - m_Pivot.x), m_SizeDelta.y * (1.0f - m_Pivot.y)};
    }
    /// Moves the lower-left corner, keeping the upper-right one.
    void SetOffsetMin(Vector2 value);
    /// Moves the upper-right corner, keeping the lower-left one.
    void SetOffsetMax(Vector2 value);
    /// Makes the rect exactly `size` wide (0 = x) or high (1 = y) under the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Anchors to the parent's full rect with zero offsets.
    void Stretch();

    /// The parent object's RectTransform, if it has one.
    [[nodiscard]] RectTransform* parentRectTransform() const;
    /// The nearest Canvas on this object or above it.
    [[nodiscard]] Canvas* canvas() const;

    /// Maps this widget's own space to canvas coordinates.
    [[nodiscard]] Affine2 LocalToCanvas() const;
    /// Corners in canvas coordinates: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector2, 4> GetWorldCorners() const;
    /// The axis-aligned bounds of the corners in canvas coordinates.
    [[nodiscard]] Rect CanvasRect() const;
    /// Whether a canvas point lies on the rectangle.
    [[nodiscard]] bool ContainsCanvasPoint(Vector2 canvasPoint) const;
    [[nodiscard]] Vector2 CanvasToLocal(Vector2 canvasPoint) const;
    /// A screen point (pixels, origin bottom-left) in this widget's own space,
    /// through the letterboxing of its canvas in a screen of `screenSize`.
    [[nodiscard]] Vector2 ScreenToLocal(Vector2 screenPoint, Vector2 screenSize) const;

    RectTransform() = default;
    /// A copy finds its own parent and canvas.
    RectTransform(const RectTransform& other) : Component(other), m_AnchorMin(other.m_AnchorMin),
        m_AnchorMax(other.m_AnchorMax), m_Pivot(other.m_Pivot), m_AnchoredPosition(other.m_AnchoredPosition),
        m_SizeDelta(other.m_SizeDelta) {}

private:
    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition{};
    Vector2 m_SizeDelta{100.0f, 100.0f};

    /// The parent rectangle and canvases, refreshed when the hierarchy changes.
    struct Lookups {
        std::uint64_t version = 0;
        bool valid = false;
        RectTransform* parent = nullptr;
        Canvas* canvas = nullptr;
        Canvas* ownCanvas = nullptr;
    };
    [[nodiscard]] const Lookups& lookups() const;
    mutable Lookups m_Lookups;

    [[nodiscard]] Vector2 size() const;
    [[nodiscard]] bool coversCanvas() const;
};

}  // namespace vs
