#include "scenes/StageView.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/StagePieces.h"

namespace vs {
namespace {

using L = StageLayout;
/// Height of the free storey between the highest shaft and the roof.
constexpr float kRoofLift = 2.7f;

/// A stage picture at a depth of its own (scenery stands behind the building).
SpriteRenderer& Picture(GameObject& parent, const char* name, const char* sprite, Vector3 position,
                        const char* layer, int order) {
    SpriteRenderer& renderer = CreatePicture(parent, name, sprite, {position.x, position.y}, order, layer);
    renderer.transform().localPosition.z = position.z;
    return renderer;
}

}  // namespace

// ---- StageScrollCamera -----------------------------------------------------------

float StageScrollCamera::LowestCameraY() const { return m_BottomY + L::kCameraSize; }

float StageScrollCamera::HighestCameraY() const {
    const float top = m_ExtentPoint ? m_ExtentPoint->transform.position().y : 0.0f;
    return std::max(LowestCameraY(), top + m_RoofClearance - L::kCameraSize);
}

float StageScrollCamera::CameraY(float normalized) const {
    return LowestCameraY() + std::clamp(normalized, 0.0f, 1.0f) * (HighestCameraY() - LowestCameraY());
}

void StageScrollCamera::LateUpdate() {
    ScrollRect* scroll = m_ScrollView.Get();
    if (!scroll || !scroll->content) return;
    // The content is the viewport plus the building's scroll range, at 100
    // canvas units per scene unit, so a drag moves the building under the finger.
    const float range = HighestCameraY() - LowestCameraY();
    RectTransform& content = *scroll->content;
    const float wanted = 1920.0f + range * L::kPixelsPerUnit;
    if (std::abs(content.sizeDelta.y - wanted) > 0.5f || content.anchorMin.y != 1.0f) {
        const float normalized = scroll->verticalNormalizedPosition();
        content.anchorMin = {0.0f, 1.0f};
        content.anchorMax = {1.0f, 1.0f};
        content.pivot = {0.5f, 1.0f};
        content.sizeDelta = {0.0f, wanted};
        scroll->SetVerticalNormalizedPosition(normalized);
    }
    Vector3 position = transform().localPosition;
    position.y = CameraY(scroll->verticalNormalizedPosition());
    transform().localPosition = position;
}

// ---- ParallaxLayer ----------------------------------------------------------------

void ParallaxLayer::LateUpdate() {
    if (!m_Camera) return;
    Vector3 position = transform().localPosition;
    position.y = m_BaseY + m_Camera->transform.position().y * m_Factor;
    transform().localPosition = position;
}

// ---- building the view --------------------------------------------------------------

Camera& BuildStageView(Scene& scene, GameObject& stageRoot, GameObject& extentPoint, ScrollRect& scroll) {
    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.tag = Camera::kMainTag;
    cameraObject.transform.localPosition = {L::kWidth / 2.0f, 0.0f, -10.0f};
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = L::kCameraSize;
    auto& follow = cameraObject.AddComponent<StageScrollCamera>();
    follow.m_ScrollView = &scroll;
    follow.m_ExtentPoint = &extentPoint;
    follow.m_BottomY = -L::kGroundFloorHeight - 2.4f;

    // The sky stays on screen; hills and midground slide behind the building.
    // (Pivots: the sky hangs from its top-left corner, hills and midground stand
    // on their bottom-left corner, the ground hangs from its top-left corner.)
    Picture(cameraObject, "Sky", "country/background_sky", {-L::kWidth / 2.0f, L::kCameraSize, 20.0f},
            "Background", 0);
    GameObject& scenery = scene.CreateGameObject("Scenery");
    scenery.transform.localPosition = {0.0f, 0.0f, 10.0f};
    const float firstCameraY = follow.LowestCameraY();
    auto addLayer = [&](const char* name, const char* sprite, float factor, float y, int order) {
        SpriteRenderer& layer = Picture(scenery, name, sprite, {0.0f, y, 0.0f}, "Background", order);
        auto& parallax = layer.gameObject().AddComponent<ParallaxLayer>();
        parallax.m_Camera = &cameraObject;
        parallax.m_Factor = factor;
        // At the first view the layer stands at `y`; it then lags the camera.
        parallax.m_BaseY = y - firstCameraY * factor;
    };
    addLayer("Hills", "country/background_hills", 0.85f, 0.6f, 1);
    addLayer("Midground", "country/background_midground", 0.6f, -0.8f, 2);

    // The ground level and the soil under the first shaft, and the roof on top of
    // the highest shaft (the extent point rises one shaft height per shaft).
    Picture(stageRoot, "GroundFloor", "country/ground_floor", {0.0f, 0.0f, 4.0f}, "Background", 4);
    Picture(stageRoot, "Ground", "country/ground", {0.0f, -L::kGroundFloorHeight, 5.0f}, "Background", 5);
    // The roof keeps one storey free above the highest shaft: the next shaft's
    // build sign stands there.
    Picture(extentPoint, "Roof", "country/roof", {0.0f, kRoofLift, 1.0f}, "Default", -5);
    return camera;
}

}  // namespace vs
