/*
 * Builds the upgrade panels of the shaft, the elevator and the warehouse from one template, each
 * from its own list of rows. The number of rows sets the panel's height, and the reward bar and
 * the purchase controls are placed below the last row. Widgets are created first and then handed
 * to the menu component through its fields, so the component has no need to look them up by name.
 * The public functions at the end differ in menu type, object name, title key and rows.
 */
#include <string>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuWidgets.h"
#include "ui/menu/MenuAnimator.h"
#include "upgrades/BoostItemController.h"
#include "upgrades/CustomSlider.h"
#include "ui/effects/Flash.h"
#include "upgrades/RewardCollectEffect.h"
#include "upgrades/UnitBoostMenus.h"

namespace vs {

namespace {

// Holds bare pointers, so the strings must outlive the build; the builders below pass literals.
struct RowLook {
    const char* icon;
    const char* briefKey;
};

constexpr float kPanelWidth = 900.0f;
constexpr float kRowHeight = 150.0f;
// Rows repeat every kRowHeight + kRowGap = 164 units; BuildRow and BuildBoostMenu both use this
// step and must agree on it.
constexpr float kRowGap = 14.0f;
constexpr float kRowsTop = 150.0f;  // below the header ribbon
// Must hold everything placed below the rows: a gap of 10, the 160 given to the reward bar, and
// the purchase controls. Adding to either block means raising this too.
constexpr float kFooterHeight = 470.0f;

/// One figure row: icon in the well, caption above the value, the gain at the right.
BoostItemController& BuildRow(GameObject& body, int index, const RowLook& look) {
    // Negative because the row hangs from the body's top edge and y grows upwards. Row 2 lies at
    // -(150 + 2 * 164) = -478.
    const float y = -(kRowsTop + static_cast<float>(index) * (kRowHeight + kRowGap));
    Image& card = CreateImage(body, "Row" + std::to_string(index), "ui/panel_row",
                              Place::At({0.5f, 1.0f}, {0, y}, {780, kRowHeight}, {0.5f, 1.0f}));
    GameObject& row = card.gameObject();
    row.AddComponent<Flash>();  // lights up when a level was bought
    auto& item = row.AddComponent<BoostItemController>();
    Image& icon = CreateImage(row, "Icon", look.icon, Place::At({0, 0.5f}, {80, 0}, {96, 96}));
    icon.preserveAspect = true;
    item.m_Icon = &icon;
    // The column ends at 0.62 of the row, 483.6 of 780. Starting 160 in and being 160 narrower
    // leaves that end in place and keeps the text clear of the icon, which ends at 128.
    item.m_Brief = &CreateLocalizedText(row, "Brief", look.briefKey, {{0, 0.5f}, {0.62f, 1}, {0, 0.5f}, {160, -8}, {-160, 0}},
                                        36, menu_look::kInk, TextAnchor::MiddleLeft);
    item.m_Current = &CreateText(row, "Current", "", {{0, 0}, {0.62f, 0.5f}, {0, 0.5f}, {160, 10}, {-160, 0}}, 50,
                                 menu_look::kInk, TextAnchor::MiddleLeft, true);
    // Pivot and offset are both at the right edge, so the gain stays 28 units from the row's end
    // however long it gets.
    item.m_Addition = &CreateText(row, "Addition", "", {{0.6f, 0}, {1, 1}, {1, 0.5f}, {-28, 0}, {-28, 0}}, 48,
                                  menu_look::kGain, TextAnchor::MiddleRight, true);
    item.m_Brief->wrap = false;  // a long caption shrinks rather than running into the value
    item.m_Brief->bestFit = true;
    item.m_Brief->minFontSize = 22;
    item.m_Current->bestFit = true;
    item.m_Addition->bestFit = true;
    return item;
}

/// The reward bar: frame, fill, diamond and reward label, and the line under it.
void BuildProgress(GameObject& body, float top, BoostMenuController& menu) {
    Image& frame = CreateImage(body, "ProgressBar", "ui/progressbar_frame",
                               Place::At({0.5f, 1.0f}, {-70, -top}, {600, 72}, {0.5f, 1.0f}));
    // The fill gets a parent of its own because the slider resizes the fill within its parent; the
    // inset keeps it inside the frame's border.
    RectTransform& area = CreateRect(frame.gameObject(), "FillArea", Place::Fill(12.0f));
    Image& fill = CreateImage(area.gameObject(), "Fill", "ui/progressbar_fill", Place::Fill());
    auto& bar = frame.gameObject().AddComponent<Slider>();
    bar.fillRect = fill.gameObject().GetComponent<RectTransform>();
    // The bar only displays progress; the player must not be able to drag it.
    bar.SetInteractable(false);
    menu.m_ProgressBar = &bar;

    // The bar hangs by its top edge and is 72 high, so 36 further down is its middle line, shared
    // by the icon and the amount.
    CreateImage(body, "RewardIcon", "icons/diamond", Place::At({0.5f, 1.0f}, {285, -top - 36}, {80, 80}));
    menu.m_RewardDiamonds = &CreateText(body, "RewardDiamonds", "", Place::At({0.5f, 1.0f}, {370, -top - 36}, {110, 70}),
                                        48, menu_look::kGain, TextAnchor::MiddleLeft, true);
    menu.m_ProgressBrief = &CreateText(body, "ProgressBrief", "", Place::At({0.5f, 1.0f}, {0, -top - 110}, {780, 56}),
                                       36, menu_look::kInk, TextAnchor::MiddleCenter);
}

/// The three-position switch with its marks, the price with a coin, and the boost button.
void BuildPurchase(GameObject& body, float top, BoostMenuController& menu) {
    Image& track = CreateImage(body, "Switch", "ui/switch3_track",
                               Place::At({0.5f, 1.0f}, {-230, -top - 60}, {260, 84}));
    // The knob rests at x 42, 130 and 218 of the track: the handle area spans them.
    RectTransform& handleArea = CreateRect(track.gameObject(), "HandleArea",
                                           {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-84, 0}});
    Image& knob = CreateImage(handleArea.gameObject(), "Knob", "ui/switch3_knob", Place::Centre({}, {84, 88}));
    auto& slider = track.gameObject().AddComponent<Slider>();
    slider.handleRect = knob.gameObject().GetComponent<RectTransform>();
    slider.targetGraphic = &knob;
    // CustomSlider works on the Slider beside it, while the menu is given the Slider itself.
    track.gameObject().AddComponent<CustomSlider>().m_Slider = &slider;
    menu.m_Switch = &slider;
    // The marks over the knob's three rests; only "max" is a word to translate.
    auto markAt = [top](float x) { return Place::At({0.5f, 1.0f}, {x, -top - 6}, {100, 40}); };
    // The knob's rests are 88 apart, so the marks stand at the track's x of -230 and 88 to either
    // side: -318, -230, -142. Moving the track means moving all three.
    CreateText(body, "Markx1", "×1", markAt(-318), 30, menu_look::kInk, TextAnchor::MiddleCenter, true);
    CreateText(body, "Markx10", "×10", markAt(-230), 30, menu_look::kInk, TextAnchor::MiddleCenter, true);
    CreateLocalizedText(body, "MarkMax", "boost_max", markAt(-142), 30, menu_look::kInk, TextAnchor::MiddleCenter, true);

    Image& priceBack = CreateImage(body, "PriceBoard", "ui/hud_cashboard",
                                   Place::At({0.5f, 1.0f}, {200, -top - 60}, {400, 100}));
    // The text starts a quarter of the way in, which leaves 100 of the board's 400 units at the
    // left for the coin.
    menu.m_CashForBoost = &CreateText(priceBack.gameObject(), "Price", "", {{0.25f, 0}, {0.97f, 1}, {0.5f, 0.5f}, {}, {}},
                                      52, Color::White(), TextAnchor::MiddleCenter, true);
    menu.m_CashForBoost->bestFit = true;

    Button& boost = CreateMenuButton(body, "BoostButton", "ui/button_green",
                                     Place::At({0.5f, 1.0f}, {0, -top - 200}, {540, 150}), {}, 56);
    menu.m_BoostButton = &boost;
}

// Menu must have the fields of BoostMenuController and convert to it, since BuildProgress and
// BuildPurchase take that type. The template lets each caller get its concrete menu back.
template <typename Menu>
Menu& BuildBoostMenu(GameObject& canvas, GameObject& backdrop, GameObject* diamondCounter, const char* name,
                     const char* titleKey, const std::vector<RowLook>& rows) {
    const float rowsHeight = static_cast<float>(rows.size()) * (kRowHeight + kRowGap);
    // Four rows give 150 + 656 + 470 = 1276 units, five give 1440.
    const float height = kRowsTop + rowsHeight + kFooterHeight;
    MenuPanel panel = CreateMenuPanel(canvas, name, {kPanelWidth, height});
    GameObject& root = panel.root->gameObject();
    GameObject& body = panel.body->gameObject();
    body.AddComponent<MenuAnimator>();  // the panel pops open; the menu object covers the canvas

    auto& menu = root.AddComponent<Menu>();
    // The backdrop belongs to the caller and is shared between menus, so it is only referred to
    // here.
    menu.m_UIMask = &backdrop;
    menu.m_Close = panel.close;
    menu.m_CloseOnAwake = true;
    menu.m_TitleKey = titleKey;
    menu.m_Title = panel.title;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // m_Items keeps the order of `rows`, so reordering a list below changes which figure an
        // index stands for.
        menu.m_Items.emplace_back(&BuildRow(body, static_cast<int>(i), rows[i]));
    }
    // With four rows the bar starts at 150 + 656 + 10 = 816 and the purchase controls at 976, both
    // measured down from the body's top.
    const float footer = kRowsTop + rowsHeight + 10.0f;
    BuildProgress(body, footer, menu);
    BuildPurchase(body, footer + 160.0f, menu);

    auto& sound = root.AddComponent<AudioSource>();
    sound.clip = AudioClipLibrary::Load("boost");
    auto& effect = body.CreateChild("RewardEffect").AddComponent<RewardCollectEffect>();
    // Passed on as it came, so a null counter leaves the effect without an end mark.
    effect.m_EndMark = diamondCounter;
    effect.m_AudioClip = AudioClipLibrary::Load("reward");
    // Despite its name the field takes the RewardCollectEffect, not a Button.
    menu.m_CollectButton = &effect;
    return menu;
}

}  // namespace

ShaftBoostMenu& BuildShaftBoostMenu(GameObject& canvas, GameObject& backdrop, GameObject* diamondCounter) {
    return BuildBoostMenu<ShaftBoostMenu>(canvas, backdrop, diamondCounter, "ShaftBoostMenu", "shaft_boost_title",
                                          {{"icons/lightning", "boost_total_extraction"},
                                           {"characters/miner_idle_0", "boost_miners"},
                                           {"icons/battery", "boost_load_per_miner"},
                                           {"icons/clock", "boost_mining_speed"}});
}

ElevatorBoostMenu& BuildElevatorBoostMenu(GameObject& canvas, GameObject& backdrop, GameObject* diamondCounter) {
    return BuildBoostMenu<ElevatorBoostMenu>(canvas, backdrop, diamondCounter, "ElevatorBoostMenu",
                                             "elevator_boost_title",
                                             {{"icons/lightning", "boost_transportation"},
                                              {"icons/battery", "boost_load_capacity"},
                                              {"icons/clock", "boost_loading_speed"},
                                              {"icons/arrow_up", "boost_moving_speed"}});
}

// The only one of the three with five rows, which makes its panel 164 units taller than the
// others.
WareHouseBoostMenu& BuildWareHouseBoostMenu(GameObject& canvas, GameObject& backdrop, GameObject* diamondCounter) {
    return BuildBoostMenu<WareHouseBoostMenu>(canvas, backdrop, diamondCounter, "WareHouseBoostMenu",
                                              "warehouse_boost_title",
                                              {{"icons/lightning", "boost_transportation"},
                                               {"characters/cargador_idle_0", "boost_cargadores"},
                                               {"icons/battery", "boost_load_per_cargador"},
                                               {"icons/clock", "boost_loading_speed"},
                                               {"icons/arrow_up", "boost_walking_speed"}});
}

}  // namespace vs
