#pragma once
// What the EventSystem tells widgets about a pointer (a touch or the mouse),
// and the interface of the components that listen. A component takes part by
// deriving from PointerHandler beside Behaviour and saying which kinds of
// events it wants; the EventSystem sends each event to the nearest wanting,
// enabled handler at or above the graphic that was hit.

#include "platform/math/Vector.h"

namespace vs {

struct PointerEventData {
    /// 0 for the mouse and the first finger.
    int pointerId = 0;
    /// Screen pixels, origin bottom-left.
    Vector2 position{};
    Vector2 pressPosition{};
    /// Movement since the last event of this pointer, in screen pixels.
    Vector2 delta{};
    /// Wheel steps (y > 0: away from the user, "up").
    Vector2 scrollDelta{};
    /// The screen the positions are in, for conversions into a canvas.
    Vector2 screenSize{};
    /// The press is still a candidate for a click.
    bool eligibleForClick = false;
    bool dragging = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// Takes presses: down, up, click, enter and exit while pressed. A handler
    /// that wants presses receives them even when it will ignore them (a
    /// non-interactable button), so they do not reach what lies beneath.
    [[nodiscard]] virtual bool WantsPress() const { return false; }
    [[nodiscard]] virtual bool WantsDrag() const { return false; }
    [[nodiscard]] virtual bool WantsScroll() const { return false; }
    /// False: a drag begins at the press, without waiting for the pointer to move.
    [[nodiscard]] virtual bool UsesDragThreshold() const { return true; }

    virtual void OnPointerDown(PointerEventData& data) { (void)data; }
    virtual void OnPointerUp(PointerEventData& data) { (void)data; }
    virtual void OnPointerClick(PointerEventData& data) { (void)data; }
    /// The held pointer came back over / left this handler's object.
    virtual void OnPointerEnter(PointerEventData& data) { (void)data; }
    virtual void OnPointerExit(PointerEventData& data) { (void)data; }
    virtual void OnBeginDrag(PointerEventData& data) { (void)data; }
    virtual void OnDrag(PointerEventData& data) { (void)data; }
    virtual void OnEndDrag(PointerEventData& data) { (void)data; }
    virtual void OnScroll(PointerEventData& data) { (void)data; }
};

}  // namespace vs
