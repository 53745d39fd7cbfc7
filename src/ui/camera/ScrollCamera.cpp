/*
 * Moves the camera's object in local space by two routes: Update pans it from the first touch's
 * movement, and a coroutine steps y towards a limit. Neither checks for the other, so each step
 * starts from wherever the object then is. m_Glide holds the running glide's id and is empty
 * otherwise.
 */
#include "ui/camera/ScrollCamera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "ui/camera/CameraMath.h"

namespace vs {

void ScrollCamera::Start() {
    m_Camera = GetComponent<Camera>();
}

void ScrollCamera::Update() {
    if (Input::touchCount() == 0) {
        m_OldTouchPosition.reset();
        return;
    }
    const Vector2 p = Input::GetTouch(0).position;
    if (!m_OldTouchPosition) {
        m_OldTouchPosition = p;
        return;
    }
    const Camera* camera = m_Camera.Get();
    const float pixels = static_cast<float>(std::max(Camera::pixelHeight(), 1));
    // The view is twice this size high: at size 5 and 1000 pixels, a 100-pixel drag moves the
    // camera 1 unit.
    const float size = camera ? camera->orthographicSize : 5.0f;
    // The content follows the finger: the camera moves against it.
    const Vector2 v = (*m_OldTouchPosition - p) * (size / pixels * 2.0f);
    const Vector2 move = camera_math::Turned(v, gameObject().transform.rotation());
    Transform& t = gameObject().transform;
    Vector3 position = t.localPosition();
    // The inner max keeps the bounds in order for clamp; a maximum below the minimum pins the
    // position to the minimum.
    position.x = std::clamp(position.x + move.x, m_MinX, std::max(m_MinX, m_MaxX));
    position.y = std::clamp(position.y + move.y, m_MinY, std::max(m_MinY, m_MaxY));
    t.SetLocalPosition(position);
    m_OldTouchPosition = p;
}

void ScrollCamera::FastScrollToTop() {
    StartGlide(m_MaxY);
}

void ScrollCamera::FastScrollToBottom() {
    StartGlide(m_MinY);
}

void ScrollCamera::StartGlide(float target) {
    if (m_Glide) StopRoutine(m_Glide);
    // If Glide finishes inside StartRoutine, this assignment overwrites the id it had cleared,
    // hence the check below.
    m_Glide = StartRoutine(Glide(target));
    // A jump of one step ends at once, within the call.
    if (gameObject().transform.localPosition().y == target) m_Glide = {};
}

Routine ScrollCamera::Glide(float target) {
    Transform& t = gameObject().transform;
    const float step = std::abs(m_FastScrollSpeed);
    while (t.localPosition().y != target) {
        Vector3 position = t.localPosition();
        // From -20 to 0 in steps of 10, y goes -10, then 0; min and max stop an overshoot, so the
        // exact comparison with the target succeeds.
        position.y = position.y < target ? std::min(position.y + step, target) : std::max(position.y - step, target);
        t.SetLocalPosition(position);
        if (position.y == target) break;
        co_await EndOfFrame{};
    }
    t.SetLocalPosition({t.localPosition().x, target, t.localPosition().z});
    m_Glide = {};
}

}  // namespace vs
