// The settings menu (twelve rows, the hotkeys below them) and the language menu
// (one row per language) with the confirmation they share.

#include <array>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/common/UiFactory.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuWidgets.h"
#include "ui/menu/ConfirmDialog.h"
#include "ui/menu/MenuAnimator.h"
#include "ui/settings/ConfigItem.h"
#include "ui/settings/ConfigMenuController.h"
#include "ui/settings/LanguageSelector.h"

namespace vs {
namespace {

// The settings panel: rows under the header ribbon, the hotkey legend at the foot.
constexpr Vector2 kSettingsPanel{1000.0f, 1800.0f};
constexpr float kSettingsRowsTop = 140.0f;
constexpr float kSettingsRowHeight = 104.0f;
constexpr float kSettingsRowGap = 8.0f;
constexpr Vector2 kRowSize{900.0f, kSettingsRowHeight};
constexpr Vector2 kRowButtonSize{230.0f, 88.0f};
constexpr float kHotkeysHeight = 260.0f;
/// The row's picture in its icon well (from the row's left edge).
constexpr float kRowIconX = 86.0f;
constexpr float kRowIconSize = 84.0f;
/// The rows' pictures, in row order.
constexpr std::array<const char*, ConfigMenuController::ROW_COUNT> kRowIcons = {
    "icons/settings_rate",         "icons/settings_social", "icons/settings_news",       "icons/settings_mail",
    "icons/settings_sound",        "icons/settings_music",  "icons/settings_language",   "icons/settings_notification",
    "icons/settings_help",         "icons/settings_statistics", "icons/settings_skill",  "icons/settings_privacy"};

// The language panel.
constexpr Vector2 kLanguagePanel{860.0f, 760.0f};
constexpr float kLanguageRowsTop = 170.0f;
constexpr float kLanguageRowHeight = 150.0f;
constexpr float kLanguageRowGap = 16.0f;

ConfigItem& BuildSettingsRow(GameObject& body, int index) {
    const float y = -(kSettingsRowsTop + static_cast<float>(index) * (kSettingsRowHeight + kSettingsRowGap));
    Image& card = CreateImage(body, "Row" + std::to_string(index), "ui/panel_row",
                              Place::At({0.5f, 1.0f}, {0, y}, kRowSize, {0.5f, 1.0f}));
    card.type = Image::Type::Sliced;
    GameObject& row = card.gameObject();
    Image& icon = CreateImage(row, "Icon", kRowIcons[static_cast<std::size_t>(index)],
                              Place::At({0, 0.5f}, {kRowIconX, 0}, {kRowIconSize, kRowIconSize}));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    auto& item = row.AddComponent<ConfigItem>();
    // The label starts right of the row's icon well.
    item.m_Label = &CreateText(row, "Label", "", {{0, 0}, {0.62f, 1}, {0, 0.5f}, {170, 0}, {-190, 0}}, 40,
                               menu_look::kInk, TextAnchor::MiddleLeft, true);
    item.m_Label->bestFit = true;
    item.m_Label->minFontSize = 24;
    // Both buttons sit at the row's right end: a switch shows one of them at a time.
    Button& first = CreateMenuButton(row, "Button0", "ui/button_green",
                                     Place::At({1, 0.5f}, {-140, 0}, kRowButtonSize), {}, 38);
    Button& second = CreateMenuButton(row, "Button1", "ui/button_grey",
                                      Place::At({1, 0.5f}, {-140, 0}, kRowButtonSize), {}, 38);
    item.m_Buttons = {&first, &second};
    return item;
}

LanguageSelector& BuildLanguageRow(GameObject& body, int index, const char* locale, ConfirmDialog& dialog) {
    const float y = -(kLanguageRowsTop + static_cast<float>(index) * (kLanguageRowHeight + kLanguageRowGap));
    Image& card = CreateImage(body, std::string("Language_") + locale, "ui/panel_row",
                              Place::At({0.5f, 1.0f}, {0, y}, {720, kLanguageRowHeight}, {0.5f, 1.0f}));
    card.type = Image::Type::Sliced;
    GameObject& row = card.gameObject();
    // Each language's name is written in that language, so a player finds their own.
    CreateText(row, "Name", std::string(LanguageSelector::DisplayName(locale)),
               {{0, 0}, {0.55f, 1}, {0, 0.5f}, {40, 0}, {-40, 0}}, 48, menu_look::kInk, TextAnchor::MiddleLeft, true);
    auto& selector = row.AddComponent<LanguageSelector>();
    selector.m_Locale = locale;
    selector.m_Dialog = &dialog;
    Button& select = CreateMenuButton(row, "Select", "ui/button_green",
                                      Place::At({1, 0.5f}, {-150, 0}, {250, 110}), "select", 42);
    selector.m_SelectButton = &select;
    Image& mark = CreateImage(row, "Selected", "ui/button_blue", Place::At({1, 0.5f}, {-150, 0}, {250, 110}));
    CreateLocalizedText(mark.gameObject(), "Text", "selected", {{0.06f, 0.18f}, {0.94f, 0.9f}, {0.5f, 0.5f}, {}, {}},
                        42, Color::White(), TextAnchor::MiddleCenter, true);
    selector.m_SelectedButton = &mark.gameObject();
    return selector;
}

}  // namespace

MenuController& BuildLanguageMenu(GameObject& canvas, GameObject& backdrop, ConfirmDialog& dialog) {
    MenuPanel panel = CreateMenuPanel(canvas, "LanguageMenu", kLanguagePanel);
    GameObject& body = panel.body->gameObject();
    body.AddComponent<MenuAnimator>();
    LocalizeText(*panel.title, "config_language");
    constexpr std::array<const char*, 3> kOrder = {"en", "zh", "ja"};
    for (std::size_t i = 0; i < kOrder.size(); ++i) BuildLanguageRow(body, static_cast<int>(i), kOrder[i], dialog);
    auto& menu = panel.root->gameObject().AddComponent<MenuController>();
    // A dialog: it opens over the settings menu, which stays beneath it.
    menu.m_StackStyle = true;
    menu.m_UIMask = &backdrop;
    menu.m_Close = panel.close;
    menu.m_CloseOnAwake = true;
    return menu;
}

ConfigMenuController& BuildSettingsMenu(GameObject& canvas, GameObject& backdrop, MenuController& languageMenu) {
    MenuPanel panel = CreateMenuPanel(canvas, "SettingsMenu", kSettingsPanel);
    GameObject& body = panel.body->gameObject();
    body.AddComponent<MenuAnimator>();
    LocalizeText(*panel.title, "settings");
    std::vector<Ref<ConfigItem>> rows;
    rows.reserve(ConfigMenuController::ROW_COUNT);
    for (int i = 0; i < ConfigMenuController::ROW_COUNT; ++i) rows.emplace_back(&BuildSettingsRow(body, i));
    // The hotkeys beside the mouse, for players at a keyboard.
    Text& keys = CreateLocalizedText(body, "Hotkeys", "hotkeys_help",
                                     {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-120, kHotkeysHeight}}, 30, menu_look::kInk,
                                     TextAnchor::MiddleLeft);
    keys.wrap = true;
    auto& menu = panel.root->gameObject().AddComponent<ConfigMenuController>();
    menu.m_UIMask = &backdrop;
    menu.m_Close = panel.close;
    menu.m_CloseOnAwake = true;
    menu.m_ConfigItems = std::move(rows);
    menu.m_LanguageMenu = &languageMenu;
    return menu;
}

}  // namespace vs
