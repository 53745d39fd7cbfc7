// The tutorial overlay of the main scene: its own canvas above the menus, the
// dimming in four pieces around the highlight, the parent of the copies, the
// press area over a copied stage object, the pointing hand and the message panel.

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/common/UiFactory.h"
#include "scenes/common/WindowFit.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuWidgets.h"
#include "ui/guide/FloatingArrow.h"
#include "ui/guide/GuideHelper.h"

namespace vs {
namespace {

/// The dimming: a dark tile tinted translucent, so the game shows through at a third.
constexpr Color kDimColour = Color::FromBytes(255, 255, 255, 215);
constexpr Vector2 kPanelPixels{960, 300};
constexpr float kPanelBottom = 220.0f;
constexpr Vector2 kHandPixels{120, 120};
/// The hint to go on, softer than the message.
constexpr Color kHintColour = Color::FromBytes(140, 98, 60);

/// A clear button over `place` (it takes presses; nothing of it is drawn).
Button& ClearButton(GameObject& parent, const char* name, const Place& place) {
    Button& button = CreateButton(parent, name, "", place);
    button.GetComponent<Image>()->color = Color::Clear();
    return button;
}

}  // namespace

GuideHelper& BuildGuideOverlay(Scene& scene) {
    Canvas& canvas = CreateCanvas(scene, "GuideCanvas", kGuideCanvasOrder);
    canvas.gameObject().AddComponent<CanvasFitsWindow>();
    // The overlay's own button covers everything: a press beside the copy goes nowhere.
    Button& blocker = ClearButton(canvas.gameObject(), "Guide", Place::Fill());
    GameObject& overlay = blocker.gameObject();

    std::vector<Ref<RectTransform>> dimming;
    for (const char* name : {"DimAbove", "DimBelow", "DimLeft", "DimRight"}) {
        Image& piece = CreateImage(overlay, name, "ui/guide_dim", Place::Fill(), kDimColour);
        piece.raycastTarget = false;
        dimming.emplace_back(piece.GetComponent<RectTransform>());
    }
    RectTransform& copies = CreateRect(overlay, "Copies", Place::Fill());
    Button& pressArea = ClearButton(overlay, "PressArea", Place::Fill());

    Image& hand = CreateImage(overlay, "Pointer", "icons/hand_pointer", Place::At({0, 0}, {}, kHandPixels, {0, 0}));
    hand.raycastTarget = false;
    hand.gameObject().AddComponent<FloatingArrow>();

    // The card's rule (y 214 of its 300) parts the message above from the hint below.
    Image& panel = CreateImage(overlay, "Message", "ui/guide_panel",
                               Place::At({0.5f, 0}, {0, kPanelBottom}, kPanelPixels, {0.5f, 0}));
    panel.raycastTarget = false;
    Text& message = CreateText(panel.gameObject(), "Text", "", {{0.07f, 0.3f}, {0.93f, 0.9f}, {0.5f, 0.5f}, {}, {}},
                               40, menu_look::kInk, TextAnchor::MiddleCenter, true);
    Text& hint = CreateLocalizedText(panel.gameObject(), "TapHint", "guide_tap",
                                     {{0.1f, 0.08f}, {0.9f, 0.27f}, {0.5f, 0.5f}, {}, {}}, 30, kHintColour,
                                     TextAnchor::MiddleCenter, false);
    hint.bestFit = true;

    // Woken only once its fields are set, also when built into a running scene.
    overlay.SetActive(false);
    auto& guide = overlay.AddComponent<GuideHelper>();
    guide.m_Image = &panel.gameObject();
    guide.m_Message = &message;
    guide.m_Button = &blocker;
    guide.m_Dimming = std::move(dimming);
    guide.m_CopyParent = &copies;
    guide.m_PressArea = &pressArea;
    guide.m_Pointer = hand.GetComponent<RectTransform>();
    overlay.SetActive(true);
    return guide;
}

}  // namespace vs
