/*
 * Builds the loading screen's objects in one pass and hands the slider and the percent text to a
 * LoadingScreen component, which is left to drive them. The sprite list for the same screen is
 * kept beside the builder.
 */
#include "scenes/LoadingScene.h"

#include "core/game/LoadingScreen.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/common/TitleArt.h"
#include "scenes/common/UiFactory.h"
#include "ui/localization/LocalizedText.h"

namespace vs {

namespace {
// Shared by the builder and LoadingScreenPictures, so a changed sprite name reaches both.
constexpr const char* kBarFrameSprite = "ui/loading_barframe";
constexpr const char* kBarFillSprite = "ui/progressbar_fill";
}  // namespace

void BuildLoadingScene(Scene& scene) {
    Canvas& canvas = CreateCanvas(scene, "Canvas", 0);
    GameObject& root = canvas.gameObject();
    CreateTitleArt(root);

    // The bar: a frame with the fill inside it, driven by a slider.
    Image& frame = CreateImage(root, "ProgressSlider", kBarFrameSprite,
                               Place::At({0.5f, 0.3f}, {}, {870, 110}));
    // Stretches with the frame, less a margin: 870 by 110 leaves 780 by 54, starting 30 from the
    // left edge.
    RectTransform& fillArea = CreateRect(frame.gameObject(), "FillArea",
                                         {{0, 0}, {1, 1}, {0, 0.5f}, {30, 0}, {-90, -56}});
    // Has no width of its own; it becomes the slider's fillRect below.
    Image& fill = CreateImage(fillArea.gameObject(), "Fill", kBarFillSprite,
                              {{0, 0}, {0, 1}, {0, 0.5f}, {}, {0, 0}});
    auto& slider = frame.gameObject().AddComponent<Slider>();
    slider.SetRange(0.0f, 1.0f);
    slider.fillRect = fill.gameObject().GetComponent<RectTransform>();
    slider.SetInteractable(false);  // it shows progress; nobody drags it

    // The texts stand 110 below and above the bar's centre; half the bar is 55 and half a text 40,
    // which leaves a gap of 15.
    Text& percent = CreateText(root, "ProgressText", "0 %", Place::At({0.5f, 0.3f}, {0, -110}, {600, 80}), 56,
                               Color::White(), TextAnchor::MiddleCenter, true);
    Text& caption = CreateText(root, "Caption", "Loading…", Place::At({0.5f, 0.3f}, {0, 110}, {800, 80}), 52,
                               Color::White(), TextAnchor::MiddleCenter, true);
    caption.gameObject().AddComponent<LocalizedText>().key = "loading";

    auto& screen = scene.CreateGameObject("LoadingScreen").AddComponent<LoadingScreen>();
    screen.m_ProgressSlider = &slider;
    screen.m_ProgressText = &percent;
}

std::vector<std::string> LoadingScreenPictures() {
    std::vector<std::string> pictures = TitleArtPictures();
    pictures.emplace_back(kBarFrameSprite);
    pictures.emplace_back(kBarFillSprite);
    return pictures;
}

}  // namespace vs
