#pragma once
// Builders of the main scene's pop-ups and of the buttons that sit on the
// stage's units. BuildMenus makes the menu canvas with everything on it; the
// unit-button functions take a unit's object (or controller) and add the
// buttons to it, so the stage builders decide where units are and these decide
// what their buttons look like.

#include <string>

#include "platform/math/Vector.h"

namespace vs {

class Scene;
class GameObject;
class Button;
class MenuController;
class ShaftBoostMenu;
class ElevatorBoostMenu;
class WareHouseBoostMenu;
class BoostMenuController;
class ConfirmDialog;
class CashLessDialog;
class AlertMessage;
class InterstitialOverlay;
class MenuStack;
class CollectMenuController;
class IncreaseMenu;
class IAPMenu;
class PurchaseConfirmDialog;
class PurchaseProcessor;
class StarsMenuController;
class NativeShareButton;
class ConfigMenuController;
class BottomBarController;
class EffectionManager;
class ButtonBoostLevel;
class ButtonAutomatic;
class ButtonNewShaft;
class ExtentScrollView;
class ElevatorCarController;
class WareHouseController;
class GameManager;
class StageButtonAnchor;
class GuideHelper;
struct StageRefs;

/// Sorting orders: stage buttons above the stage, menus above the HUD, the tutorial
/// overlay above menus (its copy of a menu's button draws over the menu), the alert
/// banner above it, the interstitial above everything.
inline constexpr int kStageButtonsCanvasOrder = 5;
inline constexpr int kMenuCanvasOrder = 50;
inline constexpr int kGuideCanvasOrder = 55;
inline constexpr int kAlertCanvasOrder = 60;
/// Reward bursts fly above menus and messages, beneath an advertisement.
inline constexpr int kEffectsCanvasOrder = 65;
inline constexpr int kInterstitialCanvasOrder = 70;

/// Everything BuildMenus made.
struct MenuObjects {
    GameObject* canvas = nullptr;
    MenuStack* stack = nullptr;
    GameObject* backdrop = nullptr;
    ShaftBoostMenu* shaftMenu = nullptr;
    ElevatorBoostMenu* elevatorMenu = nullptr;
    WareHouseBoostMenu* wareHouseMenu = nullptr;
    ConfirmDialog* confirmDialog = nullptr;
    CashLessDialog* cashLessDialog = nullptr;
    MenuController* storeMenu = nullptr;
    IAPMenu* purchaseMenu = nullptr;
    PurchaseConfirmDialog* purchaseConfirmDialog = nullptr;
    StarsMenuController* starsMenu = nullptr;
    PurchaseProcessor* purchaseProcessor = nullptr;
    CollectMenuController* collectMenu = nullptr;
    IncreaseMenu* increaseMenu = nullptr;
    ConfigMenuController* settingsMenu = nullptr;
    MenuController* languageMenu = nullptr;
    AlertMessage* alert = nullptr;
    InterstitialOverlay* interstitial = nullptr;
    EffectionManager* effects = nullptr;
};

/// Builds the menu canvas (the menu stack, backdrop, the three boost menus, the confirmation and
/// cash-less dialogs, the two shop menus with the purchase question and processor, the rating
/// stars, the collect and increase menus, the settings and language menus), the alert banner and
/// the interstitial overlay. `diamondCounter` and `cashCounter` (either may be null) are the HUD
/// boards rewards fly to; the effects layer (EffectionManager) above the menus makes them fly.
MenuObjects BuildMenus(Scene& scene, GameObject* diamondCounter = nullptr, GameObject* cashCounter = nullptr);

/// The real-money shop: the diamond packs (their diamonds fly to `diamondCounter`), the double
/// income with its restore, and the note naming the store.
IAPMenu& BuildPurchaseMenu(GameObject& canvas, GameObject& backdrop, GameObject* diamondCounter);
/// The store of goods for diamonds: cash (coins fly to `cashCounter`) and investments.
MenuController& BuildStoreMenu(GameObject& canvas, GameObject& backdrop, GameObject* cashCounter);
/// A button on each shop that opens the other.
void LinkShopMenus(IAPMenu& shop, MenuController& store);
/// The question before diamonds are spent.
PurchaseConfirmDialog& BuildPurchaseConfirmDialog(GameObject& canvas, GameObject& backdrop);
/// The rating menu: five stars, later and submit.
StarsMenuController& BuildStarsMenu(GameObject& canvas, GameObject& backdrop);
/// The object that takes the store's answers (the shop seam).
PurchaseProcessor& BuildPurchaseProcessor(GameObject& canvas);
/// Tapping the HUD's diamond board opens `shop`.
void AttachShopEntry(GameObject& diamondBoard, MenuController& shop);
/// Opens the menu named `name` ("shop", "store", "stars") a moment after the scene starts;
/// an unknown name is logged and opens nothing.
void OpenMenuAtStart(Scene& scene, const MenuObjects& menus, const std::string& name);
/// The share button on the HUD canvas `hud`.
NativeShareButton& BuildShareButton(GameObject& hud);

/// The idle earnings' collect menu: amount, time away, collect and ×2 (coins fly to `cashCounter`).
CollectMenuController& BuildCollectMenu(GameObject& canvas, GameObject& backdrop, GameObject* cashCounter);
/// The increase menu: the factors of both income boards with their countdowns.
IncreaseMenu& BuildIncreaseMenu(GameObject& canvas, GameObject& backdrop);

/// The boost menu of one kind of unit under `canvas`, sharing `backdrop`.
ShaftBoostMenu& BuildShaftBoostMenu(GameObject& canvas, GameObject& backdrop, GameObject* diamondCounter);
ElevatorBoostMenu& BuildElevatorBoostMenu(GameObject& canvas, GameObject& backdrop, GameObject* diamondCounter);
WareHouseBoostMenu& BuildWareHouseBoostMenu(GameObject& canvas, GameObject& backdrop, GameObject* diamondCounter);

ConfirmDialog& BuildConfirmDialog(GameObject& canvas, GameObject& backdrop);
/// The language menu: one row per language, each asking `dialog` to confirm the switch.
MenuController& BuildLanguageMenu(GameObject& canvas, GameObject& backdrop, ConfirmDialog& dialog);
/// The settings menu with its twelve rows and the hotkey legend; its language row opens `languageMenu`.
ConfigMenuController& BuildSettingsMenu(GameObject& canvas, GameObject& backdrop, MenuController& languageMenu);
/// The cash-less dialog and the two shop menus it leads to (they only open and close for now).
CashLessDialog& BuildCashLessDialog(GameObject& canvas, GameObject& backdrop, MenuController& store,
                                    MenuController& purchase);
MenuController& BuildShopMenu(GameObject& canvas, GameObject& backdrop, const char* name, const char* titleKey);
AlertMessage& BuildAlertBanner(Scene& scene);
/// The effects layer: the scene's EffectionManager with its coin and diamond icons, flying to
/// `cashCounter` and `diamondCounter` (either may be null).
EffectionManager& BuildEffectsLayer(Scene& scene, GameObject* cashCounter, GameObject* diamondCounter);
/// The bottom bar on the HUD canvas `hud`: five round buttons in index order (the shop and store
/// ones open `menus`' shop menus, the video one becomes `gm`'s guide target, the map one is the
/// map screen's button, and `skillButton` (when given) is moved into the skills slot but keeps its
/// own rules of when it shows) and the settings button on the top bar. Call before the scene wakes.
BottomBarController& BuildBottomBar(GameObject& hud, GameManager& gm, const MenuObjects& menus,
                                    GameObject* skillButton = nullptr);
InterstitialOverlay& BuildInterstitialOverlay(Scene& scene);

// ---- buttons on the stage's units ------------------------------------------------------

/// A level button at `localPosition` (world units) of `unit`, opening `menu` (may be
/// null: a shaft's controller points it at the shaft menu itself).
ButtonBoostLevel& AddLevelButton(GameObject& unit, Vector2 localPosition, BoostMenuController* menu, bool guide);
/// An automation button at `localPosition` of `unit`, with its countdown label.
ButtonAutomatic& AddAutomationButton(GameObject& unit, Vector2 localPosition);
/// A child `name` at `localPosition` (world units) of `unit` with a small canvas of its
/// own above the stage; the returned anchor keeps the widget the caller gives it over
/// that point of the stage.
StageButtonAnchor& CreateStageCanvas(GameObject& unit, const std::string& name, Vector2 localPosition);
/// Adds the elevator's level and automation buttons to `host` (an object that stays
/// put, such as the elevator house: the car itself rides) and hands them to the car.
void AttachElevatorButtons(ElevatorCarController& car, GameObject& host, ElevatorBoostMenu* menu,
                           Vector2 levelPosition, Vector2 automationPosition);
/// Adds the warehouse's level and automation buttons to `host` and hands them to the controller.
void AttachWareHouseButtons(WareHouseController& wareHouse, GameObject& host, WareHouseBoostMenu* menu,
                            Vector2 levelPosition, Vector2 automationPosition);

/// The build sign at `localPosition` of `anchor` (the building's top marker): a cash
/// button and, beside it, a diamond button. Returns the cash button.
ButtonNewShaft& AddNewShaftSign(GameObject& anchor, Vector2 localPosition, ButtonNewShaft** diamondButton = nullptr);
/// Puts every unit's buttons onto a stage made by BuildStage: a level button in the
/// "LevelButton" marker of the first shaft and of the shaft template, level and
/// automation buttons in the elevator's and the warehouse's button slots, and the build
/// sign on the extent point (it becomes `gm`'s m_NewShaftButton). Call before the scene wakes.
void AttachStageButtons(const StageRefs& stage, GameManager& gm, const MenuObjects& menus);
/// Makes `content` (a scroll content rect) grow by one shaft per shaft built, moving `scenery` down.
ExtentScrollView& AddExtentScrollView(GameObject& content, GameObject& scenery);

/// The tutorial overlay on a canvas of its own (the tutorial seam while it exists).
GuideHelper& BuildGuideOverlay(Scene& scene);

}  // namespace vs
