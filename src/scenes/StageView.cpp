#include "scenes/StageView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/game/GameManager.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/common/WindowFit.h"
#include "scenes/stage/StageAnimations.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/StagePieces.h"
#include "ui/camera/ScrollCamera.h"
#include "ui/effects/Drift.h"
#include "worldmap/theme/BackgroundManipulator.h"
#include "worldmap/theme/WaveController.h"
#include "worldmap/theme/WaveMoving.h"

namespace vs {
namespace {

using L = StageLayout;

/// A stage picture at a depth of its own (scenery stands behind the building).
SpriteRenderer& Picture(GameObject& parent, const char* name, const char* sprite, Vector3 position,
                        const char* layer, int order) {
    SpriteRenderer& renderer = CreatePicture(parent, name, sprite, {position.x, position.y}, order, layer);
    renderer.transform().SetLocalPosition(position);
    return renderer;
}

}  // namespace

// ---- StageCameraFit --------------------------------------------------------------

void StageCameraFit::Fit() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    const float half = window_fit::CameraHalfHeight(window_fit::ScreenSize(), L::kWidth, L::kCameraSize);
    camera->orthographicSize = half;
    if (GameObject* sky = m_Sky.Get()) {
        // The sky's art is the reference view; it grows from the view's top centre.
        const float scale = half / L::kCameraSize;
        sky->transform.SetLocalScale({scale, scale, 1.0f});
        sky->transform.SetLocalPosition({-L::kWidth * 0.5f * scale, half, sky->transform.localPosition().z});
    }
}

// ---- StageScrollCamera -----------------------------------------------------------

float StageScrollCamera::HalfHeight() const {
    const Camera* camera = GetComponent<Camera>();
    return camera ? camera->orthographicSize : L::kCameraSize;
}

float StageScrollCamera::TopBarHeight() {
    return L::kTopBarPixels / L::kPixelsPerUnit;
}

float StageScrollCamera::BuildingTop() const {
    const GameObject* extent = m_ExtentPoint.Get();
    if (!extent) return 0.0f;
    const std::uint64_t place = extent->transform.placeVersion();
    if (m_TopOf != &extent->transform || m_TopPlace != place) {
        m_TopOf = &extent->transform;
        m_TopPlace = place;
        m_Top = extent->transform.position().y;
    }
    return m_Top;
}

float StageScrollCamera::LowestCameraY() const {
    return m_BottomY + HalfHeight();
}

float StageScrollCamera::HighestCameraY() const {
    // The roof's top rests just below the top bar.
    return std::max(LowestCameraY(), BuildingTop() + m_RoofClearance + L::kTopGap + TopBarHeight() - HalfHeight());
}

float StageScrollCamera::NewShaftInView(float top) const {
    return top + L::kNewShaftHeadroom + TopBarHeight() - HalfHeight();
}

float StageScrollCamera::CameraY(float normalized) const {
    return LowestCameraY() + std::clamp(normalized, 0.0f, 1.0f) * (HighestCameraY() - LowestCameraY());
}

StageScrollCamera::Inputs StageScrollCamera::ReadInputs() const {
    Inputs in;
    const ScrollRect* scroll = m_ScrollView.Get();
    in.scroll = scroll;
    in.content = scroll ? scroll->content.Get() : nullptr;
    in.viewport = scroll ? (scroll->viewport ? scroll->viewport.Get() : scroll->GetComponent<RectTransform>()) : nullptr;
    if (in.content) in.contentPlace = in.content->transform().placeVersion();
    if (in.viewport) in.viewportPlace = in.viewport->transform().placeVersion();
    if (const GameObject* extent = m_ExtentPoint.Get()) {
        in.extent = &extent->transform;
        in.extentPlace = extent->transform.placeVersion();
    }
    in.ownPlace = transform().placeVersion();
    in.halfHeight = HalfHeight();
    in.bottomY = m_BottomY;
    in.roofClearance = m_RoofClearance;
    return in;
}

void StageScrollCamera::Update() {
    ScrollRect* scroll = m_ScrollView.Get();
    if (!scroll || !scroll->content) return;
    // The usual frame: no scroll, no resize, no new shaft, the camera where this
    // left it. Placing again would then find no hold and the same camera y.
    if (!m_Placed || !(ReadInputs() == m_PlacedWith)) {
        Place(*scroll);
        m_PlacedWith = ReadInputs();
    }
    KeepJumpsToRange();
}

void StageScrollCamera::KeepJumpsToRange() const {
    if (ScrollCamera* jumps = m_Jumps.Get()) {
        jumps->m_MinX = jumps->m_MaxX = transform().localPosition().x;
        jumps->m_MinY = m_LowestY;
        jumps->m_MaxY = m_HighestY;
    }
}

void StageScrollCamera::Place(ScrollRect& scroll) {
    const float lowest = LowestCameraY();
    const float range = HighestCameraY() - lowest;
    const float top = BuildingTop();
    const float cameraY = transform().localPosition().y;

    // The content is the viewport plus the building's scroll range, at 100 canvas
    // units per scene unit, so a drag moves the building under the finger.
    RectTransform& content = *scroll.content;
    const RectTransform* viewport = scroll.viewport ? scroll.viewport.Get() : scroll.GetComponent<RectTransform>();
    const float viewHeight = viewport ? viewport->rect().height : Canvas::kReferenceResolution.y;
    const float wanted = viewHeight + range * L::kPixelsPerUnit;
    const bool resized =
        std::abs(content.sizeDelta().y - wanted) > 0.5f || content.anchorMin().y != 1.0f || content.anchorMax().y != 1.0f;

    // Where the camera must be held, if anywhere: the stage opens on its ground
    // floor; a resize by someone else (the game manager's, for a new shaft) or by the
    // window keeps the view where it was; a shaft just built comes into view.
    std::optional<float> hold;
    if (!m_Placed) {
        hold = lowest;
    } else if (resized || std::abs(cameraY - m_LastCameraY) > 0.0001f) {
        hold = cameraY;
    }
    if (m_Placed && top > m_LastTop + 0.001f) {
        hold = std::max(hold.value_or(cameraY), NewShaftInView(top));
    }
    if (resized) {
        content.SetAnchorMin({0.0f, 1.0f});
        content.SetAnchorMax({1.0f, 1.0f});
        content.SetPivot({0.5f, 1.0f});
        content.SetSizeDelta({0.0f, wanted});
    }
    if (hold) {
        scroll.SetVerticalNormalizedPosition(range > 0.0f ? (*hold - lowest) / range : 0.0f);
    }
    Vector3 position = transform().localPosition();
    position.y = CameraY(scroll.verticalNormalizedPosition());
    transform().SetLocalPosition(position);
    m_Placed = true;
    m_LastTop = top;
    m_LastCameraY = position.y;
    m_LowestY = lowest;
    m_HighestY = lowest + range;
}

bool JumpStage(bool top) {
    GameManager* gm = GameManager::Instance.Get();
    ScrollRect* scroll = gm ? gm->m_ScrollView.Get() : nullptr;
    if (!scroll || !scroll->isActiveAndEnabled()) return false;
    const Camera* camera = Camera::main();
    const auto* follow = camera ? camera->GetComponent<StageScrollCamera>() : nullptr;
    ScrollCamera* jumps = follow ? follow->m_Jumps.Get() : nullptr;
    if (!jumps) return false;
    scroll->StopMovement();
    top ? jumps->FastScrollToTop() : jumps->FastScrollToBottom();
    return true;
}

// ---- building the view --------------------------------------------------------------

Camera& BuildStageView(Scene& scene, GameObject& stageRoot, GameObject& extentPoint, ScrollRect& scroll) {
    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.SetTag(Camera::kMainTag);
    cameraObject.transform.SetLocalPosition({L::kWidth / 2.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = L::kCameraSize;
    // Beside the building (windows wider than 9:16) the view is dark, like a letterbox.
    camera.backgroundColor = Color::FromBytes(30, 20, 16);
    auto& fit = cameraObject.AddComponent<StageCameraFit>();
    auto& follow = cameraObject.AddComponent<StageScrollCamera>();
    // Only its jumps: the stage's scroll view pans the building under the finger.
    auto& jumps = cameraObject.AddComponent<ScrollCamera>();
    jumps.SetEnabled(false);
    jumps.m_FastScrollSpeed = L::kJumpSpeed;
    follow.m_Jumps = &jumps;
    follow.m_ScrollView = &scroll;
    follow.m_ExtentPoint = &extentPoint;
    follow.m_BottomY = L::kViewBottom;
    follow.m_RoofClearance = L::kRoofLift + L::kRoofHeight;

    // The sky stays on screen; hills and midground slide behind the building.
    // (Pivots: the sky hangs from its top-left corner, hills and midground stand
    // on their bottom-left corner, the ground hangs from its top-left corner.)
    fit.m_Sky = &AddCostume(Picture(cameraObject, "Sky", "country/background_sky",
                                    {-L::kWidth / 2.0f, L::kCameraSize, 20.0f}, "Background", 0),
                            "background_sky?")
                     .gameObject();
    // Clouds drift across the sky, in front of it and behind the hills.
    for (const StageLayout::Cloud& cloud : L::kClouds) {
        SpriteRenderer& puff = CreatePicture(*fit.m_Sky, "Cloud", cloud.sprite, cloud.start, 0, "Background");
        puff.color.a = L::kCloudAlpha;
        auto& drift = puff.gameObject().AddComponent<Drift>();
        drift.m_Speed = cloud.speed;
        drift.m_Left = L::kCloudLeft;
        drift.m_Right = L::kCloudRight;
    }
    GameObject& scenery = scene.CreateGameObject("Scenery");
    scenery.transform.SetLocalPosition({0.0f, 0.0f, 10.0f});
    // The camera starts where the stage opens, so that the layers anchor on the
    // first view: each stands at its `y` there and then lags the camera.
    const Vector3 cameraAt = cameraObject.transform.localPosition();
    cameraObject.transform.SetLocalPosition({cameraAt.x, follow.LowestCameraY(), cameraAt.z});
    auto addLayer = [&](const char* name, const char* sprite, const char* costume, float factor, float y, int order) {
        SpriteRenderer& layer =
            AddCostume(Picture(scenery, name, sprite, {0.0f, y, 0.0f}, "Background", order), costume);
        auto& parallax = layer.gameObject().AddComponent<BackgroundManipulator>();
        parallax.m_Foreground = &cameraObject;
        // The share of the camera's movement the layer makes: far layers nearly keep
        // their place on screen, nearer ones slide behind the building.
        parallax.m_SpeedScale = factor;
    };
    addLayer("Hills", "country/background_hills", "background_hills?", L::kHillsParallax, 0.6f, 1);
    addLayer("Midground", "country/background_midground", "background_midground?", L::kMidgroundParallax, -0.8f, 2);

    // The ground level and the soil under the first shaft, and the roof on top of
    // the highest shaft (the extent point rises one shaft height per shaft).
    AddCostume(Picture(stageRoot, "GroundFloor", "country/ground_floor", {0.0f, 0.0f, 4.0f}, "Background", 4),
               "ground_floor?");
    // Wave crests sway on the ground level's pond, each out of step with the other.
    for (const Vector2 at : L::kPondWaves) {
        GameObject& wave = Picture(stageRoot, "Wave", "country/water_wave", {at.x, at.y, 3.9f}, "Background", 6)
                               .gameObject();
        AddWaveAnimator(wave);
        wave.AddComponent<WaveController>();
        auto& sway = wave.AddComponent<WaveMoving>();
        sway.m_Strength = L::kWaveSway;
        sway.m_SpeedFactor = L::kWaveSpeed;
    }
    AddCostume(Picture(stageRoot, "Ground", "country/ground", {0.0f, -L::kGroundFloorHeight, 5.0f}, "Background", 5),
               "ground?");
    // The roof keeps one storey free above the highest shaft: the next shaft's
    // build sign stands there.
    AddCostume(Picture(extentPoint, "Roof", "country/roof", {0.0f, L::kRoofLift, 1.0f}, "Default", -5), "roof?");
    return camera;
}

}  // namespace vs
