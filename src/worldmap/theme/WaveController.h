#pragma once
// Water that sways: each wave starts its animation at a random point of its loop
// whenever it starts or comes back into view, so that neighbouring waves never
// move in step.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace vs {

class Animator;

class WaveController : public Behaviour {
public:
    /// Only restarts its own animation; reads no transform.
    static constexpr bool kOnlyFeedsDrawing = true;

    Ref<Animator> m_Animator;  ///< its own animation, found as it starts

    void Start() override;
    void OnEnable() override;

private:
    void RestartAtRandomTime();
};

}  // namespace vs
