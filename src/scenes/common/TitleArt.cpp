#include "scenes/common/TitleArt.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/common/UiFactory.h"
#include "ui/effects/Ambience.h"
#include "ui/effects/Spin.h"

namespace vs {

namespace {
/// The logo's place on the 1080 x 1920 canvas, above the title's tagline and the loading bar.
constexpr Vector2 kLogoAnchor{0.5f, 0.68f};
constexpr Vector2 kLogoSize{900.0f, 340.0f};
/// The sunburst's hub, 760 px below the top of the canvas: twelve rays round it, each as
/// long as the farthest point of the screen above the hills (a top corner, 932 px away).
constexpr Vector2 kRaysAnchor{0.5f, 1.0f - 760.0f / 1920.0f};
constexpr int kRays = 12;
constexpr Vector2 kRaySize{125.0f, 950.0f};
constexpr float kRaysDegreesPerSecond = 5.0f;
/// The hills along the bottom, in front of the rays.
constexpr float kHillsHeight = 540.0f;

constexpr const char* kSkySprite = "ui/title_sky";
constexpr const char* kRaySprite = "ui/title_ray";
constexpr const char* kHillsSprite = "ui/title_hills";
constexpr const char* kStillBackdropSprite = "ui/title_background";
constexpr const char* kLogoSprite = "ui/logo";

/// The sky, the turning sunburst in pieces and the hills in front of it.
void CreateTurningSunburst(GameObject& canvasRoot) {
    CreateImage(canvasRoot, "Backdrop", kSkySprite, Place::Fill()).raycastTarget = false;
    RectTransform& rays = CreateRect(canvasRoot, "Rays", Place::At(kRaysAnchor, {}, {0, 0}));
    rays.gameObject().AddComponent<Spin>().m_DegreesPerSecond = kRaysDegreesPerSecond;
    for (int i = 0; i < kRays; ++i) {
        // Each hangs from the hub by its bottom centre, a twelfth of a turn from the last.
        Image& ray = CreateImage(rays.gameObject(), "Ray", kRaySprite, Place::At({0.5f, 0.5f}, {}, kRaySize, {0.5f, 0.0f}));
        ray.raycastTarget = false;
        ray.gameObject().transform.SetLocalRotation(360.0f / kRays * static_cast<float>(i));
    }
    CreateImage(canvasRoot, "Hills", kHillsSprite, Place::Bottom(kHillsHeight)).raycastTarget = false;
}

}  // namespace

void CreateTitleArt(GameObject& canvasRoot) {
    if (Ambience::TurnsLargePictures()) {
        CreateTurningSunburst(canvasRoot);
    } else {
        // One still picture: the cheapest to draw, and all a headless run builds.
        CreateImage(canvasRoot, "Backdrop", kStillBackdropSprite, Place::Fill());
    }
    CreateImage(canvasRoot, "Logo", kLogoSprite, Place::At(kLogoAnchor, {}, kLogoSize));
}

std::vector<std::string> TitleArtPictures() {
    if (Ambience::TurnsLargePictures()) return {kSkySprite, kHillsSprite, kRaySprite, kLogoSprite};
    return {kStillBackdropSprite, kLogoSprite};
}

}  // namespace vs
