/*
 * Assembles the reward features on top of the existing menus and HUD: rewarded videos, the
 * watch-ads menu, the daily page, and the lucky wheel with its doubling offer and casino button.
 * BuildRewards is the entry point and runs the private builders in order. Each builder creates
 * widgets, adds a controller component and hands it pointers to them, so behaviour stays in the
 * controllers. The menus' canvas and backdrop must exist first, and the wheel is built only if the
 * GameManager has a map screen. The resulting buttons are written back to the GameManager.
 */
#include "scenes/menus/RewardBuilders.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/game/GameManager.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TapShield.h"
#include "platform/ui/Text.h"
#include "rewards/ads/CombineRewardedVideoButton.h"
#include "rewards/ads/InterstitialOverlay.h"
#include "rewards/ads/RewardedVideos.h"
#include "rewards/ads/VideoStandIn.h"
#include "rewards/daily/DailyRewards.h"
#include "rewards/daily/DailyStreak.h"
#include "rewards/watchads/WatchAdsButtonController.h"
#include "rewards/watchads/WatchAdsMenuController.h"
#include "rewards/wheel/LuckyWheelController.h"
#include "rewards/wheel/WheelAdsMenuController.h"
#include "rewards/wheel/WheelRules.h"
#include "scenes/common/WindowFit.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/worldmap/WorldMapLayout.h"
#include "ui/effects/CollectButton.h"
#include "ui/effects/KeepRotation.h"
#include "ui/menu/MenuAnimator.h"
#include "ui/menu/MenuText.h"
#include "worldmap/WorldMapController.h"

namespace vs {
namespace {

/// Every layout number of the rewards' pieces, in canvas pixels.
struct RewardLayout {
    // The stand-in video sits above the interstitial.
    static constexpr int kVideoCanvasOrder = kInterstitialCanvasOrder + 5;
    static constexpr Vector2 kVideoCard{900, 1180};
    // The HUD's round buttons of the daily page and the wheel sit in the top bar's second
    // row, between the rate board and the settings button, sized like the settings button:
    // lower down they would cover the elevator shaft (the bottom bar holds the watch-ads
    // button).
    static constexpr Vector2 kHudButton{112, 120};
    // Slots start at 500, 640 and 780. Buttons are 112 wide and the step is 140, so 28 pixels stay
    // free between neighbours and the third one ends at 892.
    static constexpr float kHudRowLeft = 500.0f;
    static constexpr float kHudRowTop = -150.0f;
    static constexpr float kHudStep = 140.0f;
    // The daily page: seven slots, four in the upper row and three below.
    static constexpr Vector2 kDailyPanel{960, 1120};
    // Four slots and three gaps take 4 * 200 + 3 * 20 = 860 of the 960 wide panel, leaving 50 at
    // each side.
    static constexpr Vector2 kDailySlot{200, 250};
    static constexpr float kDailySlotGap = 20.0f;
    // The wheel layer, from the middle of the screen (the map's top strip is 200 high).
    static constexpr float kWheelTitleY = -280.0f;
    // Measured upward from the screen's middle. With a dial of 900 the rim reaches from 620 above
    // the middle to 280 below it, which leaves the lower part for the remaining-spins plate and
    // the spin button.
    static constexpr float kDialY = 170.0f;
    static constexpr float kRemainY = 400.0f;
    static constexpr float kSpinY = 170.0f;
    static constexpr float kDialSize = 900.0f;
    // Distance of a prize label from the dial's centre. The icon lies a further 85 out, so its
    // centre is at 325 and stays inside the rim at 450.
    static constexpr float kTrophyRadius = 240.0f;
    static constexpr float kTrophyIconOut = 85.0f;
    static constexpr Vector2 kTrophyIcon{90, 90};
};
using L = RewardLayout;

/// A combined video button on a big blue button with a caption and the video icon.
CombineRewardedVideoButton& CreateVideoButton(GameObject& parent, const std::string& name, const Place& place,
                                              const std::string& captionKey) {
    // The caption child made here is named "Text", and the lookup below depends on that name.
    Button& button = CreateMenuButton(parent, name, "ui/button_blue", place, captionKey, 44);
    // The caption moves right of the video icon.
    if (GameObject* caption = button.gameObject().Find("Text")) {
        // Only the left anchor moves; the vertical one keeps its value. On the 480 wide watch
        // button the caption then starts near 125, past the icon's right edge at 94.
        if (auto* rect = caption->GetComponent<RectTransform>()) rect->SetAnchorMin({0.26f, rect->anchorMin().y});
    }
    Image& icon = CreateImage(button.gameObject(), "VideoIcon", "icons/video",
                              Place::At({0, 0.5f}, {56, 6}, {76, 76}));
    icon.preserveAspect = true;
    // Taps on the icon fall through to the button beneath.
    icon.raycastTarget = false;
    auto& video = button.gameObject().AddComponent<CombineRewardedVideoButton>();
    video.m_Button = &button;
    button.SetInteractable(false);  // until a network has a video ready
    return video;
}

/// A round HUD button at place `slot` of the left column (0 the top); its picture is `sprite`.
Button& CreateHudButton(GameObject& hud, const char* name, const char* sprite, int slot) {
    // Anchor and pivot are both the top left corner, so the offsets give the button's own corner.
    // Slot 2 lands at x = 500 + 2 * 140 = 780. Callers must pick different slots: daily uses 0,
    // the wheel 1 and watch-ads 2.
    const Place place = Place::At({0, 1}, {L::kHudRowLeft + L::kHudStep * static_cast<float>(slot), L::kHudRowTop},
                                  L::kHudButton, {0, 1});
    return CreateButton(hud, name, sprite, place);
}

// Builds the full-screen video page on its own canvas. The component sits on the cover, next to
// the tap shield, and reaches the card's texts, progress fill and buttons through pointers set
// here.
VideoStandIn& BuildVideoStandIn(Scene& scene) {
    Canvas& canvas = CreateCanvas(scene, "VideoCanvas", L::kVideoCanvasOrder);
    canvas.gameObject().AddComponent<CanvasFitsWindow>();
    Image& cover = CreateImage(canvas.gameObject(), "VideoStandIn", "", Place::Fill(), Color::FromBytes(12, 18, 32, 250));
    GameObject& screen = cover.gameObject();
    screen.AddComponent<TapShield>();  // a video holds the whole screen
    Image& card = CreateImage(screen, "Card", "ui/video_frame", Place::Centre({0, 40}, L::kVideoCard));
    GameObject& body = card.gameObject();
    auto& stand = screen.AddComponent<VideoStandIn>();
    stand.m_Network = &CreateText(body, "Network", "", Place::At({0.5f, 1}, {0, -90}, {800, 80}), 52, Color::White(),
                                  TextAnchor::MiddleCenter, true);
    Image& play = CreateImage(body, "Play", "icons/video", Place::Centre({0, 150}, {260, 260}));
    play.preserveAspect = true;
    stand.m_Reward = &CreateText(body, "Reward", "", Place::Centre({0, -60}, {780, 120}), 50,
                                 Color::FromBytes(255, 214, 64), TextAnchor::MiddleCenter, true);
    stand.m_Reward->wrap = true;
    stand.m_Countdown = &CreateText(body, "Countdown", "", Place::Centre({0, -170}, {780, 70}), 44, Color::White());
    Image& track = CreateImage(body, "Track", "ui/progressbar_frame", Place::Centre({0, -260}, {720, 72}));
    Image& fill = CreateImage(track.gameObject(), "Fill", "ui/progressbar_fill", Place::Fill(12.0f));
    // Progress shows as a partly filled picture, so the image keeps its full rectangle. The
    // watch-ads menu uses a Slider instead.
    fill.type = Image::Type::Filled;
    stand.m_Progress = &fill;
    // Skip and close share one rectangle, so only one of them should be visible at a time. Moving
    // one means moving the other.
    stand.m_SkipButton = &CreateMenuButton(body, "Skip", "ui/button_grey", Place::At({0.5f, 0}, {0, 130}, {360, 140}),
                                           "video_skip", 46);
    stand.m_CloseButton = &CreateMenuButton(body, "Close", "ui/button_green",
                                            Place::At({0.5f, 0}, {0, 130}, {360, 140}), "video_close", 46);
    return stand;
}

void BuildVideoHub(Scene& scene, const MenuObjects& menus) {
    // A root of its own made after the menus' canvases: it wakes after the interstitial
    // stand-in and takes the advertising seam over from it.
    GameObject& holder = scene.CreateGameObject("VideoHub");
    // This combined button has no Button behind it: it sits on a bare object and m_Button is left
    // unset, unlike those from CreateVideoButton.
    auto& button = holder.AddComponent<CombineRewardedVideoButton>();
    // A plain string, looked up once in the language that is current while the scene is built.
    button.m_RewardText = menu::Localize("video_reward_idle");
    auto& hub = holder.AddComponent<RewardedVideos>();
    hub.m_Button = &button;
    hub.m_Interstitial = menus.interstitial;
}

// Builds the menu and its opening button together. A null `barButton` selects the HUD button
// fallback; in both cases the button used is kept in m_HudButton, from where BuildRewards passes
// it to the GameManager.
WatchAdsMenuController& BuildWatchAdsMenu(GameObject& canvas, GameObject& backdrop, GameObject& hud, Button* barButton) {
    MenuPanel panel = CreateMenuPanel(canvas, "WatchAdsMenu", {900, 1000});
    GameObject& body = panel.body->gameObject();
    body.AddComponent<MenuAnimator>();
    LocalizeText(*panel.title, "watch_ads_title");
    Image& icon = CreateImage(body, "Icon", "icons/video", Place::Centre({0, 230}, {200, 200}));
    icon.preserveAspect = true;
    auto& menu = panel.root->gameObject().AddComponent<WatchAdsMenuController>();
    menu.m_UIMask = &backdrop;
    menu.m_Close = panel.close;
    menu.m_CloseOnAwake = true;
    menu.m_Info = &CreateText(body, "Info", "", Place::Centre({0, 40}, {780, 150}), 42, menu_look::kInk);
    menu.m_Info->wrap = true;
    Image& frame = CreateImage(body, "Progress", "ui/progressbar_frame", Place::Centre({0, -110}, {720, 72}));
    // The inset of 12 keeps the fill inside the frame's border: 696 by 48 within 720 by 72. The
    // slider sizes the fill relative to this area, not to the frame.
    RectTransform& area = CreateRect(frame.gameObject(), "FillArea", Place::Fill(12.0f));
    Image& fill = CreateImage(area.gameObject(), "Fill", "ui/progressbar_fill", Place::Fill());
    auto& bar = frame.gameObject().AddComponent<Slider>();
    bar.fillRect = fill.gameObject().GetComponent<RectTransform>();
    // The bar only displays progress; the player cannot drag it.
    bar.SetInteractable(false);
    menu.m_ProgressBar = &bar;
    // A child of the frame rather than of the fill, so the time stays centred however full the bar
    // is. Being made after the fill area, it draws over it.
    menu.m_RemainTimeText = &CreateText(frame.gameObject(), "RemainTime", "", Place::Fill(), 38, Color::White(),
                                        TextAnchor::MiddleCenter, true);
    CombineRewardedVideoButton& video =
        CreateVideoButton(body, "Watch", Place::At({0.5f, 0}, {0, 130}, {480, 150}), "watch_ads_button");
    video.m_OverrideOnClick = true;
    menu.m_Button = &video;
    menu.m_AudioClip = AudioClipLibrary::Load("graceful");

    // The bottom bar's watch-ads button when the scene has a bar, else one of the HUD's own.
    Button& open = barButton ? *barButton : CreateHudButton(hud, "WatchAdsButton", "ui/roundbutton_ads", 2);
    // The controller goes on the opening button itself, so it works the same for a bar button and
    // for a HUD one.
    auto& controller = open.gameObject().AddComponent<WatchAdsButtonController>();
    controller.m_Button = &open;
    // On the bar the caption sits under the button: the time goes above it there.
    const Place timePlace = barButton ? Place::At({0.5f, 1}, {0, 20}, {150, 56}) : Place::At({0.5f, 0}, {0, 6}, {150, 56});
    Image& pill = CreateImage(open.gameObject(), "Time", "ui/countdown_pill", timePlace);
    controller.m_Text = &CreateText(pill.gameObject(), "Text", "", Place::Fill(), 28, Color::White(),
                                    TextAnchor::MiddleCenter, true);
    controller.m_TimePlate = &pill.gameObject();
    pill.gameObject().SetActive(false);
    // `menu` is already a reference, so the lambda refers to the component itself and not to a
    // local that ends with this function.
    open.onClick.AddListener(menu, [&menu] { menu.Show(); });
    menu.m_HudButton = &open;
    return menu;
}

// Builds the page without CreateMenuPanel: it brings its own dimming cover, does not use the
// shared backdrop and has no close disc. The claim button and the HUD button that belongs to the
// page are made here too.
DailyRewards& BuildDailyPage(GameObject& canvas, GameObject& hud, GameObject* diamondCounter) {
    // The page dims the game under it and takes every tap that misses the panel.
    Image& root = CreateImage(canvas, "DailyRewards", "", Place::Fill(), menu_look::kBackdrop);
    root.gameObject().AddComponent<TapShield>();
    Image& panel = CreateImage(root.gameObject(), "Panel", "ui/panel", Place::Centre({}, L::kDailyPanel));
    panel.type = Image::Type::Sliced;
    GameObject& body = panel.gameObject();
    Image& ribbon = CreateImage(body, "Header", "ui/panel_header", Place::At({0.5f, 1.0f}, {0, -10}, {760, 140}));
    CreateLocalizedText(ribbon.gameObject(), "Title", "daily_title", {{0.08f, 0.12f}, {0.92f, 0.92f}, {0.5f, 0.5f}, {}, {}},
                        54, Color::White(), TextAnchor::MiddleCenter, true);
    auto& page = root.gameObject().AddComponent<DailyRewards>();
    // The reward table sets the number of slots, but the split into four and three is written for
    // seven. An eighth entry would land in the lower row at column 3, x = 440, and upset its
    // centring.
    for (int i = 0; i < static_cast<int>(daily::DAILY_REWARDS.size()); ++i) {
        const int row = i < 4 ? 0 : 1;
        const int inRow = row == 0 ? 4 : 3;
        const int column = row == 0 ? i : i - 4;
        // Centres each row on the panel. Slots step by 220, so the upper row stands at -330, -110,
        // 110 and 330 and the lower at -220, 0 and 220. For i = 5 the column is 1 and x is 0.
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) *
                        (L::kDailySlot.x + L::kDailySlotGap);
        // The rows are 280 apart and the slots 250 high, which leaves 30 between them.
        const float y = row == 0 ? 170.0f : -110.0f;
        // The final day gets its own artwork at the same size as the others.
        const bool last = i == static_cast<int>(daily::DAILY_REWARDS.size()) - 1;
        Image& slot = CreateImage(body, "Day" + std::to_string(i + 1), last ? "ui/daily_slot_big" : "ui/daily_slot",
                                  Place::Centre({x, y}, L::kDailySlot));
        GameObject& cell = slot.gameObject();
        CreateText(cell, "Day", menu::Fill(menu::Localize("daily_day"), "{}", std::to_string(i + 1)),
                   Place::At({0.5f, 1}, {0, -34}, {180, 50}), 34, menu_look::kInk, TextAnchor::MiddleCenter, true);
        Image& gem = CreateImage(cell, "Icon", "icons/diamond", Place::Centre({0, 0}, {96, 96}));
        gem.preserveAspect = true;
        // Left empty here. The page receives the cell alone, with no pointers to the texts and
        // images inside, so treat the children's names and order as part of its contract.
        CreateText(cell, "Cash", "", Place::At({0.5f, 0}, {0, 40}, {180, 56}), 44, menu_look::kGain,
                   TextAnchor::MiddleCenter, true);
        // A negative inset makes the outline stick out 10 pixels on each side. Slots are 20 apart,
        // so the outlines of two neighbours in a row just touch.
        Image& outline = CreateImage(cell, "outline", "ui/daily_outline", Place::Fill(-10.0f));
        outline.raycastTarget = false;
        // Made last in the cell so that it covers the icon, the texts and the outline.
        Image& mask = CreateImage(cell, "Mask", "ui/daily_mask", Place::Fill());
        mask.raycastTarget = false;
        page.m_Rewards.emplace_back(&cell);
    }
    Button& claim = CreateMenuButton(body, "Claim", "ui/button_green", Place::At({0.5f, 0}, {0, 120}, {420, 150}),
                                     "daily_claim", 50);
    auto& effect = claim.gameObject().AddComponent<CollectButton>();
    effect.m_Button = &claim;
    effect.m_EndMark = diamondCounter;
    // Makes the effect throw diamonds instead of coins, to match the diamond counter set as its
    // end mark.
    effect.m_IsCoin = false;
    page.m_RewardButton = &effect;
    auto& sound = root.gameObject().AddComponent<AudioSource>();
    sound.clip = AudioClipLibrary::Load("graceful");
    page.m_AudioSource = &sound;

    Button& open = CreateHudButton(hud, "DailyRewardsButton", "ui/roundbutton_daily", 0);
    open.gameObject().SetActive(false);  // shown while a reward waits
    page.m_HUDButton = &open.gameObject();
    return page;
}

// Builds the question shown after a win: take the prize as it is, or watch a video to double it.
// It is an ordinary menu on the shared canvas, and the wheel gets a pointer to it.
WheelAdsMenuController& BuildWheelOffer(GameObject& canvas, GameObject& backdrop) {
    MenuPanel panel = CreateMenuPanel(canvas, "WheelAdsMenu", {880, 760});
    GameObject& body = panel.body->gameObject();
    body.AddComponent<MenuAnimator>();
    LocalizeText(*panel.title, "wheel_prize");
    auto& offer = panel.root->gameObject().AddComponent<WheelAdsMenuController>();
    offer.m_UIMask = &backdrop;
    offer.m_Close = panel.close;
    offer.m_CloseOnAwake = true;
    offer.m_StackStyle = true;
    // The order matters: icon 0 is the single prize on the left and icon 1 the doubled one on the
    // right, with the arrow between them.
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -200.0f : 200.0f;
        Image& icon = CreateImage(body, i == 0 ? "Once" : "Twice", "icons/diamond", Place::Centre({x, 110}, {150, 150}));
        icon.preserveAspect = true;
        CreateText(icon.gameObject(), "Text", "", Place::At({0.5f, 0}, {0, -50}, {340, 70}), 50, menu_look::kGain,
                   TextAnchor::MiddleCenter, true)
            .bestFit = true;
        offer.m_Icons.emplace_back(&icon);
    }
    CreateText(body, "Arrow", "→", Place::Centre({0, 110}, {120, 100}), 80, menu_look::kInk, TextAnchor::MiddleCenter,
               true);
    Button& take = CreateMenuButton(body, "Take", "ui/button_green", Place::At({0.5f, 0}, {-200, 120}, {340, 140}),
                                    "collect", 46);
    // Taking the prize calls Dismiss on the offer; nothing is credited in this listener.
    take.onClick.AddListener(offer, [&offer] { offer.Dismiss(); });
    // This button starts disabled until a video is ready, so the player can still take the single
    // prize at once.
    offer.m_Button = &CreateVideoButton(body, "Double", Place::At({0.5f, 0}, {200, 120}, {360, 140}), "collect_x2");
    return offer;
}

// Builds the wheel as a layer inside the map screen, so it can only appear while that screen is
// active. The offer must already exist, because the wheel keeps a pointer to it.
LuckyWheelController& BuildLuckyWheel(WorldMapController& map, WheelAdsMenuController& offer, GameObject& hud,
                                      GameObject* cashCounter, GameObject* diamondCounter) {
    GameObject& screen = map.gameObject();
    // A full-screen layer of the map, under the map's top strip and its close button.
    Image& background = CreateImage(screen, "LuckyWheel", "wheel/background_normal", Place::Fill());
    background.gameObject().AddComponent<TapShield>();  // the map beneath takes no tap
    GameObject& layer = background.gameObject();
    auto& wheel = layer.AddComponent<LuckyWheelController>();
    wheel.m_WorldMap = &map;
    // The layer has no close button of its own: it borrows the map's, which is why the map's top
    // strip has to stay above it.
    wheel.m_CloseButton = map.m_Close;
    wheel.m_Background = &background;
    Image& ribbon = CreateImage(layer, "Header", "ui/panel_header", Place::At({0.5f, 1}, {0, L::kWheelTitleY}, {760, 140}));
    wheel.m_Title = &CreateText(ribbon.gameObject(), "Title", "", {{0.08f, 0.12f}, {0.92f, 0.92f}, {0.5f, 0.5f}, {}, {}},
                                56, Color::White(), TextAnchor::MiddleCenter, true);
    Image& dial = CreateImage(layer, "Dial", "wheel/dial_normal", Place::Centre({0, L::kDialY}, {L::kDialSize, L::kDialSize}));
    wheel.m_DialPanel = &dial;
    // Angles count from the right, counterclockwise, with 90 at the top under the pointer. With
    // sectors of 36 degrees, icon 0 sits at 72 and icon 1 at 36, so the prizes run clockwise.
    // Turning the dial by 18 brings icon 0 to 90.
    for (int k = 0; k < wheel::kSectors; ++k) {
        // Icon k sits in the middle of its sector: the dial at 36·k + 18 degrees brings it under the pointer.
        const float degrees = 90.0f - (wheel::kSectorDegrees * static_cast<float>(k) + wheel::kSectorDegrees / 2.0f);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        // A child of the dial, so it travels round with it. For icon 0 the position is about (74,
        // 228) from the dial's centre.
        Text& label = CreateText(dial.gameObject(), "Prize" + std::to_string(k), "",
                                 Place::Centre({L::kTrophyRadius * std::cos(radians), L::kTrophyRadius * std::sin(radians)},
                                               {170, 60}),
                                 38, Color::White(), TextAnchor::MiddleCenter, true);
        // Texts are drawn upright, so the label stays unturned and its icon sits outward of it.
        label.bestFit = true;
        const bool diamonds = wheel::TROPHIES[static_cast<std::size_t>(k)].isDiamonds;
        // Placed relative to the label along the same angle, so it lies on the line from the
        // dial's centre through the label.
        Image& icon = CreateImage(label.gameObject(), "Icon", diamonds ? "icons/diamond" : "icons/coin",
                                  Place::At({0.5f, 0.5f},
                                            {L::kTrophyIconOut * std::cos(radians), L::kTrophyIconOut * std::sin(radians)},
                                            L::kTrophyIcon));
        icon.preserveAspect = true;
        // The coins and diamonds stay upright while the dial turns under them.
        icon.gameObject().AddComponent<KeepRotation>();
        // Added in sector order, so index k here matches entry k of the trophy table.
        wheel.m_Trophies.emplace_back(&icon);
    }
    // A child of the layer, not of the dial, so it stays still during a spin. Its centre is 30
    // inside the rim, so the 150 high picture overlaps the dial's top edge.
    Image& pointer = CreateImage(layer, "Pointer", "wheel/pointer",
                                 Place::Centre({0, L::kDialY + L::kDialSize / 2.0f - 30.0f}, {120, 150}));
    pointer.preserveAspect = true;
    Image& hubCap = CreateImage(layer, "Cap", "wheel/cap", Place::Centre({0, L::kDialY}, {170, 170}));
    hubCap.preserveAspect = true;
    Image& plate = CreateImage(layer, "RemainPlate", "ui/countdown_pill", Place::At({0.5f, 0}, {0, L::kRemainY}, {640, 90}));
    wheel.m_RemainTimesLabel = &CreateText(plate.gameObject(), "RemainTimes", "", Place::Fill(), 42, Color::White(),
                                           TextAnchor::MiddleCenter, true);
    Button& spin = CreateMenuButton(layer, "Spin", "ui/button_orange", Place::At({0.5f, 0}, {0, L::kSpinY}, {560, 190}));
    // The button was made without a caption key, and its blank caption is switched off to make
    // room for a label and a price. This has to come before those are added, while the caption is
    // still the only text found.
    if (Text* caption = spin.gameObject().GetComponentInChildren<Text>(true)) {
        caption->gameObject().SetActive(false);
    }
    CreateLocalizedText(spin.gameObject(), "Label", "wheel_spin", Place::At({0.5f, 1}, {0, -56}, {460, 64}), 50,
                        Color::White(), TextAnchor::MiddleCenter, true);
    Image& currency = CreateImage(spin.gameObject(), "Currency", "icons/coin", Place::At({0.5f, 0}, {-110, 66}, {64, 64}));
    currency.preserveAspect = true;
    wheel.m_ButtonIcon = &currency;
    wheel.m_PriceLabel = &CreateText(spin.gameObject(), "Price", "", Place::At({0.5f, 0}, {50, 66}, {260, 60}), 44,
                                     Color::White(), TextAnchor::MiddleLeft, true);
    wheel.m_Button = &spin;
    // No end mark is set here because a prize may be cash or diamonds. The wheel holds both
    // counters along with this effect.
    auto& effect = spin.gameObject().AddComponent<CollectButton>();
    effect.m_Button = &spin;
    wheel.m_CollectEffect = &effect;
    wheel.m_CashIcon = cashCounter;
    wheel.m_SuperCashIcon = diamondCounter;
    wheel.m_AdsMenu = &offer;
    auto& sound = layer.AddComponent<AudioSource>();
    wheel.m_AudioSource = &sound;
    wheel.m_AudioClips = {AudioClipLibrary::Load("spin"), AudioClipLibrary::Load("reward")};
    // The layer stays hidden until Show is called.
    layer.SetActive(false);
    // The map's strip with its close button stays above every layer.
    if (GameObject* strip = screen.Find("TopStrip")) strip->SetAsLastSibling();

    Button& open = CreateHudButton(hud, "LuckyWheelButton", "ui/roundbutton_wheel", 1);
    // False marks an opening from the HUD; the casino passes true, so that closing the wheel
    // returns to the map.
    open.onClick.AddListener(wheel, [&wheel] { wheel.Show(false); });
    return wheel;
}

/// The casino on the map's country land: it opens the wheel from inside the map (closing the
/// wheel returns to the map). The lucky wheel's tutorial step points at it.
Button* BuildCasino(WorldMapController& map, LuckyWheelController& wheel) {
    using M = WorldMapLayout;
    // The path must match the object names in the map screen. If the land is not found, a warning
    // is logged and null is returned, which BuildRewards stores as the casino button.
    GameObject* land = map.gameObject().Find("ScrollArea/Map/Land_country");
    if (!land) {
        log::Warning("WHEEL", "the map has no country land; no casino");
        return nullptr;
    }
    Button& casino = CreateButton(*land, "Casino", "ui/roundbutton_wheel", Place::At({0, 0.5f}, M::kCasinoPosition,
                                                                                      M::kCasinoSize));
    // Lowering the plate by half its own height puts its top edge on the button's bottom edge, so
    // the name hangs right beneath the picture.
    Image& plate = CreateImage(casino.gameObject(), "Plate", "ui/countdown_pill",
                               Place::At({0.5f, 0}, {0, -M::kCasinoLabelSize.y * 0.5f}, M::kCasinoLabelSize));
    plate.raycastTarget = false;
    CreateLocalizedText(plate.gameObject(), "Name", "lucky_wheel", Place::Fill(6.0f), 36, Color::White(),
                        TextAnchor::MiddleCenter, true)
        .bestFit = true;
    casino.onClick.AddListener(wheel, [&wheel] { wheel.Show(true); });
    return &casino;
}

}  // namespace

// `menus` must have its canvas and backdrop, as both are dereferenced unchecked. Call this after
// the bottom bar is built, so that its watch-ads button is already in the GameManager.
RewardObjects BuildRewards(Scene& scene, const MenuObjects& menus, GameManager& gm, GameObject& hud,
                           GameObject* cashCounter, GameObject* diamondCounter) {
    RewardObjects made;
    GameObject& canvas = *menus.canvas;
    GameObject& backdrop = *menus.backdrop;
    BuildVideoHub(scene, menus);
    // Reads the bar's button from the GameManager. If there is none, null is passed and the menu
    // makes its own.
    made.watchAds = &BuildWatchAdsMenu(canvas, backdrop, hud, gm.m_WatchAdsButton.Get());
    made.daily = &BuildDailyPage(canvas, hud, diamondCounter);
    // Built even without a map, although only the wheel uses it.
    WheelAdsMenuController& offer = BuildWheelOffer(canvas, backdrop);
    GameObject* mapScreen = gm.m_WorldMap.Get();
    // Without a map screen, or without its controller, both the wheel and the casino are skipped
    // and the casino field is left untouched.
    if (WorldMapController* map = mapScreen ? mapScreen->GetComponent<WorldMapController>() : nullptr) {
        made.wheel = &BuildLuckyWheel(*map, offer, hud, cashCounter, diamondCounter);
        gm.m_CasinoButton = BuildCasino(*map, *made.wheel);
    }
    made.video = &BuildVideoStandIn(scene);
    if (GameObject* daily = made.daily->m_HUDButton.Get()) gm.m_DailyRewardsButton = daily->GetComponent<Button>();
    // Puts back the same bar button, or stores the HUD button that was made in its absence, so the
    // GameManager ends up with the one in use.
    gm.m_WatchAdsButton = made.watchAds->m_HudButton;
    return made;
}

}  // namespace vs
