#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/input/Screen.h"

namespace vs {
namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::~Camera() { std::erase(Enabled(), this); }

void Camera::OnEnable() {
    auto& cameras = Enabled();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
    for (Camera* c : Enabled()) {
        if (!c->IsDestroying() && c->isActiveAndEnabled() && c->tag() == kMainTag) return c;
    }
    return nullptr;
}

int Camera::pixelWidth() { return Screen::width(); }
int Camera::pixelHeight() { return Screen::height(); }

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform& t = gameObject().transform;
    const Vector3 eye = t.position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    // Screen point relative to the centre, in scene units, in the camera's frame.
    const float x = (screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f) * halfWidth;
    const float y = (screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f) * halfHeight;
    const float radians = t.rotation() * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {eye.x + c * x - s * y, eye.y + s * x + c * y, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& t = gameObject().transform;
    const Vector3 eye = t.position();
    const float dx = world.x - eye.x;
    const float dy = world.y - eye.y;
    const float radians = -t.rotation() * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float x = c * dx - s * dy;
    const float y = s * dx + c * dy;
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    const float sx = halfWidth != 0.0f ? (x / halfWidth + 1.0f) * 0.5f * static_cast<float>(pixelWidth()) : 0.0f;
    const float sy = halfHeight != 0.0f ? (y / halfHeight + 1.0f) * 0.5f * static_cast<float>(pixelHeight()) : 0.0f;
    return {sx, sy, world.z - eye.z};
}

}  // namespace vs
