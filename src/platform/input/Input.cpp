/*
 * Answers queries from the static touch list that InputSystem rewrites at frame begin; button
 * state is derived from touch 0's phase.
 */
#include "platform/input/Input.h"

namespace vs {

int Input::touchCount() { return static_cast<int>(s_Touches.size()); }

Touch Input::GetTouch(int index) {
    // With two touches, index 2 yields a Canceled touch of finger -1.
    if (index < 0 || index >= touchCount()) return Touch{-1, TouchPhase::Canceled, {}, {}};
    return s_Touches[static_cast<std::size_t>(index)];
}

const Touch* Input::Find(int fingerId) {
    for (const Touch& t : s_Touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

Vector2 Input::mousePosition() { return s_Mouse; }

bool Input::GetMouseButton(int button) {
    const Touch* t = MouseTouch(button);
    // Began counts as held too; the release frame already reads false.
    return t && !IsFinal(t->phase);
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* t = MouseTouch(button);
    return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* t = MouseTouch(button);
    return t && IsFinal(t->phase);
}

Vector2 Input::mouseScrollDelta() { return s_Scroll; }

}  // namespace vs
