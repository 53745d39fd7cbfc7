/*
 * Works out canvas and camera heights from the window's shape, and fits a canvas again once the
 * window or the canvas's reference size has changed.
 */
#include "scenes/common/WindowFit.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"

namespace vs {

namespace window_fit {

Vector2 CanvasSize(Vector2 screen) {
    const Vector2 reference = Canvas::kReferenceResolution;
    if (screen.x <= 0.0f || screen.y <= 0.0f) return reference;
    // At a width of 1080, a 1080 by 2400 window gives 1080 * 2400 / 1080 = 2400 units of height; a
    // 1920 by 1080 one gives 607.5, so the reference height wins.
    return {reference.x, std::max(reference.y, reference.x * screen.y / screen.x)};
}

float CameraHalfHeight(Vector2 screen, float width, float minHalfHeight) {
    if (screen.x <= 0.0f || screen.y <= 0.0f) return minHalfHeight;
    return std::max(minHalfHeight, width * 0.5f * screen.y / screen.x);
}

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace window_fit

void CanvasFitsWindow::Update() {
    // The usual frame: nothing changed since the last fit. The same test as Fit's, with
    // the canvas looked up once.
    if (m_Fitted && static_cast<float>(Screen::width()) == m_Screen.x &&
        static_cast<float>(Screen::height()) == m_Screen.y) {
        if (const Canvas* canvas = m_Canvas.Get(); canvas && canvas->referenceResolution() == m_Size) return;
    }
    Fit();
}

void CanvasFitsWindow::Fit() {
    if (!m_Canvas) {
        m_Canvas = GetComponent<Canvas>();
    }
    Canvas* canvas = m_Canvas.Get();
    if (!canvas) {
        return;
    }
    const Vector2 screen = window_fit::ScreenSize();
    if (m_Fitted && screen == m_Screen && canvas->referenceResolution() == m_Size) {
        return;
    }
    canvas->SetReferenceResolution(window_fit::CanvasSize(screen));
    m_Fitted = true;
    m_Screen = screen;
    // Read back from the canvas rather than kept from CanvasSize, so the equality tests compare
    // like with like whatever the canvas stored.
    m_Size = canvas->referenceResolution();
}

}  // namespace vs
