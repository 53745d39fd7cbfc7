#include "scenes/worldmap/WorldMapBuilder.h"

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TapShield.h"
#include "platform/ui/Text.h"
#include "scenes/common/UiFactory.h"
#include "scenes/common/WindowFit.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/worldmap/SidePanelBuilder.h"
#include "scenes/worldmap/WorldMapLayout.h"
#include "ui/camera/ScalableScrollView.h"
#include "ui/effects/ButtonClick.h"
#include "ui/hud/WalletLabels.h"
#include "worldmap/MapTouchEventMonitor.h"
#include "worldmap/WorldMapController.h"
#include "worldmap/map/LandLockButton.h"
#include "worldmap/map/MapMinesController.h"
#include "worldmap/map/WorldMapButton.h"
#include "worldmap/sidepanel/SidePanel.h"
#include "scenes/worldmap/StatisticsBuilder.h"
#include "scenes/worldmap/StatueBuilder.h"
#include "worldmap/TopMostController.h"
#include "worldmap/statistics/StatisticsMenu.h"
#include "platform/log/Log.h"

namespace vs {
namespace {

using L = WorldMapLayout;

/// The scroll view and its wide content: it scrolls sideways and zooms (a pinch, or Ctrl with
/// the wheel); zoomed in, it scrolls up and down too. It never shows past the map's edges.
ScalableScrollView& BuildScrollArea(GameObject& screen, GameObject*& content) {
    // The sea behind the scroll area: where the side panel slides the area aside, the sea fills
    // in, and it takes the taps there so that none reaches the stage beneath the map.
    CreateImage(screen, "Sea", "", Place::Fill(), L::kSea);
    Image& viewport = CreateImage(screen, "ScrollArea", "", Place::Fill(), L::kSea);
    viewport.gameObject().AddComponent<RectMask>();
    // The content spans the viewport's height and is three screens wide; the home view,
    // which the view takes from it when it wakes, is its middle.
    RectTransform& map = CreateRect(viewport.gameObject(), "Map",
                                    {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {L::kMapWidth, 0}});
    auto& scroll = viewport.gameObject().AddComponent<ScalableScrollView>();
    scroll.movementType = ScrollRect::MovementType::Clamped;
    scroll.m_MinScale = L::kMinZoom;
    scroll.m_MaxScale = L::kMaxZoom;
    scroll.viewport = viewport.gameObject().GetComponent<RectTransform>();
    scroll.content = &map;
    content = &map.gameObject();
    return scroll;
}

constexpr const char* kLandWords[3] = {"country", "city", "future"};

/// A balance on the top strip: the board picture with its figure.
GameObject& BuildBalance(GameObject& strip, const char* name, const char* sprite, Vector2 offset, Vector2 size,
                         WalletFigure figure) {
    Image& board = CreateImage(strip, name, sprite, Place::At({0, 1}, offset, size, {0, 1}));
    Text& label = CreateText(board.gameObject(), "Value", "0", {{0.3f, 0}, {0.95f, 1}, {0.5f, 0.5f}, {}, {}}, 50,
                             Color::White(), TextAnchor::MiddleCenter, true);
    label.bestFit = true;
    auto& wallet = label.gameObject().AddComponent<WalletLabel>();
    wallet.m_Figure = figure;
    wallet.m_Text = &label;
    return board.gameObject();
}

/// The strip at the top: the balances (prices on the map are paid from them) and the close button.
/// `cashBoard` becomes the cash balance's board.
Button& BuildTopStrip(GameObject& screen, GameObject*& cashBoard) {
    Image& strip = CreateImage(screen, "TopStrip", "ui/hud_topbar", Place::Top(L::kTopStripHeight));
    strip.gameObject().AddComponent<TapShield>();
    cashBoard = &BuildBalance(strip.gameObject(), "Cash", "ui/hud_cashboard", L::kCashBoardOffset,
                              L::kCashBoardSize, WalletFigure::Cash);
    BuildBalance(strip.gameObject(), "Diamonds", "ui/hud_diamondboard", L::kDiamondBoardOffset,
                 L::kDiamondBoardSize, WalletFigure::SuperCash);
    return CreateButton(strip.gameObject(), "Close", "ui/button_close",
                        Place::At({1, 1}, L::kClosePosition, L::kCloseSize, {1, 1}));
}

/// One land's screen of the map: its ground and its name.
GameObject& BuildLand(GameObject& map, int land) {
    const std::string word = kLandWords[land];
    Image& ground = CreateImage(map, "Land_" + word, "worldmap/land_" + word,
                                {{0, 0}, {0, 1}, {0, 0.5f}, {L::kLandWidth * static_cast<float>(land), 0},
                                 {L::kLandWidth, 0}});
    Image& banner = CreateImage(ground.gameObject(), "Banner", "worldmap/land_banner",
                                Place::At({0.5f, 1}, L::kLandBannerPosition, L::kLandBannerSize));
    banner.raycastTarget = false;
    CreateLocalizedText(banner.gameObject(), "Name", word, Place::Fill(16.0f), 56, Color::White(),
                        TextAnchor::MiddleCenter, true);
    return ground.gameObject();
}

/// One stage picture: the plot with its touch area, and the children MapMinesController
/// looks for (in drawing order: outline, building, statue, cover, padlock, price).
MapMinesController& BuildStagePicture(GameObject& land, int stageId, GameObject& screen) {
    const int slot = stageId % 5;
    const std::string word = kLandWords[stageId / 5];
    const std::string number = std::to_string(slot + 1);
    const Vector2 at = L::kStageSlots[slot];
    Image& plot = CreateImage(land, "Stage" + std::to_string(stageId), "worldmap/plot_" + word,
                              Place::At({0, 0.5f}, at, L::kStageSize));
    GameObject& picture = plot.gameObject();
    auto& area = picture.AddComponent<Button>();
    area.targetGraphic = &plot;
    auto& click = picture.AddComponent<ButtonClick>();
    click.m_IsConfigButton = false;
    click.m_Button = &area;

    CreateImage(picture, "Outline", "worldmap/outline", Place::Fill()).raycastTarget = false;
    CreateImage(picture, "Switch", "worldmap/stage_" + word + "_" + number,
                Place::Centre(L::kBuildingPosition, L::kBuildingSize));
    CreateImage(picture, "Statue", "", Place::Centre(L::kStatuePosition, L::kStatueSize)).preserveAspect = true;
    CreateImage(picture, "Unknown", "worldmap/cover", Place::Fill());
    CreateButton(picture, "Lock", "worldmap/lock_badge", Place::Centre(L::kBuildingPosition, L::kLockSize));
    Image& cash = CreateImage(picture, "Cash", "worldmap/price_plate", Place::Centre(L::kCashPosition, L::kCashSize));
    cash.raycastTarget = false;
    CreateText(cash.gameObject(), "Text", "", {{0.22f, 0}, {0.96f, 1}, {0.5f, 0.5f}, {}, {}}, 40, Color::White(),
               TextAnchor::MiddleCenter, true)
        .bestFit = true;

    auto& touch = picture.AddComponent<MapTouchable>();
    touch.m_Area = &area;
    auto& mines = picture.AddComponent<MapMinesController>();
    mines.m_StageID = stageId;
    mines.m_Canvas = &screen;
    return mines;
}

/// The button that opens the land whose first stage is `firstStageId`, with its price plate.
LandLockButton& BuildLandButton(GameObject& land, int firstStageId, const char* alertKey, GameObject& screen) {
    const std::string word = kLandWords[firstStageId / 5];
    Button& button = CreateButton(land, "LandLock", "worldmap/land_lock_" + word,
                                  Place::Centre(L::kLandButtonPosition, L::kLandButtonSize));
    Image& plate = CreateImage(button.gameObject(), "Price", "worldmap/price_plate",
                               Place::Centre(L::kLandPricePosition, L::kLandPriceSize));
    plate.raycastTarget = false;
    CreateText(plate.gameObject(), "Text", "", {{0.22f, 0}, {0.96f, 1}, {0.5f, 0.5f}, {}, {}}, 44, Color::White(),
               TextAnchor::MiddleCenter, true)
        .bestFit = true;
    auto& lock = button.gameObject().AddComponent<LandLockButton>();
    lock.m_FirstStageID = firstStageId;
    lock.m_AlertMsgID = alertKey;
    lock.m_Canvas = &screen;
    return lock;
}

}  // namespace

WorldMapObjects BuildWorldMap(Scene& scene, GameManager& gm, GameObject& hud) {
    WorldMapObjects made;
    Canvas& canvas = CreateCanvas(scene, "WorldMap", L::kCanvasOrder);
    canvas.gameObject().AddComponent<CanvasFitsWindow>();
    GameObject& screen = canvas.gameObject();
    made.screen = &screen;

    ScalableScrollView& scroll = BuildScrollArea(screen, made.mapContent);
    for (int land = 0; land < 3; ++land) {
        GameObject& ground = BuildLand(*made.mapContent, land);
        for (int slot = 0; slot < 5; ++slot) {
            made.stages[land * 5 + slot] = &BuildStagePicture(ground, land * 5 + slot, screen);
        }
        if (land == 1) made.cityLand = &BuildLandButton(ground, 5, "finish_country_first", screen);
        if (land == 2) made.futureLand = &BuildLandButton(ground, 10, "finish_city_first", screen);
    }
    // The new-stage step points at the second stage's padlock once the map is open.
    if (GameObject* lock = made.stages[1]->gameObject().Find("Lock")) gm.m_MapUnlockButton = lock->GetComponent<Button>();
    GameObject* cashBoard = nullptr;
    Button& close = BuildTopStrip(screen, cashBoard);
    made.bottomLeft = &CreateRect(screen, "Buttons", Place::Fill()).gameObject();
    made.sidePanel = &BuildSidePanel({&screen, &scroll.gameObject(), cashBoard});

    screen.AddComponent<MapTouchEventMonitor>();
    auto& controller = screen.AddComponent<WorldMapController>();
    controller.m_Close = &close;
    controller.m_ScrollArea = &scroll;
    controller.m_SidePanel = &made.sidePanel->gameObject();
    made.controller = &controller;
    // The map wakes the first time it opens.
    screen.SetActive(false);
    gm.m_WorldMap = &screen;

    Button& open = CreateButton(hud, "WorldMapButton", "ui/roundbutton_map",
                                Place::At({0, 0}, L::kMapButtonPosition, L::kMapButtonSize, {0, 0}));
    open.onClick.AddListener(gm, [manager = Ref<GameManager>(&gm)] {
        if (GameManager* hub = manager.Get()) hub->OpenWorldMap();
    });
    open.gameObject().AddComponent<WorldMapButton>();
    gm.m_WorldMapButton = &open;
    // The tutorial's copy of the button must not run its trigger again.
    gm.m_WorldMapButtonCopyOff = {GuideItem::Off<WorldMapButton>()};
    return made;
}

void AttachWorldMapMenus(const WorldMapObjects& map, GameObject& menuCanvas, GameObject& backdrop,
                         GameObject& extentPoint) {
    StatisticsMenu& statistics = BuildStatisticsMenu(menuCanvas, backdrop);
    if (map.bottomLeft) {
        Button& open = CreateButton(*map.bottomLeft, "StatisticsButton", "ui/roundbutton_statistics",
                                    Place::At({0, 0}, L::kStatisticsButtonPosition, L::kStatisticsButtonSize, {0, 0}));
        open.onClick.AddListener(statistics, [menu = Ref<StatisticsMenu>(&statistics)] {
            if (StatisticsMenu* m = menu.Get()) m->Show();
        });
    }
    if (auto* top = extentPoint.GetComponent<TopMostController>()) {
        BuildStatues(menuCanvas, backdrop, extentPoint, *top);
    } else {
        log::Warning("MAP", "the building's top has no TopMostController; no statue");
    }
}

}  // namespace vs
