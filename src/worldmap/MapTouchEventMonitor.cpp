/*
 * Turns a press on the map into the OnTouched action of a touchable. The press arrives either
 * through the touchable's own button or through OnClick, which looks up what lies under the first
 * touch, and both paths end in Touch. Touch refuses while the monitor is disabled, which is how an
 * enabled mask blocks the map.
 */
#include "worldmap/MapTouchEventMonitor.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace vs {

void MapTouchable::Awake() {
    if (Button* area = m_Area.Get()) {
        area->onClick.AddListener(*this, [this] {
            MapTouchEventMonitor* monitor = gameObject().GetComponentInParent<MapTouchEventMonitor>();
            if (monitor) {
                monitor->Touch(*this);
            }
        });
    }
}

void MapTouchable::SetTouchEnabled(bool on) {
    if (Button* area = m_Area.Get()) {
        area->SetInteractable(on);
    }
}

// Without an area the touchable counts as disabled, so Touch refuses it.
bool MapTouchable::IsTouchEnabled() const {
    const Button* area = m_Area.Get();
    return area && area->interactable();
}

MapTouchable* MapTouchEventMonitor::Detect(Vector2 screen) {
    const EventSystem* events = EventSystem::current();
    const Graphic* hit = events ? events->Raycast(screen) : nullptr;
    if (!hit) {
        return nullptr;
    }
    // The graphic hit may be a child picture, so the touchable is sought up the hierarchy.
    MapTouchable* touchable = hit->gameObject().GetComponentInParent<MapTouchable>();
    return touchable && touchable->IsTouchEnabled() ? touchable : nullptr;
}

void MapTouchEventMonitor::OnClick() {
    // GetTouch(0) below needs at least one touch.
    if (Input::touchCount() < 1) {
        return;
    }
    if (MapTouchable* touchable = Detect(Input::GetTouch(0).position)) {
        Touch(*touchable);
    }
}

bool MapTouchEventMonitor::Touch(MapTouchable& touchable) {
    // An empty action is refused as well, since calling an empty std::function throws. True means
    // that the action ran.
    if (!enabled() || !gameObject().activeInHierarchy() || !touchable.IsTouchEnabled() || !touchable.OnTouched) {
        return false;
    }
    // A copy: the action may switch the stage, which ends this picture.
    const std::function<void()> action = touchable.OnTouched;
    action();
    return true;
}

void MapTouchEventMask::OnEnable() {
    if (MapTouchEventMonitor* monitor = m_EventMonitor.Get()) {
        monitor->SetEnabled(false);
    }
}

void MapTouchEventMask::OnDisable() {
    if (MapTouchEventMonitor* monitor = m_EventMonitor.Get()) {
        monitor->SetEnabled(true);
    }
}

}  // namespace vs
