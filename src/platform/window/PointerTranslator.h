#pragma once
// Turns SDL's mouse, wheel and finger events into the game's touches: the
// mouse is touch 0 (press, drag, release), real fingers get the lowest free
// touch ids, the wheel scrolls, and Ctrl with the wheel plays a two-finger
// pinch around the mouse (wheel up spreads the fingers: zoom in). Positions are
// in drawable pixels with the origin at the bottom left, as the game expects.

#include <cstdint>
#include <functional>
#include <map>

#include "platform/math/Vector.h"

union SDL_Event;

namespace vs {

enum class TouchPhaseKind { Began, Moved, Ended, Cancelled };

class PointerTranslator {
public:
    /// Where the translated input goes.
    struct Sink {
        std::function<void(int id, TouchPhaseKind phase, Vector2 position)> touch;
        std::function<void(Vector2 position, Vector2 delta)> scroll;
        std::function<void(Vector2 position)> hover;  ///< the mouse moved with no button held
    };
    /// Fingers of the emulated pinch start this far from the mouse, in pixels,
    /// and move apart by this factor per wheel step.
    static constexpr float kPinchStartOffset = 80.0f;
    static constexpr float kPinchStep = 1.1f;

    explicit PointerTranslator(Sink sink) : m_Sink(std::move(sink)) {}

    /// The window's size in its own units and its drawable size in pixels
    /// (they differ on high-density screens).
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    /// Handles one SDL event; events that are not pointer input are ignored.
    void Handle(const SDL_Event& event);
    /// Lifts every finger (the window lost focus or closes).
    void CancelAll();

    [[nodiscard]] bool pinching() const { return m_Pinching; }

private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromNormalized(float x, float y) const;
    void EndPinch();
    int FreeId() const;

    Sink m_Sink;
    int m_WindowW = 1, m_WindowH = 1, m_PixelW = 1, m_PixelH = 1;
    bool m_MouseDown = false;
    Vector2 m_Mouse{};
    bool m_Pinching = false;
    float m_PinchOffset = kPinchStartOffset;
    std::map<std::int64_t, int> m_Fingers;  // SDL finger id -> touch id
};

}  // namespace vs
