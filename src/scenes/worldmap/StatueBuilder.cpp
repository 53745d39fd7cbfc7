/*
 * Sets up both halves of the statue feature: the physical one on the building's roof and the menu
 * in which a statue is chosen. BuildStatues first places a terrace, a spawn point above it and a
 * hidden statue template, then the two world buttons, then the menu with its rows. The menu
 * controller comes last because it takes the spawn point, the template, the rows and both buttons;
 * TopMostController receives the button holder and the same spawn point.
 */
#include "scenes/worldmap/StatueBuilder.h"

#include <string>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/worldmap/StatueLayout.h"
#include "ui/menu/MenuAnimator.h"
#include "upgrades/StageButtonAnchor.h"
#include "worldmap/TopMostController.h"
#include "worldmap/statues/Statue.h"
#include "worldmap/statues/StatueController.h"
#include "worldmap/statues/StatueItem.h"
#include "worldmap/statues/StatueMenuController.h"

namespace vs {
namespace {

using L = StatueLayout;

// Category and mask are the same value, and both the terrace and the statue use this filter, so
// they collide with each other and pass through other categories. Changing it on one side only
// could let the statue fall through the roof.
constexpr CollisionFilter2D kStatueFilter{L::kPhysicsCategory, L::kPhysicsCategory, 0};

/// One row: the model's picture in the well, its effect, and (for a model row) its price
/// with the build and put-up buttons, or (for the standing statue's row) the take-down button.
StatueItem& BuildRow(GameObject& body, const std::string& name, float y, bool current) {
    Image& row = CreateImage(body, name, "ui/panel_row", Place::Centre({0, y}, L::kRowSize));
    GameObject& card = row.gameObject();
    auto& item = card.AddComponent<StatueItem>();
    Image& icon = CreateImage(card, "Icon", "", Place::At({0, 0.5f}, {80, 0}, {96, 124}));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    item.m_Icon = &icon;
    item.m_CashUp = &CreateText(card, "CashUp", "", Place::At({0, 0.5f}, {170, 22}, {220, 60}, {0, 0.5f}), 48,
                                menu_look::kGain, TextAnchor::MiddleLeft, true);
    CreateLocalizedText(card, "Effect", "statue_income", Place::At({0, 0.5f}, {170, -30}, {260, 44}, {0, 0.5f}), 30,
                        menu_look::kInk, TextAnchor::MiddleLeft);
    // The two kinds of row fill different fields: the standing statue's row gets m_ButtonUnuse and
    // leaves m_Price, m_ButtonBuild and m_ButtonUse unset, while a model row does the opposite.
    if (current) {
        item.m_ButtonUnuse = &CreateMenuButton(card, "TakeDown", "ui/button_orange",
                                               Place::At({1, 0.5f}, {-150, 0}, {250, 104}), "statue_take_down", 36);
        return item;
    }
    Image& gem = CreateImage(card, "Diamond", "icons/diamond", Place::At({0.5f, 0.5f}, {20, 0}, {56, 56}));
    gem.raycastTarget = false;
    item.m_Price = &CreateText(card, "Price", "", Place::At({0.5f, 0.5f}, {56, 0}, {120, 56}, {0, 0.5f}), 40,
                               menu_look::kInk, TextAnchor::MiddleLeft, true);
    item.m_ButtonBuild = &CreateMenuButton(card, "Build", "ui/button_green",
                                           Place::At({1, 0.5f}, {-120, 0}, {200, 104}), "build", 40);
    // Shares its rectangle with the build button, so a row has room for one of them at a time.
    item.m_ButtonUse = &CreateMenuButton(card, "Use", "ui/button_blue", Place::At({1, 0.5f}, {-120, 0}, {200, 104}),
                                         "statue_use", 40);
    return item;
}

/// The statue object's template: its picture standing on its bottom centre, a body that
/// falls onto the terrace, and the sound of its arrival.
GameObject& BuildStatueTemplate(GameObject& holder) {
    GameObject& statue = holder.CreateChild("Statue");
    auto& picture = statue.AddComponent<SpriteRenderer>();
    picture.sortingLayerName = "Default";
    picture.sortingOrder = L::kSortingOrder;
    auto& body = statue.AddComponent<Rigidbody2D>();
    body.SetFreezeRotation(true);
    auto& box = statue.AddComponent<BoxCollider2D>();
    box.SetSize(L::kBodySize);
    // Raises the box by half its height so that its lower edge lies on the object's origin, where
    // the picture stands; a box 2 units high is centred at 1.
    box.SetOffset({0.0f, L::kBodySize.y / 2.0f});
    box.SetBounciness(L::kBounciness);
    box.SetFilter(kStatueFilter);
    statue.AddComponent<AudioSource>().clip = AudioClipLibrary::Load("upgrade");
    statue.AddComponent<StatueController>();
    return statue;
}

}  // namespace

StatueMenuController& BuildStatues(GameObject& canvas, GameObject& backdrop, GameObject& extentPoint,
                                   TopMostController& top) {
    // On the roof: the terrace the statue lands on, and the point it falls from.
    GameObject& terrace = extentPoint.CreateChild("RoofTerrace");
    terrace.SetTag(StatueController::kRoofTag);
    // kTerraceY is the height of the surface, so the slab's centre goes half its thickness lower:
    // 1 unit thick with its surface at 5, it would be centred at 4.5.
    terrace.transform.SetLocalPosition({L::kStatueX, L::kTerraceY - L::kTerraceSize.y / 2.0f, 0.0f});
    auto& slab = terrace.AddComponent<BoxCollider2D>();
    slab.SetSize(L::kTerraceSize);
    slab.SetFilter(kStatueFilter);
    GameObject& spawn = extentPoint.CreateChild("StatueSpawnPoint");
    spawn.transform.SetLocalPosition({L::kStatueX, L::kTerraceY + L::kDropHeight, 0.5f});
    // The template waits, hidden, beside the spawn point.
    GameObject& templates = extentPoint.CreateChild("StatueTemplate");
    GameObject& statue = BuildStatueTemplate(templates);
    // Only the holder is switched off; the statue keeps its own active state, so a copy put under
    // an active parent is visible without a further call.
    templates.SetActive(false);

    // On the finished building: build a statue, or (while one stands) change it.
    StageButtonAnchor& holder = CreateStageCanvas(extentPoint, "StatueButtons", L::kButtonsPosition);
    RectTransform& widget = CreateRect(holder.gameObject(), "Widget", Place::Centre({}, L::kButtonsPixels));
    holder.m_Widget = &widget;
    Button& build = CreateMenuButton(widget.gameObject(), "BuildStatue", "ui/button_green", Place::Fill(),
                                     "statue_build", 44);
    Button& config = CreateMenuButton(widget.gameObject(), "StatueConfig", "ui/button_blue", Place::Fill(),
                                      "statue", 44);
    // Both buttons fill the same widget. With this one off, the build button is the one seen when
    // the holder is first activated.
    config.gameObject().SetActive(false);
    holder.gameObject().SetActive(false);
    top.m_BuildStatueButton = &holder.gameObject();
    top.m_StatueSpawnPoint = &spawn;

    // The menu.
    MenuPanel panel = CreateMenuPanel(canvas, "StatueMenu", L::kMenuSize);
    GameObject& body = panel.body->gameObject();
    body.AddComponent<MenuAnimator>();
    LocalizeText(*panel.title, "statue");
    StatueItem& current = BuildRow(body, "Current", L::kCurrentRowY, true);
    std::vector<Ref<StatueItem>> rows;
    rows.reserve(Statue::kCount);
    for (int i = 0; i < Statue::kCount; ++i) {
        // Rows go downwards by kRowStep, so "Model3", at i = 2, lies two steps below the first.
        // Names count from 1, while the index in m_Items counts from 0.
        rows.emplace_back(&BuildRow(body, "Model" + std::to_string(i + 1),
                                    L::kFirstRowY - L::kRowStep * static_cast<float>(i), false));
    }
    auto& menu = panel.root->gameObject().AddComponent<StatueMenuController>();
    menu.m_UIMask = &backdrop;
    menu.m_Close = panel.close;
    menu.m_CloseOnAwake = true;
    menu.m_Items = std::move(rows);
    menu.m_Current = &current;
    menu.m_ButtonBuild = &build;
    menu.m_ButtonConfig = &config;
    menu.m_StatueSpawnPoint = &spawn;
    menu.m_StatueTemplate = &statue;
    // Both buttons open the same menu. The handler looks the menu up through a Ref at each click
    // and does nothing once it is gone.
    for (Button* button : {&build, &config}) {
        button->onClick.AddListener(menu, [target = Ref<StatueMenuController>(&menu)] {
            if (StatueMenuController* m = target.Get()) m->Show();
        });
    }
    return menu;
}

}  // namespace vs
