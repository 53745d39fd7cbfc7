#pragma once
// Feeds input into the engine: front ends and tests inject touch events at any
// time; at the beginning of each frame the system turns them into the touches
// Input shows for that frame (see Input.h for the phases). One per engine.

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

namespace vs {

class InputSystem final : public EngineSystem {
public:
    /// Adds itself to `engine` (which must outlive it) and clears Input.
    explicit InputSystem(Engine& engine);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// The live input system, or nullptr.
    [[nodiscard]] static InputSystem* CurrentOrNull();

    /// A finger went down, moved or was lifted (Began, Moved, Ended or Canceled;
    /// Stationary is the system's own). Events of unknown fingers other than
    /// Began are ignored.
    void Inject(int fingerId, TouchPhase phase, Vector2 position);
    void TouchDown(int fingerId, Vector2 position) { Inject(fingerId, TouchPhase::Began, position); }
    void TouchMove(int fingerId, Vector2 position) { Inject(fingerId, TouchPhase::Moved, position); }
    void TouchUp(int fingerId, Vector2 position) { Inject(fingerId, TouchPhase::Ended, position); }
    void TouchCancel(int fingerId) { Inject(fingerId, TouchPhase::Canceled, {}); }
    /// The mouse moved without a button (mousePosition only).
    void MouseMove(Vector2 position);
    /// The wheel turned (summed over the frame).
    void Scroll(Vector2 delta);
    /// Lifts every finger as Canceled (focus lost).
    void CancelAll();

    void OnFrameBegin() override;

private:
    struct Pending {
        int fingerId;
        TouchPhase phase;
        Vector2 position;
    };
    /// Applies one event; false when it must wait for the next frame.
    bool Apply(const Pending& event);

    Engine& m_Engine;
    std::vector<Pending> m_Pending;
    std::vector<Pending> m_Deferred;
    bool m_HasMouseMove = false;
    Vector2 m_MouseMove{};
    Vector2 m_Scroll{};
};

}  // namespace vs
