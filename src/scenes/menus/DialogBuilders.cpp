/*
 * Builds the small dialogs, the alert banner, the advertisement overlay and the effects layer, and
 * assembles the complete set of menus for a scene. BuildMenus is the entry that ties them
 * together: it makes the menu canvas, its stack and one shared backdrop, then each menu, and
 * returns pointers to them all. Menus that refer to others are built after them, and the drawing
 * order is corrected at the end. The alert, the effects and the advertisement get canvases of
 * their own, so their place above or below the menus comes from the canvas order and not from
 * sibling order.
 */
#include "platform/audio/AudioClipLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TapShield.h"
#include "platform/ui/Text.h"
#include "rewards/ads/InterstitialOverlay.h"
#include "rewards/shop/CashLessDialog.h"
#include "rewards/shop/IAPMenu.h"
#include "rewards/rating/StarsMenuController.h"
#include "scenes/common/WindowFit.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuWidgets.h"
#include "ui/effects/ClickEffect.h"
#include "ui/effects/EffectionManager.h"
#include "ui/menu/AlertMessage.h"
#include "ui/menu/CollectMenuController.h"
#include "ui/menu/ConfirmDialog.h"
#include "ui/menu/IncreaseMenu.h"
#include "ui/menu/MenuAnimator.h"
#include "ui/menu/MenuStack.h"

namespace vs {

namespace {

/// The panel of a small dialog: the message in the middle, room for buttons below.
MenuPanel DialogPanel(GameObject& canvas, const char* name, bool withClose) {
    MenuPanel panel = CreateMenuPanel(canvas, name, {860, 640}, withClose);
    // The animator goes on the body, not the root, so the menu object itself is not what gets
    // animated.
    panel.body->gameObject().AddComponent<MenuAnimator>();
    return panel;
}

// Makes an empty message that its dialog fills later. The text stretches with the body, less 120
// in width and 360 in height, and sits 40 above the middle: in a body of 860 by 640 it is 740 by
// 280 and spans 220 to 500 from the bottom. The buttons of both dialogs reach up to 180 at most,
// so a taller button or a lower text soon makes them meet.
Text& DialogMessage(GameObject& body) {
    Text& message = CreateText(body, "Message", "", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 40}, {-120, -360}}, 44,
                               menu_look::kInk, TextAnchor::MiddleCenter);
    message.wrap = true;
    return message;
}

}  // namespace

ConfirmDialog& BuildConfirmDialog(GameObject& canvas, GameObject& backdrop) {
    // Built without a close button, so m_Close is not set below; the player answers with one of
    // the two buttons.
    MenuPanel panel = DialogPanel(canvas, "ConfirmDialog", false);
    GameObject& body = panel.body->gameObject();
    LocalizeText(*panel.title, "confirm");
    auto& dialog = panel.root->gameObject().AddComponent<ConfirmDialog>();
    dialog.m_UIMask = &backdrop;
    dialog.m_CloseOnAwake = true;
    dialog.m_StackStyle = true;
    dialog.m_AlertMessage = &DialogMessage(body);
    // Each button is 330 wide and centred 190 from the middle, which leaves a gap of 2 * (190 -
    // 165) = 50 between them.
    dialog.m_CancelButton = &CreateMenuButton(body, "Cancel", "ui/button_orange",
                                              Place::At({0.5f, 0}, {-190, 110}, {330, 130}), "cancel", 48);
    dialog.m_SubmitButton = &CreateMenuButton(body, "Submit", "ui/button_green",
                                              Place::At({0.5f, 0}, {190, 110}, {330, 130}), "confirm", 48);
    return dialog;
}

// Takes the two menus by reference, so both must exist before this dialog is built.
CashLessDialog& BuildCashLessDialog(GameObject& canvas, GameObject& backdrop, MenuController& store,
                                    MenuController& purchase) {
    MenuPanel panel = DialogPanel(canvas, "CashLessDialog", true);
    GameObject& body = panel.body->gameObject();
    auto& dialog = panel.root->gameObject().AddComponent<CashLessDialog>();
    dialog.m_UIMask = &backdrop;
    dialog.m_Close = panel.close;
    dialog.m_CloseOnAwake = true;
    dialog.m_StackStyle = true;
    // The title is handed to the dialog instead of being localized here as in BuildConfirmDialog;
    // message and button go the same way, so one dialog can carry different texts.
    dialog.m_Title = panel.title;
    dialog.m_Message = &DialogMessage(body);
    dialog.m_Button = &CreateMenuButton(body, "Button", "ui/button_blue", Place::At({0.5f, 0}, {0, 110}, {460, 140}));
    dialog.m_StoreMenu = &store;
    dialog.m_PurchaseMenu = &purchase;
    dialog.m_AudioClip = AudioClipLibrary::Load("alert");
    return dialog;
}

AlertMessage& BuildAlertBanner(Scene& scene) {
    Canvas& canvas = CreateCanvas(scene, "AlertCanvas", kAlertCanvasOrder);
    canvas.gameObject().AddComponent<CanvasFitsWindow>();
    RectTransform& holder = CreateRect(canvas.gameObject(), "AlertMessage", Place::Fill());
    Image& banner = CreateImage(holder.gameObject(), "Banner", "ui/alert_banner",
                                Place::At({0.5f, 0.5f}, {0, 380}, {960, 170}));
    banner.raycastTarget = false;  // a message never blocks a tap
    banner.gameObject().AddComponent<MenuAnimator>().m_StartScale = 0.6f;
    // 200 narrower than the banner and moved 60 to the right, the text spans 160 to 920 of the 960
    // units, leaving the wider margin at the left.
    CreateText(banner.gameObject(), "Text", "", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {60, 0}, {-200, -30}}, 46,
               Color::White(), TextAnchor::MiddleCenter, true)
        .bestFit = true;
    // The component sits on the holder and is given the banner below it, so hiding the banner does
    // not deactivate the component's own object.
    auto& alert = holder.gameObject().AddComponent<AlertMessage>();
    alert.m_Banner = &banner.gameObject();
    return alert;
}

InterstitialOverlay& BuildInterstitialOverlay(Scene& scene) {
    Canvas& canvas = CreateCanvas(scene, "InterstitialCanvas", kInterstitialCanvasOrder);
    canvas.gameObject().AddComponent<CanvasFitsWindow>();
    // Opaque: the stand-in covers the game as a real advertisement would.
    Image& cover = CreateImage(canvas.gameObject(), "Interstitial", "", Place::Fill(),
                               Color::FromBytes(22, 34, 58, 245));
    GameObject& overlay = cover.gameObject();
    overlay.AddComponent<TapShield>();  // nothing beneath an advertisement takes a tap
    Image& card = CreateImage(overlay, "Card", "ui/panel", Place::Centre({0, 60}, {860, 900}));
    // Sliced drawing keeps the sprite's borders at their size while the middle stretches to the
    // card.
    card.type = Image::Type::Sliced;
    Image& logo = CreateImage(card.gameObject(), "Logo", "ui/logo", Place::Centre({0, 200}, {640, 242}));
    logo.preserveAspect = true;
    CreateLocalizedText(card.gameObject(), "Title", "ad_title", Place::Centre({0, -40}, {760, 80}), 56,
                        menu_look::kInk, TextAnchor::MiddleCenter, true);
    CreateLocalizedText(card.gameObject(), "Body", "ad_body", Place::Centre({0, -200}, {740, 200}), 40);
    // A child of the card, anchored to its top right corner, so it follows the card if that is
    // moved or resized.
    Button& close = CreateButton(card.gameObject(), "Close", "ui/button_close",
                                 Place::At({1.0f, 1.0f}, {-20, -20}, {100, 104}));
    auto& stand = overlay.AddComponent<InterstitialOverlay>();
    stand.m_CloseButton = &close;
    return stand;
}

/// The tap ripple's size at its full growth is this times ClickEffect::kEndScale.
constexpr Vector2 kTapRipplePixels{120.0f, 120.0f};

// Either counter may be null; its list of icons is then left as the component has it.
EffectionManager& BuildEffectsLayer(Scene& scene, GameObject* cashCounter, GameObject* diamondCounter) {
    Canvas& canvas = CreateCanvas(scene, "EffectsCanvas", kEffectsCanvasOrder);
    canvas.gameObject().AddComponent<CanvasFitsWindow>();
    RectTransform& layer = CreateRect(canvas.gameObject(), "Effects", Place::Fill());
    auto& effects = layer.gameObject().AddComponent<EffectionManager>();
    // The icons a burst copies: hidden, and never in the way of a tap.
    auto icon = [&layer](const char* name, const char* sprite) {
        Image& image = CreateImage(layer.gameObject(), name, sprite, Place::At({0, 0}, {}, {84, 84}));
        image.preserveAspect = true;
        image.raycastTarget = false;
        // The templates stay inactive so that they never show themselves; a copy has to be
        // activated before it can be seen.
        image.gameObject().SetActive(false);
        return &image.gameObject();
    };
    effects.m_CoinTemplate = icon("CoinIcon", "icons/coin");
    effects.m_DiamondTemplate = icon("DiamondIcon", "icons/diamond");
    effects.m_RewardSounds = {AudioClipLibrary::Load("collect"), AudioClipLibrary::Load("reward")};
    if (cashCounter) effects.m_TopCashIcons = {cashCounter};
    if (diamondCounter) effects.m_TopDiamondIcons = {diamondCounter};
    // The ripple where the player taps, over everything and never in the way of a tap.
    Image& ripple = CreateImage(layer.gameObject(), "TapRipple", "effects/tap_ripple", Place::Centre({}, kTapRipplePixels));
    ripple.raycastTarget = false;
    ripple.gameObject().AddComponent<ClickEffect>();
    return effects;
}

// The order of the steps matters. The stack comes before the menus, the backdrop before the menus
// so that it draws beneath them, and each menu before those that take it by reference.
MenuObjects BuildMenus(Scene& scene, GameObject* diamondCounter, GameObject* cashCounter) {
    MenuObjects made;
    Canvas& canvas = CreateCanvas(scene, "MenuCanvas", kMenuCanvasOrder);
    canvas.gameObject().AddComponent<CanvasFitsWindow>();
    GameObject& root = canvas.gameObject();
    made.canvas = &root;
    // On the canvas itself, so that it wakes before any of the menus below it.
    made.stack = &root.AddComponent<MenuStack>();
    // The backdrop dims the game and takes every tap that misses the menu; the
    // building beneath takes none while it is up.
    Image& backdrop = CreateImage(root, "UIMask", "", Place::Fill(), menu_look::kBackdrop);
    backdrop.gameObject().AddComponent<TapShield>();
    // Starts hidden, as no menu is open yet. Every menu that is given this object shares it, so it
    // must not be tied to a single one.
    backdrop.gameObject().SetActive(false);
    made.backdrop = &backdrop.gameObject();

    made.shaftMenu = &BuildShaftBoostMenu(root, backdrop.gameObject(), diamondCounter);
    made.elevatorMenu = &BuildElevatorBoostMenu(root, backdrop.gameObject(), diamondCounter);
    made.wareHouseMenu = &BuildWareHouseBoostMenu(root, backdrop.gameObject(), diamondCounter);
    made.storeMenu = &BuildStoreMenu(root, backdrop.gameObject(), cashCounter);
    made.purchaseMenu = &BuildPurchaseMenu(root, backdrop.gameObject(), diamondCounter);
    // Connects the two shops once both exist, since neither could be given the other while being
    // built.
    LinkShopMenus(*made.purchaseMenu, *made.storeMenu);
    made.confirmDialog = &BuildConfirmDialog(root, backdrop.gameObject());
    made.cashLessDialog = &BuildCashLessDialog(root, backdrop.gameObject(), *made.storeMenu, *made.purchaseMenu);
    made.purchaseConfirmDialog = &BuildPurchaseConfirmDialog(root, backdrop.gameObject());
    made.starsMenu = &BuildStarsMenu(root, backdrop.gameObject());
    made.purchaseProcessor = &BuildPurchaseProcessor(root);
    made.collectMenu = &BuildCollectMenu(root, backdrop.gameObject(), cashCounter);
    made.increaseMenu = &BuildIncreaseMenu(root, backdrop.gameObject());
    // The confirmation dialog is needed here and the language menu in the next step, so these
    // three must be built in this order, which is the reverse of how they have to overlap.
    made.languageMenu = &BuildLanguageMenu(root, backdrop.gameObject(), *made.confirmDialog);
    made.settingsMenu = &BuildSettingsMenu(root, backdrop.gameObject(), *made.languageMenu);
    // Later siblings draw above: the language menu opens over the settings menu, and the
    // confirmation over every other menu (the language menu among them).
    made.languageMenu->gameObject().SetAsLastSibling();
    // Must come after the call for the language menu: whichever goes last ends on top, and
    // swapped, the language menu would cover its own confirmation.
    made.confirmDialog->gameObject().SetAsLastSibling();
    // The stack was made before any menu, so its references can only be filled in now.
    made.stack->m_CollectMenu = made.collectMenu;
    made.stack->m_IncreaseMenu = made.increaseMenu;
    made.stack->m_StarsMenu = made.starsMenu;
    made.alert = &BuildAlertBanner(scene);
    // The counters go in as cash, then diamonds, the reverse of this function's own parameters.
    // Both are GameObject pointers, so the compiler would not notice a swap.
    made.effects = &BuildEffectsLayer(scene, cashCounter, diamondCounter);
    made.interstitial = &BuildInterstitialOverlay(scene);
    return made;
}

}  // namespace vs
