// The idle earnings' collect menu and the increase menu of the income boards.

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/common/UiFactory.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuWidgets.h"
#include "ui/effects/CollectButton.h"
#include "ui/menu/CollectMenuController.h"
#include "ui/menu/IncreaseMenu.h"
#include "ui/menu/MenuAnimator.h"

namespace vs {
namespace {

// Both row templates use this height. With the list's spacing of 10, rows step by 100 pixels.
constexpr float kIncreaseRowHeight = 90.0f;

// Attaches the collect effect to a finished button and hands it the counter its coins fly to. The
// counter is stored as given, so null passes through unchanged.
CollectButton& AddCollectButton(Button& button, GameObject* cashCounter) {
    auto& collect = button.gameObject().AddComponent<CollectButton>();
    collect.m_Button = &button;
    collect.m_EndMark = cashCounter;
    return collect;
}

}  // namespace

CollectMenuController& BuildCollectMenu(GameObject& canvas, GameObject& backdrop, GameObject* cashCounter) {
    // No close disc: the offer is taken with one of the two buttons.
    MenuPanel panel = CreateMenuPanel(canvas, "CollectMenu", {900, 900}, false);
    GameObject& body = panel.body->gameObject();
    // The animator sits on the panel body while the controller goes on the full-canvas root, so
    // the two work on different objects.
    body.AddComponent<MenuAnimator>();
    LocalizeText(*panel.title, "idle_cash_title");
    Image& icon = CreateImage(body, "Icon", "icons/coin", Place::Centre({0, 190}, {200, 200}));
    icon.preserveAspect = true;
    auto& menu = panel.root->gameObject().AddComponent<CollectMenuController>();
    menu.m_UIMask = &backdrop;
    menu.m_CloseOnAwake = true;
    // The texts start empty. The controller gets pointers to them and supplies the amount and the
    // date line.
    menu.m_Cash = &CreateText(body, "Cash", "", Place::Centre({0, 20}, {780, 110}), 84, menu_look::kGain,
                              TextAnchor::MiddleCenter, true);
    // Lets a long amount shrink to fit the 780 by 110 box.
    menu.m_Cash->bestFit = true;
    menu.m_Date = &CreateText(body, "Date", "", Place::Centre({0, -80}, {780, 70}), 44, menu_look::kInk,
                              TextAnchor::MiddleCenter);
    // The two buttons are 360 wide with centres 400 apart, which leaves a 40 pixel gap between
    // them.
    Button& collect = CreateMenuButton(body, "Collect", "ui/button_green",
                                       Place::At({0.5f, 0}, {-200, 120}, {360, 140}), "collect", 48);
    Button& doubled = CreateMenuButton(body, "CollectX2", "ui/button_blue",
                                       Place::At({0.5f, 0}, {200, 120}, {360, 140}), "collect_x2", 44);
    menu.m_Collect = &AddCollectButton(collect, cashCounter);
    menu.m_CollectX2 = &AddCollectButton(doubled, cashCounter);
    return menu;
}

IncreaseMenu& BuildIncreaseMenu(GameObject& canvas, GameObject& backdrop) {
    MenuPanel panel = CreateMenuPanel(canvas, "IncreaseMenu", {900, 1100});
    GameObject& body = panel.body->gameObject();
    body.AddComponent<MenuAnimator>();
    LocalizeText(*panel.title, "increase_title");
    // Stretched over the body and hung from its top edge. In the 900 by 1100 panel this gives an
    // area of 820 by 900 that starts 150 below the top, clear of the ribbon, and ends 50 above the
    // bottom.
    RectTransform& content = CreateRect(body, "Content", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -150}, {-80, -200}});
    auto& layout = content.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.spacing = 10.0f;

    // The two row templates, hidden; the menu copies them into the content.
    Text& title = CreateText(body, "TitleRow", "", Place::Centre({}, {800, kIncreaseRowHeight}), 48, menu_look::kInk,
                             TextAnchor::MiddleLeft, true);
    // The templates are children of the body, not of the content, so the layout group does not
    // count them as rows.
    title.gameObject().SetActive(false);
    Image& row = CreateImage(body, "ItemRow", "ui/panel_row", Place::Centre({}, {800, kIncreaseRowHeight}));
    row.type = Image::Type::Sliced;
    auto& item = row.gameObject().AddComponent<IncreaseItem>();
    // The columns are fractions of the 800 pixel row: ID takes 96 pixels, factor 344 and timer
    // 336, with 24 left free at the right edge.
    item.m_TextID = &CreateText(row.gameObject(), "ID", "", {{0, 0}, {0.12f, 1}, {0.5f, 0.5f}, {}, {}}, 40,
                                menu_look::kInk, TextAnchor::MiddleCenter, true);
    item.m_TextFactor = &CreateText(row.gameObject(), "Factor", "", {{0.12f, 0}, {0.55f, 1}, {0.5f, 0.5f}, {}, {}}, 40,
                                    menu_look::kInk, TextAnchor::MiddleLeft);
    item.m_TextTimer = &CreateText(row.gameObject(), "Timer", "", {{0.55f, 0}, {0.97f, 1}, {0.5f, 0.5f}, {}, {}}, 40,
                                   menu_look::kGain, TextAnchor::MiddleRight);
    row.gameObject().SetActive(false);

    auto& menu = panel.root->gameObject().AddComponent<IncreaseMenu>();
    menu.m_UIMask = &backdrop;
    menu.m_Close = panel.close;
    menu.m_CloseOnAwake = true;
    menu.m_Content = &content.gameObject();
    menu.m_Title = &title;
    menu.m_Item = &item;
    return menu;
}

}  // namespace vs
