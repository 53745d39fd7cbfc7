#pragma once
// A scroll view: a content rect moved inside a viewport rect by dragging and
// by the wheel, with inertia after a drag and an elastic pull back when the
// content is dragged past its ends.
//
// Normalized positions run from 0 (content's bottom / left end in view) to 1
// (top / right end in view): verticalNormalizedPosition 1 is the top. When the
// content is no larger than the viewport along an axis, that axis cannot
// scroll and reads 0 (1 if the content sits above the viewport's bottom edge).
//
// A disabled scroll view takes no drags (they go to the next handler above)
// and does not glide; switching it off mid-drag ends the drag.

#include <cstdint>

#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace vs {

class ScrollRect : public Behaviour, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// The visible area; none means this object's own rect.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the elastic pull back takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Fraction of the glide speed left after one second.
    float decelerationRate = 0.135f;
    /// Canvas units the content moves per wheel step.
    float scrollSensitivity = 60.0f;
    /// The normalized position, whenever it changed during a frame.
    UiEvent<Vector2> onValueChanged;

    [[nodiscard]] Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    [[nodiscard]] float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    [[nodiscard]] float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    /// Moves the content so that it reads `value` (clamped to 0..1) and stops any glide.
    void SetNormalizedPosition(Vector2 value);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    void SetNormalizedPosition(int axis, float value);

    [[nodiscard]] Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {}; }
    [[nodiscard]] bool isDragging() const { return m_Dragging; }

    /// One wheel event: `delta` in wheel steps, y > 0 shows what lies above.
    void Scroll(Vector2 delta);

    [[nodiscard]] bool WantsDrag() const override { return true; }
    [[nodiscard]] bool WantsScroll() const override { return true; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    /// Inertia, elastic pull back and onValueChanged. Derived views that
    /// suspend scrolling skip it by not calling it.
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(Remapper& remap) override;

    /// The content's bounds and the viewport's in the viewport's own space. Both
    /// are remembered with the place versions of the viewport and the content
    /// (Transform::placeVersion) and worked out again only when one changed.
    [[nodiscard]] Rect ContentBounds() const { return Bounds().contentBounds; }
    [[nodiscard]] Rect ViewBounds() const { return Bounds().viewBounds; }

protected:
    /// Moves the content by a viewport-space amount on the enabled axes; false when it did not move.
    bool SetContentPosition(Vector2 viewMove);

private:
    /// What the bounds and the conversions between the viewport's space and the
    /// content parent's were worked out from, and what they were.
    struct Geometry {
        bool valid = false;
        const RectTransform* viewTransform = nullptr;
        const RectTransform* contentTransform = nullptr;
        std::uint64_t viewPlace = 0;
        std::uint64_t contentPlace = 0;  // also changes with the content's parent
        Rect contentBounds{};
        Rect viewBounds{};
        Affine2 viewToContentParent{};
        Affine2 contentParentToView{};
    };
    /// The geometry now, worked out again if the viewport or the content changed.
    [[nodiscard]] const Geometry& Bounds() const;
    [[nodiscard]] RectTransform* viewRect() const;
    [[nodiscard]] float NormalizedPosition(int axis) const;
    /// How far the content must move (in the viewport's space) to be back in bounds
    /// after moving by `delta`.
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const { return CalculateOffset(delta, ContentBounds()); }
    /// The same, from the content's bounds as they are now (worked out once for a frame).
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta, const Rect& contentBounds) const;
    /// A viewport-space vector in the content parent's space, and back.
    [[nodiscard]] Vector2 ViewToContentParent(Vector2 v) const;
    [[nodiscard]] Vector2 ContentParentToView(Vector2 v) const;
    /// Raises onValueChanged if the position or the bounds changed since the last frame;
    /// `contentBounds` are the content's bounds now.
    void NotifyIfChanged(const Rect& contentBounds);

    /// A frame at rest: no drag, no glide, nothing out of bounds. While the
    /// viewport, the content and the settings that decide the pull back are as
    /// they were then, LateUpdate would find the same and change nothing (no
    /// move, no notice), so it returns at once.
    struct Rest {
        bool valid = false;
        const RectTransform* view = nullptr;
        const RectTransform* content = nullptr;
        std::uint64_t viewPlace = 0;
        std::uint64_t contentPlace = 0;
        MovementType movementType = MovementType::Elastic;
        bool horizontal = true;
        bool vertical = true;
    };
    /// Whether this frame finds everything as it was at the last frame at rest.
    [[nodiscard]] bool StillAtRest(const RectTransform& view, const RectTransform& c) const;

    Vector2 m_Velocity{};
    bool m_Dragging = false;
    Rest m_Rest;
    Vector2 m_PointerStart{};
    Vector2 m_ContentStart{};
    Vector2 m_PrevPosition{};
    Rect m_PrevContentBounds{};
    Rect m_PrevViewBounds{};
    bool m_HasPrev = false;
    mutable Geometry m_Geometry;
};

}  // namespace vs
