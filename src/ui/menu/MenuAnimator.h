#pragma once
// The opening motion of a menu or banner: the trigger "Show" makes the object
// swell from a little smaller to its full size with a slight overshoot over
// `m_Duration` seconds (the window draws widgets scaled about their pivot).
// A stand-in for a state-machine animator: only the "Show" trigger exists.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/math/Vector.h"

namespace vs {

class MenuAnimator : public Behaviour {
public:
    static constexpr std::string_view kShowTrigger = "Show";

    /// Seconds of the opening ease.
    float m_Duration = 0.2f;
    /// Scale at the start of the ease, as a fraction of the rest scale.
    float m_StartScale = 0.8f;

    /// "Show" restarts the opening ease; other triggers are ignored.
    void SetTrigger(std::string_view trigger);
    /// True while the ease runs.
    [[nodiscard]] bool isPlaying() const { return m_Playing; }
    /// The ease at `t` in 0..1: 0 at the start, 1 at the end, above 1 shortly before it.
    [[nodiscard]] static float Ease(float t);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply(float fraction);

    Vector3 m_RestScale = Vector3::One();
    float m_Elapsed = 0.0f;
    bool m_Playing = false;
};

}  // namespace vs
