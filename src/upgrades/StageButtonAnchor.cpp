#include "upgrades/StageButtonAnchor.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace vs {

void StageButtonAnchor::Follow() {
    RectTransform* widget = m_Widget.Get();
    Camera* camera = Camera::main();
    if (!m_Canvas) {
        m_Canvas = GetComponent<Canvas>();
    }
    Canvas* canvas = m_Canvas.Get();
    if (!widget || !camera || !canvas) {
        return;
    }
    const Vector3 screen = camera->WorldToScreenPoint(transform().position());
    const Vector2 size{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    widget->anchorMin = {0.0f, 0.0f};
    widget->anchorMax = {0.0f, 0.0f};
    widget->anchoredPosition = canvas->ScreenToCanvas({screen.x, screen.y}, size);
}

}  // namespace vs
