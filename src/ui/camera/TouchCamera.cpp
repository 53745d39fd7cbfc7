/*
 * Turns touches into changes of the camera object's position and rotation and of the camera's
 * orthographic size. Each frame is compared with the touches kept in m_Tracking; a change between
 * one and two fingers only records the new touches, so the view does not jump. Shifts are worked
 * out in view axes, and moveBy turns them by the rotation current at that moment.
 */
#include "ui/camera/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "ui/camera/CameraMath.h"

namespace vs {
namespace {

constexpr float kDegreesPerRadian = 1.0f / 0.017453292f;

}  // namespace

void TouchCamera::Start() {
    m_Camera = GetComponent<Camera>();
}

void TouchCamera::Update() {
    Camera* camera = m_Camera.Get();
    if (!camera) return;
    auto& slots = m_Tracking.oldTouchPositions;
    auto& transform = gameObject().transform;
    const Vector2 screen{static_cast<float>(std::max(Camera::pixelWidth(), 1)),
                         static_cast<float>(std::max(Camera::pixelHeight(), 1))};
    auto moveBy = [&transform](Vector2 local) {
        const Vector2 world = camera_math::Turned(local, transform.rotation());
        transform.SetLocalPosition(transform.localPosition() + Vector3{world.x, world.y, 0.0f});
    };
    const int count = Input::touchCount();
    if (count == 0) {
        m_Tracking.Reset();
        return;
    }
    if (count == 1) {
        const Vector2 now = Input::GetTouch(0).position;
        if (slots[0] && !slots[1]) {
            moveBy((*slots[0] - now) * (camera->orthographicSize / screen.y * 2.0f));
            slots[0] = now;
        } else {
            slots = {now, std::nullopt};
        }
        return;
    }
    const Vector2 p = Input::GetTouch(0).position;
    const Vector2 q = Input::GetTouch(1).position;
    const Vector2 w = p - q;
    const float d = w.Length();
    // Both distances are divisors below, so a zero one only restarts the record.
    if (!slots[1] || d <= 0.0f || m_Tracking.oldTouchDistance <= 0.0f) {
        slots = {p, q};
        m_Tracking.oldTouchVector = w;
        m_Tracking.oldTouchDistance = d;
        return;
    }
    const Vector2 a = *slots[0];
    const Vector2 b = *slots[1];
    const Vector2 v = m_Tracking.oldTouchVector;
    // Onto the old finger centre, turn and zoom there, then back under the new centre.
    moveBy((a + b - screen) * (camera->orthographicSize / screen.y));
    // The cross product over both lengths is the sine of the twist, clamped because rounding could
    // leave asin's domain. Fingers turning from (1, 0) to (0, 1) give -1: the camera turns -90
    // degrees and the scene follows the fingers.
    const float sine = std::clamp((v.y * w.x - v.x * w.y) / m_Tracking.oldTouchDistance / d, -1.0f, 1.0f);
    transform.SetLocalRotation(transform.localRotation() + (std::asin(sine) * kDegreesPerRadian));
    // Fingers spreading from 100 to 200 pixels halve the size, which zooms in.
    camera->orthographicSize *= m_Tracking.oldTouchDistance / d;
    // p + q - screen is already twice the centre's offset from mid-screen, so no factor 2 is
    // needed. This must come after the turn and zoom, as it uses their results.
    moveBy((p + q - screen) * (-camera->orthographicSize / screen.y));
    slots = {p, q};
    m_Tracking.oldTouchVector = w;
    m_Tracking.oldTouchDistance = d;
}

}  // namespace vs
