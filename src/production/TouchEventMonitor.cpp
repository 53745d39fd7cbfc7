/*
 * Turns lifted fingers into taps on units in two stages. Update queues the screen positions of
 * touches the interface does not claim, and FixedUpdate turns them into scene points and calls
 * OnTouched on the first touchable found at each.
 */
#include "production/TouchEventMonitor.h"

#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "production/Touchable.h"

namespace vs {

Touchable* TouchEventMonitor::TouchableAt(Vector2 worldPoint) {
    for (Collider2D* collider : Physics2D::OverlapPointAll(worldPoint)) {
        // Colliders without a Touchable are passed over, so one lying over a unit does not block
        // the tap.
        if (auto* touchable = collider->gameObject().GetComponent<Touchable>()) {
            return touchable;
        }
    }
    return nullptr;
}

void TouchEventMonitor::Update() {
    const EventSystem* events = EventSystem::current();
    const int count = Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.phase != TouchPhase::Ended) {
            continue;
        }
        // A press of a button, or a touch on an open menu, is the interface's:
        // the building beneath must not take it as a tap as well.
        if (events && events->TouchBelongsToInterface(touch.fingerId)) {
            continue;
        }
        m_PendingTaps.push_back(touch.position);
    }
}

void TouchEventMonitor::FixedUpdate() {
    if (m_PendingTaps.empty()) {
        return;
    }
    const std::vector<Vector2> taps = std::move(m_PendingTaps);
    // A moved-from vector is not guaranteed to be empty, so it is cleared before Update fills it
    // again.
    m_PendingTaps.clear();
    const Camera* camera = Camera::main();
    // Taps taken from the queue while there is no main camera are dropped, not kept for later.
    if (!camera) {
        return;
    }
    for (const Vector2 screen : taps) {
        const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        if (Touchable* touchable = TouchableAt(world.xy())) {
            touchable->OnTouched();
        }
    }
}

}  // namespace vs
