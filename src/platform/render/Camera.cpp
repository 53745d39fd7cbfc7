#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/math/CosSin.h"

namespace vs {
namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

/// The last answer of Camera::main and what it was worked out from. The answer
/// depends on the enabled cameras and their order, on whether each is being
/// destroyed or is active and enabled (both change the activity version), and
/// on the tags. Stage buttons ask several times a frame, so while none of
/// these changed the answer is given again without the scan and its string
/// comparisons.
struct MainCameraAnswer {
    Camera* camera = nullptr;
    std::uint64_t cameras = 0;  // the count of changes to the enabled list
    std::uint64_t activity = 0;
    std::uint64_t tags = 0;
    bool known = false;
};

MainCameraAnswer& LastAnswer() {
    static MainCameraAnswer answer;
    return answer;
}

std::uint64_t& EnabledChanges() {
    static std::uint64_t changes = 0;
    return changes;
}

void Forget(std::vector<Camera*>& cameras, Camera* camera) {
    if (std::erase(cameras, camera) > 0) ++EnabledChanges();
}

}  // namespace

Camera::~Camera() { Forget(Enabled(), this); }

void Camera::OnEnable() {
    auto& cameras = Enabled();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) {
        cameras.push_back(this);
        ++EnabledChanges();
    }
}

void Camera::OnDisable() { Forget(Enabled(), this); }

Camera* Camera::main() {
    MainCameraAnswer& last = LastAnswer();
    if (last.known && last.cameras == EnabledChanges() && last.activity == GameObject::ActivityVersion() &&
        last.tags == GameObject::TagVersion()) {
        return last.camera;
    }
    Camera* found = nullptr;
    for (Camera* c : Enabled()) {
        if (!c->IsDestroying() && c->isActiveAndEnabled() && c->tag() == kMainTag) {
            found = c;
            break;
        }
    }
    last = {found, EnabledChanges(), GameObject::ActivityVersion(), GameObject::TagVersion(), true};
    return found;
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
    const CosSin turn(t.rotation() * std::numbers::pi_v<float> / 180.0f);
    const float c = turn.c;
    const float s = turn.s;
    return {eye.x + c * x - s * y, eye.y + s * x + c * y, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& t = gameObject().transform;
    const Vector3 eye = t.position();
    const float dx = world.x - eye.x;
    const float dy = world.y - eye.y;
    const CosSin turn(-t.rotation() * std::numbers::pi_v<float> / 180.0f);
    const float c = turn.c;
    const float s = turn.s;
    const float x = c * dx - s * dy;
    const float y = s * dx + c * dy;
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    const float sx = halfWidth != 0.0f ? (x / halfWidth + 1.0f) * 0.5f * static_cast<float>(pixelWidth()) : 0.0f;
    const float sy = halfHeight != 0.0f ? (y / halfHeight + 1.0f) * 0.5f * static_cast<float>(pixelHeight()) : 0.0f;
    return {sx, sy, world.z - eye.z};
}

}  // namespace vs
