#pragma once
// An orthographic camera looking at the scene along the view axis: it shows
// 2 × orthographicSize scene units from the bottom to the top of the screen
// (and as much as the screen's aspect gives across), centred on its object's
// position and turned with its object. The screen size comes from Screen.
// Camera::main() is the first enabled camera on an active object tagged
// "MainCamera", in the order they were enabled.

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace vs {

class Camera : public Behaviour {
public:
    static constexpr const char* kMainTag = "MainCamera";

    /// Half the visible height in scene units.
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::Black();

    /// The main camera, or nullptr.
    [[nodiscard]] static Camera* main();

    [[nodiscard]] static int pixelWidth();
    [[nodiscard]] static int pixelHeight();
    [[nodiscard]] float aspect() const;

    /// A screen point (pixels, origin bottom left; z is the distance in front of
    /// the camera) in scene coordinates.
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// A scene point in screen pixels (z: its distance in front of the camera).
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;
};

}  // namespace vs
