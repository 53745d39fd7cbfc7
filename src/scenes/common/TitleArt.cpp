#include "scenes/common/TitleArt.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "scenes/common/UiFactory.h"
#include "ui/effects/Spin.h"

namespace vs {

namespace {
/// The logo's place on the 1080 x 1920 canvas, above the title's tagline and the loading bar.
constexpr Vector2 kLogoAnchor{0.5f, 0.68f};
constexpr Vector2 kLogoSize{900.0f, 340.0f};
/// The sunburst's hub, 760 px below the top of the canvas; its picture covers every
/// corner of the screen at any turn.
constexpr Vector2 kRaysAnchor{0.5f, 1.0f - 760.0f / 1920.0f};
constexpr Vector2 kRaysSize{2600.0f, 2600.0f};
constexpr float kRaysDegreesPerSecond = 5.0f;
/// The hills along the bottom, in front of the rays.
constexpr float kHillsHeight = 540.0f;
}  // namespace

void CreateTitleArt(GameObject& canvasRoot) {
    CreateImage(canvasRoot, "Backdrop", "ui/title_background", Place::Fill()).raycastTarget = false;
    Image& rays = CreateImage(canvasRoot, "Rays", "ui/title_rays", Place::At(kRaysAnchor, {}, kRaysSize));
    rays.raycastTarget = false;
    rays.gameObject().AddComponent<Spin>().m_DegreesPerSecond = kRaysDegreesPerSecond;
    CreateImage(canvasRoot, "Hills", "ui/title_hills", Place::Bottom(kHillsHeight)).raycastTarget = false;
    CreateImage(canvasRoot, "Logo", "ui/logo", Place::At(kLogoAnchor, {}, kLogoSize));
}

}  // namespace vs
