/*
 * Builds the skill screens of the main scene and wires them to one another. The menu comes first,
 * then the laboratory layer, then the button on the HUD, because later pieces take references from
 * earlier ones. The button that leads to the laboratory leaves the menu's builder through a
 * reference parameter, since its action needs a laboratory that has not been built at that point.
 * Pictures and texts that depend on a skill are created empty, and the builders mostly store
 * references in the components' public fields without reading any game state.
 */
#include "scenes/menus/SkillsBuilders.h"

#include <array>
#include <string>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TapShield.h"
#include "platform/ui/Text.h"
#include "scenes/common/UiFactory.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/worldmap/WorldMapBuilder.h"
#include "worldmap/WorldMapController.h"
#include "skills/lab/LabMotion.h"
#include "skills/lab/LaboratoryController.h"
#include "skills/lab/SkillButton.h"
#include "skills/menu/BaseSkillItem.h"
#include "skills/menu/ButtonSkill.h"
#include "skills/model/SkillKind.h"
#include "ui/effects/ButtonClick.h"
#include "ui/menu/MenuAnimator.h"
#include "ui/menu/MenuController.h"

namespace vs {
namespace {

// ---- the skills menu -----------------------------------------------------------------
constexpr Vector2 kMenuSize{960, 1380};
// Rows 190 tall at a step of 205 leave 15 units between neighbours. With five kinds the last row
// is centred at 430 - 4 * 205 = -390 and ends at -485, while the top of the learning button is at
// -690 + 110 + 70 = -510, so 25 units stay free. A sixth row or a larger step would run into that
// button.
constexpr float kRowHeight = 190.0f;
constexpr float kRowWidth = 860.0f;
constexpr float kFirstRowY = 430.0f;  ///< centre of the first row from the panel's centre
constexpr float kRowStep = 205.0f;

// ---- the laboratory ----------------------------------------------------------------
constexpr Vector2 kLabSize{1000, 1560};
/// The map screen's top strip (title and close) stays above the laboratory.
constexpr float kMapStripHeight = 200.0f;
constexpr float kTileSize = 150.0f;
constexpr float kTileStep = 180.0f;
// Rows lie 230 apart. A land's heading, 50 tall and centred 108 above its row, covers y + 83 to y
// + 133, which fits between its own tiles, ending at y + 75, and the bottom of the row above, at y
// + 155.
constexpr std::array<float, 3> kLandRowY{500.0f, 270.0f, 40.0f};
// The detail area reaches from -110 down to -490: below the last tile row, which ends at 40 - 75 =
// -35, and above the price buttons, which begin at -540.
constexpr float kDetailY = -300.0f;
constexpr Vector2 kDetailSize{900, 380};
constexpr float kPriceY = -610.0f;
constexpr Vector2 kPriceSize{400, 140};

/// A button made by CreateButton clicks with the hub's sound.
void WithClick(Button& button) {
    auto& click = button.gameObject().AddComponent<ButtonClick>();
    click.m_Button = &button;
}

// `kind` is both the skill's id and the row's place counted from the top: kind 2 is centred at 430
// - 2 * 205 = 20.
BaseSkillItem& BuildSkillRow(GameObject& body, int kind, const AudioClipPtr& startSound) {
    const float y = kFirstRowY - kRowStep * static_cast<float>(kind);
    Image& row = CreateImage(body, "Skill" + std::to_string(kind), "ui/panel_row",
                             Place::Centre({0, y}, {kRowWidth, kRowHeight}));
    row.type = Image::Type::Sliced;
    GameObject& r = row.gameObject();
    auto& item = r.AddComponent<BaseSkillItem>();
    item.m_Id = kind;
    // Across the 860 wide row the icon covers 25 to 165, the texts 185 to 515 and the action
    // button 520 to 850. Only 5 units part the texts from the button, so widening one means
    // narrowing the other.
    Image& icon = CreateImage(r, "Icon", "", Place::At({0, 0.5f}, {95, 0}, {140, 140}));
    icon.preserveAspect = true;
    item.m_Icon = &icon;
    item.m_Title = &CreateText(r, "Title", "", Place::At({0, 0.5f}, {185, 38}, {330, 64}, {0, 0.5f}), 42,
                               menu_look::kInk, TextAnchor::MiddleLeft, true);
    item.m_Title->bestFit = true;
    item.m_Title->minFontSize = 26;
    item.m_Brief = &CreateText(r, "Brief", "", Place::At({0, 0.5f}, {185, -36}, {330, 80}, {0, 0.5f}), 32,
                               menu_look::kInk, TextAnchor::MiddleLeft);
    item.m_Brief->wrap = true;
    item.m_Brief->bestFit = true;
    item.m_Brief->minFontSize = 20;
    // The button needs a Text child even though its caption is empty here, because the caption's
    // minimum size is set through that child below.
    Button& action = CreateMenuButton(r, "Action", "ui/button_grey", Place::At({1, 0.5f}, {-175, 0}, {330, 120}), {}, 30);
    WithClick(action);
    // The countdown ("Active: 02 min 59 sec") is the longest caption: it shrinks to stay on the button.
    action.gameObject().GetComponentInChildren<Text>(true)->minFontSize = 16;
    item.m_Button = &action;
    item.m_ButtonSkins = {"ui/button_grey", "ui/button_green", "ui/button_blue"};
    item.m_AudioClip = startSound;
    return item;
}

// Returns the menu's controller and sets `learning` to the button for the laboratory. That button
// gets its click sound here, but its action is added by BuildSkillsScreens once both screens
// exist.
MenuController& BuildSkillsMenu(GameObject& canvas, GameObject& backdrop, Button*& learning) {
    MenuPanel panel = CreateMenuPanel(canvas, "SkillsMenu", kMenuSize);
    GameObject& body = panel.body->gameObject();
    body.AddComponent<MenuAnimator>();
    LocalizeText(*panel.title, "skills_title");
    const AudioClipPtr startSound = AudioClipLibrary::Load("graceful");
    for (int kind = 0; kind < SkillKind::COUNT; ++kind) BuildSkillRow(body, kind, startSound);
    Button& learn = CreateMenuButton(body, "Learn", "ui/button_orange", Place::At({0.5f, 0}, {0, 110}, {460, 140}),
                                     "learn_skills", 46);
    WithClick(learn);
    learning = &learn;
    auto& menu = panel.root->gameObject().AddComponent<MenuController>();
    menu.m_UIMask = &backdrop;
    menu.m_Close = panel.close;
    menu.m_CloseOnAwake = true;
    return menu;
}

// Subtracting 2 centres a row of five: kinds 0 to 4 stand at x = -360, -180, 0, 180 and 360. With
// another number of kinds the row would sit off centre.
SkillButton& BuildTile(GameObject& body, int land, int kind) {
    const float x = kTileStep * static_cast<float>(kind - 2);
    // The number runs on through the lands, so no two tiles share a name: with five kinds, land 1
    // and kind 3 give Tile8.
    Image& picture = CreateImage(body, "Tile" + std::to_string(land * SkillKind::COUNT + kind), "",
                                 Place::Centre({x, kLandRowY[static_cast<std::size_t>(land)]}, {kTileSize, kTileSize}));
    picture.preserveAspect = true;
    GameObject& t = picture.gameObject();
    auto& button = t.AddComponent<Button>();
    button.targetGraphic = &picture;
    WithClick(button);
    t.AddComponent<LabMotion>();
    auto& tile = t.AddComponent<SkillButton>();
    // The level sits on a small plate at the tile's lower right, as the unit level badges do.
    Image& plate = CreateImage(t, "LevelPlate", "ui/countdown_pill", Place::At({1, 0}, {-18, 14}, {76, 46}));
    plate.type = Image::Type::Sliced;
    plate.raycastTarget = false;
    CreateText(plate.gameObject(), "Level", "", Place::Fill(4), 32, Color::White(), TextAnchor::MiddleCenter, true);
    // The whole plate is handed over, so hiding it takes the level text along. No reference to the
    // text itself is stored here; it stays reachable as the plate's child "Level".
    tile.m_LevelPlate = &plate.gameObject();
    Image& lock = CreateImage(t, "Lock", "icons/lock", Place::Centre({0, 0}, {70, 70}));
    lock.raycastTarget = false;
    tile.m_Lock = &lock.gameObject();
    return tile;
}

// Returns the button and passes its text back through `amount`, as the controller needs both. On
// the 400 wide button the icon covers 28 to 112 and the text begins at 30 percent, which is 120,
// so the two stay apart.
Button& BuildPriceButton(GameObject& body, const char* name, const char* sprite, const char* icon, float x, Text*& amount) {
    Button& button = CreateButton(body, name, sprite, Place::Centre({x, kPriceY}, kPriceSize));
    WithClick(button);
    Image& mark = CreateImage(button.gameObject(), "Icon", icon, Place::At({0, 0.5f}, {70, 6}, {84, 84}));
    mark.preserveAspect = true;
    mark.raycastTarget = false;
    amount = &CreateText(button.gameObject(), "Amount", "", {{0.3f, 0.15f}, {0.94f, 0.9f}, {0.5f, 0.5f}, {}, {}}, 52,
                         Color::White(), TextAnchor::MiddleCenter, true);
    amount->bestFit = true;
    amount->minFontSize = 26;
    return button;
}

// The layer is anchored to the whole screen, made 200 shorter and moved down by 100. Its top edge
// therefore drops by 100 + 100 = 200, while its bottom edge, raised by 100 and lowered by 100,
// stays where it was.
LaboratoryController& BuildLaboratory(const WorldMapObjects& map) {
    // The layer covers the map below its top strip, whose close button takes the layer away:
    // its dim backdrop takes every tap that misses the panel.
    Image& layer = CreateImage(*map.screen, "Laboratory", "",
                               {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -kMapStripHeight / 2}, {0, -kMapStripHeight}},
                               menu_look::kBackdrop);
    layer.gameObject().AddComponent<TapShield>();
    GameObject& root = layer.gameObject();
    MenuPanel panel = CreateMenuPanel(root, "Panel", kLabSize, false);
    GameObject& body = panel.body->gameObject();
    LocalizeText(*panel.title, "laboratory");

    auto& lab = root.AddComponent<LaboratoryController>();
    lab.m_WorldMap = map.controller;
    const std::array<const char*, 3> landKeys{"country", "city", "future"};
    // The keys, these lists and kLandRowY are read with the same `land` index, so their orders
    // must agree. Tiles are appended in rising kind, which makes a tile's position in its list
    // equal to its kind.
    std::array<std::vector<Ref<SkillButton>>*, 3> rows{&lab.m_CountrySkills, &lab.m_CitySkills, &lab.m_FutureSkills};
    for (int land = 0; land < 3; ++land) {
        const float y = kLandRowY[static_cast<std::size_t>(land)];
        CreateLocalizedText(body, std::string("Land") + landKeys[static_cast<std::size_t>(land)],
                            landKeys[static_cast<std::size_t>(land)], Place::Centre({-300, y + 108}, {300, 50}), 36,
                            menu_look::kInk, TextAnchor::MiddleLeft, true);
        for (int kind = 0; kind < SkillKind::COUNT; ++kind) {
            rows[static_cast<std::size_t>(land)]->push_back(&BuildTile(body, land, kind));
        }
    }

    Image& detail = CreateImage(body, "Detail", "ui/panel", Place::Centre({0, kDetailY}, kDetailSize));
    detail.type = Image::Type::Sliced;
    GameObject& d = detail.gameObject();
    Image& icon = CreateImage(d, "Icon", "", Place::At({0, 0.5f}, {140, 0}, {200, 200}));
    icon.preserveAspect = true;
    lab.m_Icon = &icon;
    lab.m_Animator = &icon.gameObject().AddComponent<LabMotion>();
    lab.m_Name = &CreateText(d, "Name", "", Place::At({0, 1}, {270, -60}, {590, 64}, {0, 0.5f}), 46, menu_look::kInk,
                             TextAnchor::MiddleLeft, true);
    Text& description = CreateText(d, "Description", "", Place::At({0, 1}, {270, -100}, {590, 250}, {0, 1}), 34,
                                   menu_look::kInk, TextAnchor::UpperLeft);
    // Wrapped, not fitted: the painter fits a text on one line, which would shrink a long
    // description far below what its box holds.
    description.wrap = true;
    lab.m_Description = &description;
    // The hint has the same place and size as the name above, so showing both at once would draw
    // one over the other. It is stored as an object, ready to be shown or hidden whole.
    lab.m_Default = &CreateLocalizedText(d, "Default", "lab_hint", Place::At({0, 1}, {270, -60}, {590, 64}, {0, 0.5f}),
                                         40, menu_look::kInk, TextAnchor::MiddleLeft, true)
                         .gameObject();

    Text* cashAmount = nullptr;
    Text* supercashAmount = nullptr;
    // Centres 220 to either side and a width of 400 leave 40 units between the two buttons.
    lab.m_CashButton = &BuildPriceButton(body, "BuyWithCash", "ui/button_green", "icons/coin", -220, cashAmount);
    lab.m_SupercashButton =
        &BuildPriceButton(body, "BuyWithSupercash", "ui/button_blue", "icons/diamond", 220, supercashAmount);
    lab.m_CashAmount = cashAmount;
    lab.m_SupercashAmount = supercashAmount;
    lab.m_AudioClip = AudioClipLibrary::Load("upgrade");
    // Built closed: it opens over the map.
    root.SetActive(false);
    return lab;
}

}  // namespace

SkillsObjects BuildSkillsScreens(const MenuObjects& menus, const WorldMapObjects& map, GameObject& hud) {
    SkillsObjects made;
    Button* learning = nullptr;
    made.menu = &BuildSkillsMenu(*menus.canvas, *menus.backdrop, learning);
    made.laboratory = &BuildLaboratory(map);
    // The listener outlives this function, so it captures Ref handles and not the local `made`.
    // Each handle is checked on the tap: if one yields null, its step is skipped and the other
    // still runs.
    learning->onClick.AddListener([menu = Ref<MenuController>(made.menu), lab = Ref<LaboratoryController>(made.laboratory)] {
        if (MenuController* open = menu.Get()) open->Dismiss();
        if (LaboratoryController* layer = lab.Get()) layer->Show(false);
    });

    Button& button = CreateButton(hud, "SkillButton", "ui/roundbutton_skills", Place::At({1, 0}, {-90, 110}, {150, 150}));
    WithClick(button);
    auto& skill = button.gameObject().AddComponent<ButtonSkill>();
    skill.m_SkillMenu = made.menu;
    skill.m_LearningButton = learning;
    // This reads a field that BuildLaboratory fills, so the laboratory has to be built before the
    // HUD button is wired.
    skill.m_BoostButton = made.laboratory->m_CashButton;
    made.button = &skill;
    return made;
}

}  // namespace vs
