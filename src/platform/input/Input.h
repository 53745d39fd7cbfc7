#pragma once
// Touches and the mouse as the game rules read them, for the current frame.
// Positions are screen pixels with the origin at the bottom left.
//
// A touch is seen in phase Began in the frame it went down, Moved or
// Stationary while it stays, and Ended (or Canceled) in exactly one frame,
// after which it is gone. A touch that goes down and up between two frames is
// still seen Began in one frame and Ended in the next, so no tap is lost.
// The mouse is touch 0: the window front end feeds its button and motion as
// that touch, and mousePosition follows it (and plain motion too).
// Nothing changes during a frame: the InputSystem applies what was fed in at
// the beginning of the next frame.

#include <vector>

#include "platform/math/Vector.h"

namespace vs {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Whether a touch in `phase` is being lifted (seen this frame, gone the next).
[[nodiscard]] constexpr bool IsFinal(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};       ///< screen pixels, origin bottom left
    Vector2 deltaPosition{};  ///< movement since the previous frame
};

class InputSystem;

class Input {
public:
    [[nodiscard]] static int touchCount();
    /// The touch at `index` (0 to touchCount() - 1), in the order the fingers went down.
    [[nodiscard]] static Touch GetTouch(int index);
    [[nodiscard]] static Vector2 mousePosition();
    /// Mouse button 0 (touch 0): held, pressed this frame, released this frame.
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    /// Wheel movement this frame (y up: away from the user).
    [[nodiscard]] static Vector2 mouseScrollDelta();

private:
    friend class InputSystem;
    [[nodiscard]] static const Touch* Find(int fingerId);
    /// The touch that stands for mouse `button` (only button 0 has one), or nullptr.
    [[nodiscard]] static const Touch* MouseTouch(int button) { return button == 0 ? Find(0) : nullptr; }
    static inline std::vector<Touch> s_Touches;
    static inline Vector2 s_Mouse{};
    static inline Vector2 s_Scroll{};
};

}  // namespace vs
