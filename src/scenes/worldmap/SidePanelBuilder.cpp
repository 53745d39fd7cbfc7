/*
 * Assembles the world map's drawer out of UI objects and then wires its controllers to them.
 * BuildSidePanel makes the backdrop, the drawer and its fixed parts first, because the rows and
 * controllers store the addresses of the total, the status line and the buttons. BuildList then
 * makes one row per stage through BuildRow and files each in the SidebarController, which must
 * already exist. Both the backdrop and the drawer are left inactive, so nothing shows until they
 * are activated.
 */
#include "scenes/worldmap/SidePanelBuilder.h"

#include <cassert>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/common/UiFactory.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/worldmap/SidePanelLayout.h"
#include "ui/effects/CollectButton.h"
#include "ui/menu/MenuText.h"
#include "worldmap/sidepanel/SidePanel.h"
#include "worldmap/sidepanel/SidebarController.h"
#include "worldmap/sidepanel/SidebarItem.h"

namespace vs {
namespace {

using L = SidePanelLayout;

// Stage ids run from 0 to 14, five to a land, which matches the three entries of kLandWords; an id
// of 15 would index past the array in BuildRow.
constexpr int kStages = 15;
constexpr const char* kLandWords[3] = {"country", "city", "future"};

/// A big button with a caption right of the video icon: both of the drawer's buttons play a video first.
Button& CreateVideoCaptionButton(GameObject& parent, const char* name, const char* sprite, Vector2 position,
                                 const char* captionKey) {
    Button& button = CreateMenuButton(parent, name, sprite, Place::At({0.5f, 0}, position, L::kButtonSize),
                                      captionKey, 42);
    // The caption's left anchor moves to 30% of the button's width, 99 of its 330 units, to leave
    // the left end to the icon; its vertical anchor is kept. Without a child named "Text" or its
    // RectTransform the caption stays as it was made.
    if (GameObject* caption = button.gameObject().Find("Text")) {
        if (auto* rect = caption->GetComponent<RectTransform>()) rect->SetAnchorMin({0.3f, rect->anchorMin().y});
    }
    Image& icon = CreateImage(button.gameObject(), "VideoIcon", "icons/video", Place::At({0, 0.5f}, {56, 6}, {72, 72}));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    return button;
}

/// One stage's row: its picture and name, the marker of the stage being played, and the
/// cash display (its first text is the figure the row refreshes).
SidebarItemController& BuildRow(GameObject& list, int stageId, SidebarTotalCash& total, Text& status) {
    // Integer division picks the land and the remainder the number in it, counted from 1: stage 7
    // gives land 1 and number 3, hence the picture "worldmap/stage_city_3".
    const int land = stageId / 5;
    const std::string number = std::to_string(stageId % 5 + 1);
    RectTransform& slot = CreateRect(list, "Stage" + std::to_string(stageId),
                                     Place::Centre({}, {L::kRowWidth, SidebarController::kRowHeight}));
    GameObject& row = slot.gameObject();
    Image& card = CreateImage(row, "Card", "ui/panel_row", Place::Fill(L::kRowInset));
    card.type = Image::Type::Sliced;
    card.raycastTarget = false;
    Image& picture = CreateImage(row, "Picture", std::string("worldmap/stage_") + kLandWords[land] + "_" + number,
                                 Place::At({0, 0.5f}, L::kRowIconPosition, L::kRowIconSize));
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    // Built with the stage: a language switch reloads the stage and builds the name again.
    Text& name = CreateText(row, "Name", menu::Localize(kLandWords[land]) + " " + number,
                            Place::At({0, 0.5f}, {L::kRowNameLeft, 0}, {L::kRowNameWidth, 70}, {0, 0.5f}), 40,
                            menu_look::kInk, TextAnchor::MiddleLeft, true);
    name.bestFit = true;
    name.minFontSize = 24;

    auto& item = row.AddComponent<SidebarItemController>();
    item.m_StageID = stageId;
    item.m_Sum = &total;
    item.m_Status = &status;
    item.m_StatusKey = "sidebar_status";
    // The marker and the coin display take the same rectangle at the row's right end, so they
    // would overlap if shown together. The item receives both objects separately, so each can be
    // switched on its own.
    Text& current = CreateLocalizedText(row, "Current", "sidebar_current",
                                        Place::At({1, 0.5f}, L::kRowCoinPosition, L::kRowCoinSize, {1, 0.5f}), 40,
                                        menu_look::kGain, TextAnchor::MiddleRight, true);
    current.bestFit = true;
    current.minFontSize = 24;
    item.m_Current = &current.gameObject();
    RectTransform& coin = CreateRect(row, "Coin", Place::At({1, 0.5f}, L::kRowCoinPosition, L::kRowCoinSize, {1, 0.5f}));
    // The figure ends at 78% of the 300-unit group, at 234, which leaves 66 units on the right for
    // the 60-unit coin.
    Text& cash = CreateText(coin.gameObject(), "Cash", "0", {{0, 0}, {0.78f, 1}, {0.5f, 0.5f}, {}, {}}, 44,
                            menu_look::kInk, TextAnchor::MiddleRight, true);
    cash.bestFit = true;
    cash.minFontSize = 24;
    Image& icon = CreateImage(coin.gameObject(), "Icon", "icons/coin", Place::At({1, 0.5f}, {-34, 0}, {60, 60}));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    item.m_Coin = &coin.gameObject();
    return item;
}

/// The list of rows in a scroll view that is as high as the rows it shows (the content sets it).
RectTransform& BuildList(GameObject& drawer, SidebarController& content, SidebarTotalCash& total, Text& status) {
    // The height starts at 0 and the pivot is at the top edge, so height given later grows
    // downwards from kListTop and the first row stays under the header.
    RectTransform& viewport = CreateRect(drawer, "List", Place::At({0.5f, 1}, {0, L::kListTop},
                                                                   {L::kRowWidth, 0}, {0.5f, 1}));
    viewport.gameObject().AddComponent<RectMask>();
    auto& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    scroll.viewport = &viewport;
    RectTransform& rows = CreateRect(viewport.gameObject(), "Rows", Place::Top(0.0f));
    scroll.content = &rows;
    auto& layout = rows.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.childControlWidth = false;
    layout.childForceExpandWidth = false;
    rows.gameObject().AddComponent<ContentSizeFitter>();
    // Ids are appended in ascending order, so a row's index in m_Items equals its stage id as long
    // as the list starts empty.
    for (int id = 0; id < kStages; ++id) content.m_Items.emplace_back(&BuildRow(rows.gameObject(), id, total, status));
    return viewport;
}

}  // namespace

SidePanel& BuildSidePanel(const SidePanelSite& site) {
    // Both objects are dereferenced right below, and the assert vanishes when NDEBUG is defined,
    // so callers must fill them in. cashCounter is not checked and is passed on as given.
    assert(site.screen && site.scrollArea && "the side panel needs the map screen and its scroll area");
    GameObject& screen = *site.screen;
    // Later siblings draw over earlier ones. With the scroll area at index 3 the backdrop goes to
    // 4 and the drawer to 5, so the backdrop covers the map and the drawer covers the backdrop.
    const int after = site.scrollArea->GetSiblingIndex() + 1;

    // The backdrop dims the map while the drawer is open; a tap on it shuts the drawer.
    Image& mask = CreateImage(screen, "SidePanelMask", "", Place::Fill(), menu_look::kBackdrop);
    mask.gameObject().SetSiblingIndex(after);
    Button& maskButton = mask.gameObject().AddComponent<Button>();
    maskButton.targetGraphic = &mask;

    // Anchored at the right edge with its left side there: shut, it waits just off screen.
    Image& body = CreateImage(screen, "SidePanel", "ui/panel",
                              {{1, 0}, {1, 1}, {0, 0.5f}, {0, (L::kBottomFree - L::kTopFree) / 2},
                               {L::kWidth, -(L::kTopFree + L::kBottomFree)}});
    body.type = Image::Type::Sliced;
    GameObject& drawer = body.gameObject();
    drawer.SetSiblingIndex(after + 1);

    // The tab's pivot is its right edge, placed 8 units inside the drawer's left edge. Of its 130
    // units 122 therefore stick out to the left, which is what remains on screen while the drawer
    // is shut.
    Button& tab = CreateButton(drawer, "Trigger", "ui/button_orange",
                               Place::At({0, 0.5f}, L::kTabPosition, L::kTabSize, {1, 0.5f}));
    Image& tabIcon = CreateImage(tab.gameObject(), "Icon", "icons/cash_pile", Place::Centre({0, 6}, L::kTabIconSize));
    tabIcon.preserveAspect = true;
    tabIcon.raycastTarget = false;

    Image& ribbon = CreateImage(drawer, "Header", "ui/panel_header",
                                Place::At({0.5f, 1}, L::kHeaderPosition, L::kHeaderSize, {0.5f, 1}));
    ribbon.raycastTarget = false;
    Text& title = CreateLocalizedText(ribbon.gameObject(), "Title", "sidebar_title",
                                      {{0.08f, 0.12f}, {0.92f, 0.92f}, {0.5f, 0.5f}, {}, {}}, 52, Color::White(),
                                      TextAnchor::MiddleCenter, true);
    title.bestFit = true;
    title.minFontSize = 30;
    Button& close = CreateButton(drawer, "Close", "ui/button_close",
                                 Place::At({1, 1}, L::kClosePosition, L::kCloseSize, {1, 1}));

    // The total, under the rows' common parent so that it finds every row.
    Image& totalCard = CreateImage(drawer, "Total", "ui/panel_row", Place::At({0.5f, 0}, L::kTotalPosition, L::kTotalSize));
    totalCard.type = Image::Type::Sliced;
    totalCard.raycastTarget = false;
    Image& pile = CreateImage(totalCard.gameObject(), "Pile", "icons/cash_pile",
                              Place::At({0, 0.5f}, L::kRowIconPosition, L::kRowIconSize));
    pile.preserveAspect = true;
    pile.raycastTarget = false;
    CreateLocalizedText(totalCard.gameObject(), "Label", "sidebar_total",
                        Place::At({0, 0.5f}, {L::kRowNameLeft, 0}, {L::kRowNameWidth, 80}, {0, 0.5f}), 44,
                        menu_look::kInk, TextAnchor::MiddleLeft, true);
    Text& totalCash = CreateText(totalCard.gameObject(), "Cash", "0", {{0.4f, 0}, {0.83f, 1}, {0.5f, 0.5f}, {}, {}}, 48,
                                 menu_look::kGain, TextAnchor::MiddleRight, true);
    totalCash.bestFit = true;
    Image& totalIcon = CreateImage(totalCard.gameObject(), "Icon", "icons/coin", Place::At({1, 0.5f}, {-52, 0}, {64, 64}));
    totalIcon.preserveAspect = true;
    totalIcon.raycastTarget = false;
    auto& total = totalCard.gameObject().AddComponent<SidebarTotalCash>();
    total.m_TotalCash = &totalCash;

    Text& status = CreateText(drawer, "Status", menu::Localize("sidebar_status"),
                              Place::At({0.5f, 0}, L::kStatusPosition, L::kStatusSize), 38, menu_look::kInk,
                              TextAnchor::MiddleCenter);
    status.bestFit = true;
    status.minFontSize = 24;

    Button& collectButton = CreateVideoCaptionButton(drawer, "CollectX2", "ui/button_blue", L::kCollectPosition,
                                                     "collect_x2");
    auto& collect = collectButton.gameObject().AddComponent<CollectButton>();
    collect.m_Button = &collectButton;
    collect.m_EndMark = site.cashCounter;
    Button& boost = CreateVideoCaptionButton(drawer, "Boost", "ui/button_orange", L::kBoostPosition, "sidebar_boost");

    auto& panel = drawer.AddComponent<SidePanel>();
    panel.m_TriggerButton = &tab;
    panel.m_CloseButton = &close;
    panel.m_Map = site.scrollArea;
    panel.m_Mask = &mask.gameObject();
    // The listener holds a Ref and not a bare pointer, and looks it up on each tap, so a tap that
    // comes when the panel no longer exists does nothing.
    maskButton.onClick.AddListener(panel, [drawerRef = Ref<SidePanel>(&panel)] {
        if (SidePanel* open = drawerRef.Get()) open->Collapse();
    });

    auto& content = drawer.AddComponent<SidebarController>();
    content.m_SidePanel = &panel;
    content.m_CollectX2 = &collect;
    content.m_BoostButton = &boost;
    content.m_ScorllView = &BuildList(drawer, content, total, status);

    // Hidden until the map screen finds it due (its unlock date has passed).
    mask.gameObject().SetActive(false);
    drawer.SetActive(false);
    return panel;
}

}  // namespace vs
