#include "ui/camera/ScalableScrollView.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"

namespace vs {

void ScalableScrollView::Awake() {
    if (RectTransform* zoomed = content.Get()) {
        m_Position = zoomed->anchoredPosition;
        m_Scale = zoomed->gameObject().transform.localScale.x;
    }
}

void ScalableScrollView::OnEnable() {
    ScrollRect::OnEnable();
    m_Tracking.Reset();
    if (RectTransform* zoomed = content.Get()) {
        zoomed->anchoredPosition = m_Position;
        zoomed->gameObject().transform.localScale = {m_Scale, m_Scale, m_Scale};
    }
    StopMovement();
    if (AfterEnabled && !flag) {
        log::Warning("SCROLL", "call AfterEnabled!");
        std::exchange(AfterEnabled, nullptr)();
        log::Warning("SCROLL", "Disable AfterEnabled!");
        flag = true;
    }
}

void ScalableScrollView::LateUpdate() {
    if (RectTransform* zoomed = content.Get()) {
        Vector3& scale = zoomed->gameObject().transform.localScale;
        if (const std::optional<float> next = m_Tracking.Pinch(scale.x, m_MinScale, m_MaxScale)) {
            scale = {*next, *next, *next};
        }
    }
    if (Input::touchCount() >= 2) return;  // while pinching the content neither scrolls nor glides
    ScrollRect::LateUpdate();
}

void ScalableScrollView::OnBeginDrag(PointerEventData& data) {
    if (data.pointerId == 0) ScrollRect::OnBeginDrag(data);
}

void ScalableScrollView::OnDrag(PointerEventData& data) {
    if (data.pointerId == 0) ScrollRect::OnDrag(data);
}

void ScalableScrollView::OnEndDrag(PointerEventData& data) {
    if (data.pointerId == 0) ScrollRect::OnEndDrag(data);
}

void ScalableScrollView::ScrollTo(float pos) {
    RectTransform* zoomed = content.Get();
    if (!zoomed) return;
    const float width = zoomed->rect().width;
    zoomed->anchoredPosition = {m_Position.x + (0.5f - pos) * width, m_Position.y};
}

}  // namespace vs
