/*
 * Builds the statistics menu as a scrolling panel with one hidden row that serves as the pattern
 * for the others. BuildStatisticsMenu makes the panel, a masked viewport and an empty content
 * object inside it, then hands the content and the row from BuildRowTemplate to the StatisticsMenu
 * component. No stage data is read here; the row's texts start out empty.
 */
#include "scenes/worldmap/StatisticsBuilder.h"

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
#include "scenes/menus/MenuWidgets.h"
#include "ui/menu/MenuAnimator.h"
#include "worldmap/statistics/StatisticsItem.h"
#include "worldmap/statistics/StatisticsMenu.h"

namespace vs {
namespace {

constexpr Vector2 kMenuSize{940.0f, 1500.0f};
constexpr float kRowHeight = 170.0f;
constexpr float kRowWidth = 820.0f;
/// The four figures sit in a 2 x 2 grid right of the icon, each after its own icon.
constexpr const char* kFigureIcons[4] = {"icons/clock", "icons/shafts", "icons/worker", "icons/arrow_up"};
// Each cell is where a figure's text begins, measured from the middle of the card's left edge. Its
// icon goes 54 units further left: the first text is at 250, its icon at 196.
constexpr Vector2 kFigureCells[4] = {{250, -4}, {560, -4}, {250, -56}, {560, -56}};

StatisticsItem& BuildRowTemplate(GameObject& body) {
    Image& row = CreateImage(body, "StatisticsRow", "ui/panel_row", Place::Centre({}, {kRowWidth, kRowHeight}));
    row.type = Image::Type::Sliced;
    GameObject& card = row.gameObject();
    auto& item = card.AddComponent<StatisticsItem>();
    Image& icon = CreateImage(card, "Icon", "", Place::At({0, 0.5f}, {84, 0}, {120, 120}));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    item.m_Icon = &icon;
    item.m_Title = &CreateText(card, "Title", "", Place::At({0, 1}, {170, -36}, {600, 52}, {0, 0.5f}), 42,
                               menu_look::kInk, TextAnchor::MiddleLeft, true);
    for (int i = 0; i < 4; ++i) {
        const Vector2 at = kFigureCells[i];
        Image& figure = CreateImage(card, "FigureIcon" + std::to_string(i), kFigureIcons[i],
                                    Place::At({0, 0.5f}, {at.x - 54, at.y}, {46, 46}));
        figure.raycastTarget = false;
        Text& value = CreateText(card, "Figure" + std::to_string(i), "", Place::At({0, 0.5f}, at, {250, 48}, {0, 0.5f}),
                                 36, menu_look::kInk, TextAnchor::MiddleLeft);
        value.bestFit = true;
        // The order follows kFigureIcons: index 0 belongs to the clock, 1 to the shafts, 2 to the
        // worker and 3 to the arrow.
        item.m_Data.emplace_back(&value);
    }
    card.SetActive(false);
    return item;
}

}  // namespace

StatisticsMenu& BuildStatisticsMenu(GameObject& canvas, GameObject& backdrop) {
    MenuPanel panel = CreateMenuPanel(canvas, "StatisticsMenu", kMenuSize);
    GameObject& body = panel.body->gameObject();
    body.AddComponent<MenuAnimator>();
    LocalizeText(*panel.title, "statistics");

    // The rows scroll inside the panel: fifteen stages are more than one screen.
    RectTransform& viewport = CreateRect(body, "Viewport", {{0, 0}, {1, 1}, {0.5f, 1}, {0, -150}, {-80, -200}});
    viewport.gameObject().AddComponent<RectMask>();
    auto& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.viewport = &viewport;
    RectTransform& content = CreateRect(viewport.gameObject(), "Content", Place::Top(0.0f));
    scroll.content = &content;
    auto& layout = content.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.spacing = 12.0f;
    layout.childControlWidth = false;
    layout.childForceExpandWidth = false;
    content.gameObject().AddComponent<ContentSizeFitter>();

    auto& menu = panel.root->gameObject().AddComponent<StatisticsMenu>();
    menu.m_UIMask = &backdrop;
    menu.m_Close = panel.close;
    menu.m_CloseOnAwake = true;
    menu.m_Content = &content.gameObject();
    // The template hangs on the body and not on the content, so it takes no place among the
    // scrolling rows.
    menu.m_ItemTemplate = &BuildRowTemplate(body);
    return menu;
}

}  // namespace vs
