#include "platform/window/PointerTranslator.h"

#include <algorithm>

#include <SDL.h>

namespace vs {

namespace {
constexpr int kPinchSecondFinger = 1;
}

void PointerTranslator::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    m_WindowW = windowWidth > 0 ? windowWidth : 1;
    m_WindowH = windowHeight > 0 ? windowHeight : 1;
    m_PixelW = pixelWidth > 0 ? pixelWidth : m_WindowW;
    m_PixelH = pixelHeight > 0 ? pixelHeight : m_WindowH;
}

Vector2 PointerTranslator::FromWindow(float x, float y) const {
    const float sx = static_cast<float>(m_PixelW) / static_cast<float>(m_WindowW);
    const float sy = static_cast<float>(m_PixelH) / static_cast<float>(m_WindowH);
    return {x * sx, static_cast<float>(m_PixelH) - y * sy};
}

Vector2 PointerTranslator::FromNormalized(float x, float y) const {
    return {x * static_cast<float>(m_PixelW), (1.0f - y) * static_cast<float>(m_PixelH)};
}

int PointerTranslator::FreeId() const {
    // Touch 0 belongs to the mouse while it is held (or the pinch uses it).
    for (int id = 0;; ++id) {
        if (id == 0 && (m_MouseDown || m_Pinching)) continue;
        if (id == kPinchSecondFinger && m_Pinching) continue;
        bool used = false;
        for (const auto& [finger, touch] : m_Fingers) used = used || touch == id;
        if (!used) return id;
    }
}

void PointerTranslator::EndPinch() {
    if (!m_Pinching) return;
    m_Pinching = false;
    m_Sink.touch(0, TouchPhaseKind::Ended, {m_Mouse.x - m_PinchOffset, m_Mouse.y});
    m_Sink.touch(kPinchSecondFinger, TouchPhaseKind::Ended, {m_Mouse.x + m_PinchOffset, m_Mouse.y});
}

void PointerTranslator::CancelAll() {
    if (m_Pinching) {
        m_Pinching = false;
        m_Sink.touch(0, TouchPhaseKind::Cancelled, m_Mouse);
        m_Sink.touch(kPinchSecondFinger, TouchPhaseKind::Cancelled, m_Mouse);
    }
    if (m_MouseDown) {
        m_MouseDown = false;
        m_Sink.touch(0, TouchPhaseKind::Cancelled, m_Mouse);
    }
    for (const auto& [finger, touch] : m_Fingers) m_Sink.touch(touch, TouchPhaseKind::Cancelled, {});
    m_Fingers.clear();
}

void PointerTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            EndPinch();
            m_Mouse = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (!m_MouseDown) {
                m_MouseDown = true;
                m_Sink.touch(0, TouchPhaseKind::Began, m_Mouse);
            }
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            m_Mouse = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            if (m_MouseDown) m_Sink.touch(0, TouchPhaseKind::Moved, m_Mouse);
            else if (m_Sink.hover && !m_Pinching) m_Sink.hover(m_Mouse);
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            m_Mouse = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (m_MouseDown) {
                m_MouseDown = false;
                m_Sink.touch(0, TouchPhaseKind::Ended, m_Mouse);
            }
            return;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            float dy = event.wheel.preciseY;
            float dx = event.wheel.preciseX;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dx = -dx;
                dy = -dy;
            }
            if ((SDL_GetModState() & KMOD_CTRL) != 0 && !m_MouseDown) {
                if (!m_Pinching) {
                    m_Pinching = true;
                    m_PinchOffset = kPinchStartOffset;
                    m_Sink.touch(0, TouchPhaseKind::Began, {m_Mouse.x - m_PinchOffset, m_Mouse.y});
                    m_Sink.touch(kPinchSecondFinger, TouchPhaseKind::Began, {m_Mouse.x + m_PinchOffset, m_Mouse.y});
                }
                const float factor = dy >= 0 ? kPinchStep : 1.0f / kPinchStep;
                m_PinchOffset = std::max(4.0f, m_PinchOffset * factor);
                m_Sink.touch(0, TouchPhaseKind::Moved, {m_Mouse.x - m_PinchOffset, m_Mouse.y});
                m_Sink.touch(kPinchSecondFinger, TouchPhaseKind::Moved, {m_Mouse.x + m_PinchOffset, m_Mouse.y});
                return;
            }
            if (m_Sink.scroll) m_Sink.scroll(m_Mouse, {dx, dy});
            return;
        }
        case SDL_KEYUP:
            // Letting go of Ctrl lifts the emulated fingers.
            if (event.key.keysym.sym == SDLK_LCTRL || event.key.keysym.sym == SDLK_RCTRL) EndPinch();
            return;
        case SDL_FINGERDOWN: {
            const int id = FreeId();
            m_Fingers[event.tfinger.fingerId] = id;
            m_Sink.touch(id, TouchPhaseKind::Began, FromNormalized(event.tfinger.x, event.tfinger.y));
            return;
        }
        case SDL_FINGERMOTION:
            if (auto it = m_Fingers.find(event.tfinger.fingerId); it != m_Fingers.end()) {
                m_Sink.touch(it->second, TouchPhaseKind::Moved, FromNormalized(event.tfinger.x, event.tfinger.y));
            }
            return;
        case SDL_FINGERUP:
            if (auto it = m_Fingers.find(event.tfinger.fingerId); it != m_Fingers.end()) {
                m_Sink.touch(it->second, TouchPhaseKind::Ended, FromNormalized(event.tfinger.x, event.tfinger.y));
                m_Fingers.erase(it);
            }
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
            return;
        default:
            return;
    }
}

}  // namespace vs
