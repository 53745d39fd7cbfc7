#include "scenes/common/TitleArt.h"

#include "platform/ui/Image.h"
#include "scenes/common/UiFactory.h"

namespace vs {

namespace {
/// The logo's place on the 1080 x 1920 canvas, above the title's tagline and the loading bar.
constexpr Vector2 kLogoAnchor{0.5f, 0.68f};
constexpr Vector2 kLogoSize{900.0f, 340.0f};
}  // namespace

void CreateTitleArt(GameObject& canvasRoot) {
    CreateImage(canvasRoot, "Backdrop", "ui/title_background", Place::Fill());
    CreateImage(canvasRoot, "Logo", "ui/logo", Place::At(kLogoAnchor, {}, kLogoSize));
}

}  // namespace vs
