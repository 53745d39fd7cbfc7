#pragma once
// One-finger panning of an orthographic camera inside a rectangle (the content
// follows the finger), and animated jumps to the top or the bottom of it at a
// fixed speed per frame; a new jump stops the one running.

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Vector.h"

namespace vs {

class Camera;

class ScrollCamera : public Behaviour {
public:
    float m_MinX = 0.0f;
    float m_MaxX = 0.0f;
    float m_MinY = -20.0f;
    float m_MaxY = 0.0f;
    /// World units per frame of a jump.
    float m_FastScrollSpeed = 10.0f;

    /// What a scene builder may set: the allowed rectangle and the jump speed.
    static constexpr auto SceneFields() {
        return FieldsOf<ScrollCamera>(
            field::Optional("m_MinX", &ScrollCamera::m_MinX), field::Optional("m_MaxX", &ScrollCamera::m_MaxX),
            field::Optional("m_MinY", &ScrollCamera::m_MinY), field::Optional("m_MaxY", &ScrollCamera::m_MaxY),
            field::Optional("m_FastScrollSpeed", &ScrollCamera::m_FastScrollSpeed));
    }

    /// Takes the camera on this object.
    void Start() override;
    /// Pans with the first finger, clamped to the rectangle.
    void Update() override;

    /// Stops a running jump and glides to the top (m_MaxY) or the bottom (m_MinY).
    void FastScrollToTop();
    void FastScrollToBottom();
    /// True while a jump runs.
    [[nodiscard]] bool isGliding() const { return static_cast<bool>(m_Glide); }

private:
    Routine Glide(float target);
    void StartGlide(float target);

    Ref<Camera> m_Camera;
    std::optional<Vector2> m_OldTouchPosition;
    RoutineId m_Glide{};
};

}  // namespace vs
