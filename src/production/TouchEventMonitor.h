#pragma once
// The stage's tap detector: a finger lifted over a shaft, the elevator car or
// the warehouse touches that unit. Where the finger went down does not matter,
// unless it went down or came up over the interface (a button, an open menu):
// then the touch was the interface's, and no unit takes it.
// Lifted fingers are collected every frame and looked up on the next physics
// step, so a tap is not lost in a frame that runs no physics step.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Vector.h"

namespace vs {

class Touchable;

class TouchEventMonitor : public Behaviour {
public:
    /// The first touchable whose collider contains the scene point, or nullptr.
    [[nodiscard]] static Touchable* TouchableAt(Vector2 worldPoint);

    void Update() override;
    void FixedUpdate() override;

private:
    std::vector<Vector2> m_PendingTaps;  // screen positions of lifted fingers
};

}  // namespace vs
