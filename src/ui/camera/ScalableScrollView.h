#pragma once
// A scroll view whose content can also be zoomed with two fingers (the mouse:
// Ctrl with the wheel) about the point between them. While two fingers are down the content neither scrolls
// nor glides, and only the first finger drags (not while a pinch is on). Each time the view becomes
// active it shows its home view again: the content's anchored position and
// scale when the view was made. A callback set before it opens runs once, the
// first time it opens after being set, and never again in the view's life.
// A jump asked for while the view is being opened (its owner wakes first) is
// kept and made after the home view is restored, so the owner can open the
// view on a place of its own at the home scale.

#include <functional>
#include <optional>

#include "platform/ui/ScrollRect.h"
#include "ui/camera/TwoFingerTracking.h"

namespace vs {

class ScalableScrollView : public ScrollRect {
public:
    /// The callback type of AfterEnabled.
    using AfterEnabledAction = std::function<void()>;

    float m_MinScale = 1.0f;
    float m_MaxScale = 3.0f;
    /// Runs once when the view next becomes active (see above), or none.
    AfterEnabledAction AfterEnabled;

    /// Remembers the content's anchored position and scale as the home view.
    void Awake() override;
    /// Back to the home view; then the one-time callback.
    void OnEnable() override;
    /// The pinch, then the scroll view's own frame unless two or more fingers are down.
    void LateUpdate() override;
    /// Drags belong to the first finger (pointer 0) only, and pause while a pinch is on.
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    /// The wheel scrolls up and down only while the zoomed content is taller than the view;
    /// otherwise it scrolls sideways.
    void OnScroll(PointerEventData& data) override;

    /// Forgets a jump kept for the next opening.
    void OnDisable() override;

    /// The home view moved sideways: 0.5 is the home view, 0 the left end, 1 the right end
    /// (a clamped view stops at the content's ends).
    void ScrollTo(float pos);

    /// The home view's anchored position and scale.
    [[nodiscard]] Vector2 HomePosition() const { return m_Position; }
    [[nodiscard]] float HomeScale() const { return m_Scale; }

    TwoFingerTracking m_Tracking;

private:
    /// Moves the content so that the point between the fingers stays there after a zoom from
    /// content bounds `before`.
    void KeepUnderFingers(const Rect& before);

    Vector2 m_Position{};
    float m_Scale = 1.0f;
    /// The callback has run once: later ones stay stored and never run.
    bool flag = false;
    /// Set once OnEnable has restored the home view; until then a jump is kept in m_PendingScroll.
    bool m_Opened = false;
    std::optional<float> m_PendingScroll;
    /// The first finger's drag was held back by a pinch; it starts again from where it is.
    bool m_DragPaused = false;
};

}  // namespace vs
