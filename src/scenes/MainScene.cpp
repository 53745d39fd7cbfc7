#include "scenes/MainScene.h"

#include "core/game/GameManager.h"
#include "core/income/CashBoard.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TapShield.h"
#include "platform/ui/Text.h"
#include "production/ElevatorCarController.h"
#include "rewards/shop/IAPMenu.h"
#include "scenes/GameScenes.h"
#include "scenes/StageView.h"
#include "scenes/common/UiFactory.h"
#include "scenes/common/WindowFit.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/RewardBuilders.h"
#include "scenes/menus/SkillsBuilders.h"
#include "scenes/stage/StageBuilder.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/worldmap/WorldMapBuilder.h"
#include "skills/AutoworkStandIn.h"
#include "skills/SkillsManager.h"
#include "skills/menu/ButtonSkill.h"
#include "ui/effects/ButtonClick.h"
#include "ui/hud/WalletLabels.h"

namespace vs {
namespace {

struct HudBoards {
    GameObject* cash = nullptr;
    /// The coin on the cash board: cash rewards fly to it and it pulses when cash arrives.
    GameObject* cashIcon = nullptr;
    GameObject* superCash = nullptr;
    GameObject* hud = nullptr;
};

// Sorting orders of the main scene's canvases: the stage's scroll layer at the
// bottom, the HUD above it, the menus above everything.
constexpr int kStageCanvasOrder = 0;
constexpr int kHudCanvasOrder = 10;

/// The stage's scroll layer: a full-screen scroll view whose content carries the
/// game manager (its rectangle is the scroll content the manager resizes).
GameManager& BuildStageScroll(Scene& scene) {
    Canvas& canvas = CreateCanvas(scene, "StageCanvas", kStageCanvasOrder);
    canvas.gameObject().AddComponent<CanvasFitsWindow>();
    Image& viewport = CreateImage(canvas.gameObject(), "ScrollView", "", Place::Fill(), Color::Clear());
    auto& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.viewport = viewport.gameObject().GetComponent<RectTransform>();
    RectTransform& content = CreateRect(viewport.gameObject(), "Content", Place::Top(1920.0f));
    scroll.content = &content;

    GameObject& hub = content.gameObject();
    // The skills manager wakes first: it is the skills seam by the time the game
    // manager wakes and loads the stage's skills.
    hub.AddComponent<SkillsManager>();
    auto& gm = hub.AddComponent<GameManager>();
    // The hub's own sounds: alerts, clicks, the graceful chime, upgrades and menus.
    hub.AddComponent<AudioSource>();
    Feedback& sounds = gm.m_Feedback;
    sounds.m_AudioAlert = AudioClipLibrary::Load("alert");
    sounds.m_AudioClicked = {AudioClipLibrary::Load("click2"), AudioClipLibrary::Load("click")};
    sounds.m_AudioClipGraceful = AudioClipLibrary::Load("graceful");
    sounds.m_AudioUpgradeSuccess = AudioClipLibrary::Load("upgrade");
    sounds.m_AudioShowMenu = AudioClipLibrary::Load("menu_show");
    gm.m_Rect = &content;
    gm.m_ScrollView = &scroll;
    return gm;
}

/// A board of the HUD: the picture with its figure on it.
GameObject& BuildBoard(GameObject& hud, const char* name, const char* sprite, Place place, WalletFigure figure) {
    Image& board = CreateImage(hud, name, sprite, place);
    Text& label = CreateText(board.gameObject(), "Value", "0", {{0.3f, 0}, {0.95f, 1}, {0.5f, 0.5f}, {}, {}}, 54,
                             Color::White(), TextAnchor::MiddleCenter, true);
    // A figure is one line: a long one ("979.32M/s") shrinks to the board rather than
    // breaking its unit onto a second line below the board.
    label.bestFit = true;
    label.minFontSize = 30;
    auto& wallet = label.gameObject().AddComponent<WalletLabel>();
    wallet.m_Figure = figure;
    wallet.m_Text = &label;
    return board.gameObject();
}

/// An income board on a HUD board: its summed factor beside the board and the countdown
/// below that; tapping the board opens the increase menu.
template <typename Board>
Board& AddIncomeBoard(GameObject& board, GameManager& gm) {
    auto& income = board.AddComponent<Board>();
    income.m_IncreaseFactor =
        &CreateText(board, "IncreaseFactor", "", Place::At({1, 0.5f}, {12, 18}, {200, 56}, {0, 0.5f}), 46,
                    Color::FromBytes(255, 214, 64), TextAnchor::MiddleLeft, true);
    income.m_CountingDownTimer =
        &CreateText(board, "CountingDownTimer", "", Place::At({1, 0.5f}, {12, -26}, {300, 40}, {0, 0.5f}), 32,
                    Color::White(), TextAnchor::MiddleLeft);
    auto& tap = board.AddComponent<Button>();
    tap.targetGraphic = board.GetComponent<Image>();
    auto& click = board.AddComponent<ButtonClick>();
    click.m_IsConfigButton = false;
    click.m_Button = &tap;
    tap.onClick.AddListener(gm, [manager = Ref<GameManager>(&gm)] {
        if (GameManager* hub = manager.Get()) hub->ShowIncreaseMenu();
    });
    return income;
}

/// The HUD: the top bar with its boards; returns the cash board (coins fly to it) and the
/// supercash board (rewards fly to it).
HudBoards BuildHud(Scene& scene, GameManager& gm) {
    using L = StageLayout;
    Canvas& canvas = CreateCanvas(scene, "Canvas", kHudCanvasOrder);
    canvas.gameObject().AddComponent<CanvasFitsWindow>();
    GameObject& hud = canvas.gameObject();
    // The bar's backing hides the building that scrolls under the boards, and a touch on
    // the bar (or its boards) is the interface's, not a tap on what lies hidden beneath.
    CreateImage(hud, "TopBar", "ui/hud_topbar", Place::Top(L::kTopBarPixels)).gameObject().AddComponent<TapShield>();
    GameObject& cash =
        BuildBoard(hud, "CashBoard", "ui/hud_cashboard",
                   Place::At({0, 1}, L::kCashBoardOffset, L::kCashBoardPixels, {0, 1}), WalletFigure::Cash);
    GameObject& superCash =
        BuildBoard(hud, "SuperCashBoard", "ui/hud_diamondboard",
                   Place::At({1, 1}, L::kDiamondBoardOffset, L::kDiamondBoardPixels, {1, 1}), WalletFigure::SuperCash);
    GameObject& idle =
        BuildBoard(hud, "IdleCashBoard", "ui/hud_idleboard",
                   Place::At({0, 1}, L::kIdleBoardOffset, L::kIdleBoardPixels, {0, 1}), WalletFigure::IdleRate);
    gm.m_CashBoard = &AddIncomeBoard<CashBoard>(cash, gm);
    gm.m_IdleCashBoard = &AddIncomeBoard<IdleCashBoard>(idle, gm);
    // The same coin as the board's own, laid exactly over it, so that it can pulse alone.
    Image& coin = CreateImage(cash, "Coin", "icons/coin", {L::kCashBoardCoinMin, L::kCashBoardCoinMax, {0.5f, 0.5f}, {}, {}});
    coin.raycastTarget = false;
    if (auto* figure = cash.GetComponentInChildren<WalletLabel>()) figure->m_Icon = &coin.gameObject();
    return {&cash, &coin.gameObject(), &superCash, &hud};
}

}  // namespace

void BuildMainScene(Scene& scene, const SceneOptions& options) {
    // The game manager's object is the first to wake in this scene.
    GameManager& gm = BuildStageScroll(scene);

    GameObject& stageRoot = scene.CreateGameObject("Stage");
    StageRefs stage;
    BuildStage(stageRoot, stage);
    gm.m_FirstShaft = stage.firstShaft;
    gm.m_ShaftTemplate = stage.shaftTemplate;
    gm.m_ExtentPoint = stage.extentPoint;
    gm.m_ShaftHeight = stage.shaftHeight;
    gm.m_Midground = stage.building;
    BuildStageView(scene, stageRoot, *stage.extentPoint, *gm.m_ScrollView);
    if (stage.elevator) {
        // The car dings at each stop and hums while it loads.
        stage.elevator->m_AudioDing = AudioClipLibrary::Load("ding");
        stage.elevator->m_Electronic = AudioClipLibrary::Load("loading");
    }

    const HudBoards boards = BuildHud(scene, gm);
    const WorldMapObjects map = BuildWorldMap(scene, gm, *boards.hud);

    if (options.withMenus) {
        const MenuObjects menus = BuildMenus(scene, boards.superCash, boards.cashIcon);
        AttachShopEntry(*boards.superCash, *menus.purchaseMenu);
        if (GameObject* hud = boards.superCash->parent()) BuildShareButton(*hud);
        if (!options.openMenu.empty()) OpenMenuAtStart(scene, menus, options.openMenu);
        AttachStageButtons(stage, gm, menus);
        if (stage.extentPoint) AttachWorldMapMenus(map, *menus.canvas, *menus.backdrop, *stage.extentPoint);
        const SkillsObjects skills = BuildSkillsScreens(menus, map, *boards.hud);
        // Last of the HUD: the bar takes the map's and the skills' buttons onto itself.
        BuildBottomBar(*boards.hud, gm, menus, skills.button ? &skills.button->gameObject() : nullptr);
        BuildRewards(scene, menus, gm, *boards.hud, boards.cashIcon, boards.superCash);
    }
    if (options.withGuide) {
        BuildGuideOverlay(scene);
    }
    if (options.autowork) {
        // Built last, so that it wakes after the skills manager and takes over its seam.
        scene.CreateGameObject("AutoworkStandIn").AddComponent<AutoworkStandIn>();
    }
}

}  // namespace vs
