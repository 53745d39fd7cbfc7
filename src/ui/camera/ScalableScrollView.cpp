#include "ui/camera/ScalableScrollView.h"

#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/input/Screen.h"

namespace vs {

void ScalableScrollView::Awake() {
    if (RectTransform* zoomed = content.Get()) {
        m_Position = zoomed->anchoredPosition();
        m_Scale = zoomed->gameObject().transform.localScale().x;
    }
}

void ScalableScrollView::OnEnable() {
    ScrollRect::OnEnable();
    m_Tracking.Reset();
    if (RectTransform* zoomed = content.Get()) {
        zoomed->SetAnchoredPosition(m_Position);
        zoomed->gameObject().transform.SetLocalScale({m_Scale, m_Scale, m_Scale});
    }
    StopMovement();
    m_Opened = true;
    if (const std::optional<float> pos = std::exchange(m_PendingScroll, std::nullopt)) ScrollTo(*pos);
    if (AfterEnabled && !flag) {
        log::Warning("SCROLL", "call AfterEnabled!");
        std::exchange(AfterEnabled, nullptr)();
        log::Warning("SCROLL", "Disable AfterEnabled!");
        flag = true;
    }
}

void ScalableScrollView::OnDisable() {
    ScrollRect::OnDisable();
    m_Opened = false;
    m_PendingScroll.reset();
}

void ScalableScrollView::LateUpdate() {
    if (RectTransform* zoomed = content.Get()) {
        Transform& zoomedTransform = zoomed->gameObject().transform;
        if (const std::optional<float> next = m_Tracking.Pinch(zoomedTransform.localScale().x, m_MinScale, m_MaxScale)) {
            const Rect before = ContentBounds();
            zoomedTransform.SetLocalScale({*next, *next, *next});
            KeepUnderFingers(before);
        }
    }
    if (Input::touchCount() >= 2) return;  // while pinching the content neither scrolls nor glides
    ScrollRect::LateUpdate();
}

void ScalableScrollView::KeepUnderFingers(const Rect& before) {
    const RectTransform* view = viewport ? viewport.Get() : GetComponent<RectTransform>();
    const auto& fingers = m_Tracking.oldTouchPositions;
    if (!view || !fingers[0] || !fingers[1] || before.width <= 0.0f || before.height <= 0.0f) return;
    // The map point between the fingers stays between them, as on a photo zoomed with two fingers.
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const Vector2 centre = view->ScreenToLocal((*fingers[0] + *fingers[1]) * 0.5f, screen);
    const Vector2 share{(centre.x - before.x) / before.width, (centre.y - before.y) / before.height};
    const Rect after = ContentBounds();
    SetContentPosition({centre.x - share.x * after.width - after.x, centre.y - share.y * after.height - after.y});
    // While fingers are down the view does not run its own frame, so a clamped one is kept inside here.
    if (movementType != MovementType::Clamped) return;
    if (horizontal) SetHorizontalNormalizedPosition(horizontalNormalizedPosition());
    if (vertical) SetVerticalNormalizedPosition(verticalNormalizedPosition());
}

void ScalableScrollView::OnBeginDrag(PointerEventData& data) {
    if (data.pointerId == 0) ScrollRect::OnBeginDrag(data);
}

void ScalableScrollView::OnDrag(PointerEventData& data) {
    if (data.pointerId != 0) return;
    // The first finger of a pinch moves too, but a pinch only zooms; when the other finger
    // lifts, the drag goes on from where the finger is then.
    if (Input::touchCount() >= 2) {
        m_DragPaused = true;
        return;
    }
    if (std::exchange(m_DragPaused, false)) {
        ScrollRect::OnBeginDrag(data);
        return;
    }
    ScrollRect::OnDrag(data);
}

void ScalableScrollView::OnEndDrag(PointerEventData& data) {
    if (data.pointerId != 0) return;
    m_DragPaused = false;
    ScrollRect::OnEndDrag(data);
}

void ScalableScrollView::OnScroll(PointerEventData& data) {
    Vector2 delta = data.scrollDelta;
    const bool taller = vertical && ContentBounds().height > ViewBounds().height + 0.5f;
    if (horizontal && !taller) {
        // As a sideways-only view does: the wheel turned up shows what lies to the right.
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = -delta.y;
        delta.y = 0.0f;
    }
    Scroll(delta);
}

void ScalableScrollView::ScrollTo(float pos) {
    RectTransform* zoomed = content.Get();
    if (!zoomed) return;
    if (!m_Opened) {
        // Being opened: the home view is not restored (or not even known) yet.
        m_PendingScroll = pos;
        return;
    }
    const float width = zoomed->rect().width;
    zoomed->SetAnchoredPosition({m_Position.x + (0.5f - pos) * width, m_Position.y});
    // A clamped view never shows past an end, not even for the frame before its own update:
    // setting the position it has brings the content back inside.
    if (movementType != MovementType::Clamped) return;
    if (horizontal) SetHorizontalNormalizedPosition(horizontalNormalizedPosition());
    if (vertical) SetVerticalNormalizedPosition(verticalNormalizedPosition());
}

}  // namespace vs
