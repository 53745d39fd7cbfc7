#pragma once
// Free handling of an orthographic camera, without limits: one finger pans, two
// fingers pan, zoom and twist it so that the scene point under the fingers'
// centre stays under it.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/camera/TwoFingerTracking.h"

namespace vs {

class Camera;

class TouchCamera : public Behaviour {
public:
    /// Nothing for a builder to set: it moves the camera on its own object.
    static constexpr auto SceneFields() { return FieldsOf<TouchCamera>(); }

    /// Takes the camera on this object.
    void Start() override;
    void Update() override;

    TwoFingerTracking m_Tracking;

private:
    Ref<Camera> m_Camera;
};

}  // namespace vs
