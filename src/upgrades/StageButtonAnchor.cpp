/*
 * Projects the anchor's world position through the main camera onto the canvas and puts the widget
 * there. Follow gathers the inputs and asks StillPlaced whether they match the record in m_Last.
 * If not, it places the widget and renews that record for the next frame.
 */
#include "upgrades/StageButtonAnchor.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace vs {

// m_Placed comes first because m_Last holds only defaults before the first placement. The widget's
// own anchors and position are compared as well, so a widget moved by other code is put back on
// the next call.
bool StageButtonAnchor::StillPlaced(const Camera& camera, const Canvas& canvas, const RectTransform& widget,
                                    Vector2 screen) {
    return m_Placed && m_Last.camera == &camera && m_Last.orthographicSize == camera.orthographicSize &&
           m_Last.screen == screen && m_Last.reference == canvas.referenceResolution &&
           widget.anchorMin() == Vector2{0.0f, 0.0f} && widget.anchorMax() == Vector2{0.0f, 0.0f} &&
           widget.anchoredPosition() == m_Last.anchoredPosition &&
           m_Last.cameraChain.Matches(camera.gameObject().transform) && m_Last.anchorChain.Matches(transform());
}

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
    const Vector2 size{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (StillPlaced(*camera, *canvas, *widget, size)) {
        return;
    }
    const Vector3 screen = camera->WorldToScreenPoint(transform().position());
    // An anchored position is measured from the anchors, so both go to the bottom-left corner
    // before it is set.
    widget->SetAnchorMin({0.0f, 0.0f});
    widget->SetAnchorMax({0.0f, 0.0f});
    widget->SetAnchoredPosition(canvas->ScreenToCanvas({screen.x, screen.y}, size));
    m_Last.camera = camera;
    m_Last.orthographicSize = camera->orthographicSize;
    m_Last.screen = size;
    m_Last.reference = canvas->referenceResolution;
    // Read back from the widget, so that StillPlaced compares like with like.
    m_Last.anchoredPosition = widget->anchoredPosition();
    m_Last.cameraChain.Take(camera->gameObject().transform);
    m_Last.anchorChain.Take(transform());
    m_Placed = true;
}

}  // namespace vs
