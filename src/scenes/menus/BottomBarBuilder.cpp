// The bottom bar of the stage screen: its backing, five round buttons with
// their captions (shop, store, video offer, skills, world map) and the settings
// button on the top bar.

#include <array>
#include <cassert>
#include <string>

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TapShield.h"
#include "platform/ui/Text.h"
#include "scenes/common/UiFactory.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/stage/StageLayout.h"
#include "ui/hud/BottomBarController.h"
#include "ui/menu/MenuController.h"
#include "rewards/shop/IAPMenu.h"
#include "ui/settings/ConfigMenuController.h"

namespace vs {
namespace {

struct BarButtonLook {
    const char* name;
    const char* sprite;
    const char* captionKey;
};

/// In index order: BTN_IAP, BTN_STORE, BTN_ADS, BTN_SKILL, BTN_MAP.
constexpr std::array<BarButtonLook, 5> kBarButtons = {{
    {"Shop", "ui/roundbutton_shop", "shop"},
    {"Store", "ui/roundbutton_wheel", "store"},
    {"Ads", "ui/roundbutton_ads", "watch_ads_title"},
    {"Skill", "ui/roundbutton_skills", "bottom_skills"},
    {"Map", "ui/roundbutton_map", "bottom_map"},
}};

/// Opens `menu` (if it exists) when `button` is clicked.
void Opens(Button& button, MenuController* menu) {
    if (!menu) return;
    button.onClick.AddListener([target = Ref<MenuController>(menu)] {
        if (MenuController* opened = target.Get()) opened->Show();
    });
}

/// Moves an existing button onto the bar at `place`.
Button& Adopt(GameObject& bar, GameObject& button, const Place& place) {
    button.SetParent(&bar);
    if (auto* rect = button.GetComponent<RectTransform>()) ApplyPlace(*rect, place);
    Button* pressable = button.GetComponent<Button>();
    assert(pressable && "BuildBottomBar: an adopted button needs its Button");
    return *pressable;
}

/// The bar's map button: the world map screen's own button (it opens the map), moved onto the
/// bar; a scene without a map screen gets a button of its own that opens the map.
Button& MapButton(GameObject& bar, GameManager& gm, const Place& place) {
    Button* button = gm.m_WorldMapButton.Get();
    if (!button) {
        button = &CreateButton(bar, "Map", "ui/roundbutton_map", place);
        button->onClick.AddListener(gm, [manager = Ref<GameManager>(&gm)] {
            if (GameManager* hub = manager.Get()) hub->OpenWorldMap();
        });
        gm.m_WorldMapButton = button;
        return *button;
    }
    return Adopt(bar, button->gameObject(), place);
}

}  // namespace

BottomBarController& BuildBottomBar(GameObject& hud, GameManager& gm, const MenuObjects& menus,
                                    GameObject* skillButton) {
    using L = StageLayout;
    Image& backing = CreateImage(hud, "BottomBar", "ui/bottombar", Place::Bottom(L::kBottomBarPixels));
    // A touch on the bar is the interface's, never a tap on the building beneath.
    backing.gameObject().AddComponent<TapShield>();
    GameObject& bar = backing.gameObject();
    auto& controller = bar.AddComponent<BottomBarController>();
    std::array<Button*, kBarButtons.size()> buttons{};
    const float middle = static_cast<float>(kBarButtons.size() - 1) * 0.5f;
    for (std::size_t i = 0; i < kBarButtons.size(); ++i) {
        const BarButtonLook& look = kBarButtons[i];
        const float x = (static_cast<float>(i) - middle) * L::kBottomButtonSpacing;
        const Place place = Place::At({0.5f, 0}, {x, L::kBottomButtonY}, L::kBottomButtonPixels);
        Button& button = i == IBottomBar::BTN_MAP                      ? MapButton(bar, gm, place)
                         : i == IBottomBar::BTN_SKILL && skillButton ? Adopt(bar, *skillButton, place)
                                                                     : CreateButton(bar, look.name, look.sprite, place);
        CreateLocalizedText(button.gameObject(), "Caption", look.captionKey,
                            Place::At({0.5f, 0.5f}, {0, L::kBottomCaptionY}, {196, 44}), 30, Color::White(),
                            TextAnchor::MiddleCenter, true)
            .bestFit = true;
        // The skills' own button keeps its own rules of when it shows: it sits in its slot,
        // but the bar does not show or hide it.
        const bool ownRules = i == IBottomBar::BTN_SKILL && skillButton;
        controller.m_Buttons.emplace_back(ownRules ? nullptr : &button.gameObject());
        buttons[i] = &button;
    }
    Opens(*buttons[IBottomBar::BTN_IAP], menus.purchaseMenu);
    Opens(*buttons[IBottomBar::BTN_STORE], menus.storeMenu);
    // The video offer belongs to its own screen; the hub's guide points at it.
    gm.m_WatchAdsButton = buttons[IBottomBar::BTN_ADS];

    Button& settings = CreateButton(hud, "Settings", "ui/roundbutton_settings",
                                    Place::At({1, 1}, L::kSettingsButtonOffset, L::kSettingsButtonPixels, {1, 1}));
    Opens(settings, menus.settingsMenu);
    return controller;
}

}  // namespace vs
