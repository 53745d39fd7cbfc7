/*
 * Puts the level and automation buttons of the production units on the stage, each on a small
 * canvas of its own. A call passes from the attaching function to the shared template, which adds
 * both buttons and stores them in the unit behind their interfaces. Each button starts with a
 * holder that carries the canvas and the anchor; the visible widget is its child. The controlling
 * component is added to the holder last, once the parts it refers to exist.
 */
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "production/ElevatorCarController.h"
#include "production/WareHouseController.h"
#include "scenes/common/WindowFit.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/stage/StageLayout.h"
#include "ui/effects/Bob.h"
#include "ui/effects/Pulse.h"
#include "upgrades/ButtonAutomatic.h"
#include "upgrades/ButtonBoostLevel.h"
#include "upgrades/StageButtonAnchor.h"
#include "upgrades/UnitBoostMenus.h"

namespace vs {

namespace {

/// A stage canvas at `localPosition` of `unit` that keeps `size` of widget over that
/// point of the stage. Returns the widget's rect.
RectTransform& StageWidget(GameObject& unit, const std::string& name, Vector2 localPosition, Vector2 size) {
    StageButtonAnchor& anchor = CreateStageCanvas(unit, name, localPosition);
    RectTransform& widget = CreateRect(anchor.gameObject(), "Widget", Place::Centre({}, size));
    // CreateStageCanvas returns the anchor without a widget, so it is linked here; the anchor
    // needs this rect to know what to keep over the stage point.
    anchor.m_Widget = &widget;
    return widget;
}

/// The elevator's or the warehouse's level and automation buttons on `host`, handed to `unit`.
template <typename Unit>
void AttachUnitButtons(Unit& unit, GameObject& host, BoostMenuController* menu, Vector2 levelPosition,
                       Vector2 automationPosition) {
    // Works for a unit type that has these two fields. The buttons become children of `host`,
    // which may be a different object from the unit; the unit itself only receives the references.
    unit.m_ButtonBoostLevel = UnitRef<ILevelButton>(&AddLevelButton(host, levelPosition, menu, true));
    unit.m_ButtonAutomatic = UnitRef<IAutomationButton>(&AddAutomationButton(host, automationPosition));
}

}  // namespace

// The holder has two placements: its transform holds the stage point, relative to `unit`, while
// its RectTransform is stretched as the root of the canvas. A caller that uses this directly has
// to set the anchor's m_Widget itself.
StageButtonAnchor& CreateStageCanvas(GameObject& unit, const std::string& name, Vector2 localPosition) {
    GameObject& holder = unit.CreateChild(name);
    holder.transform.SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
    holder.AddComponent<RectTransform>().Stretch();
    holder.AddComponent<Canvas>().sortingOrder = kStageButtonsCanvasOrder;
    holder.AddComponent<CanvasFitsWindow>();
    return holder.AddComponent<StageButtonAnchor>();
}

// `unit` is simply the object the canvas hangs on, so a slot marker serves as well. `menu` may be
// null: the shafts' buttons are made without one.
ButtonBoostLevel& AddLevelButton(GameObject& unit, Vector2 localPosition, BoostMenuController* menu, bool guide) {
    using L = StageLayout;
    RectTransform& widget = StageWidget(unit, "LevelButton", localPosition, L::kLevelWidgetPixels);
    // The tile and its level badge are one picture and one button, right of the hint slot.
    Button& button = CreateButton(widget.gameObject(), "Button", "ui/button_level",
                                  Place::At({1, 0.5f}, {}, L::kLevelButtonPixels, {1, 0.5f}));
    // The font may shrink to half its size, so a longer level number still fits the fixed width of
    // the text slot.
    Text& level =
        CreateText(button.gameObject(), "Text", "",
                   Place::At({0, 0.5f}, {L::kLevelTextLeft, 0}, {L::kLevelTextWidth, L::kLevelFont * 1.4f}, {0, 0.5f}),
                   L::kLevelFont, Color::White(), TextAnchor::MiddleCenter, true);
    level.bestFit = true;
    level.minFontSize = L::kLevelFont / 2;
    // The hint arrow stands in its slot left of the tile while a level is affordable.
    Image& arrow =
        CreateImage(widget.gameObject(), "FloatingArrow", "icons/arrow_up",
                    Place::At({0, 0.5f}, {L::kHintArrowSlot * 0.5f, 0}, {L::kHintArrowPixels, L::kHintArrowPixels}));
    // The arrow is only a hint, so it must not catch taps. It starts hidden, which also keeps the
    // tile's pulse at rest until the arrow is shown.
    arrow.raycastTarget = false;
    arrow.gameObject().AddComponent<Bob>();
    arrow.gameObject().SetActive(false);
    // The tile breathes while its arrow says a level can be bought.
    button.gameObject().AddComponent<Pulse>().m_WhileShown = &arrow.gameObject();

    // The widget's parent is the holder made by CreateStageCanvas, so this component sits beside
    // the StageButtonAnchor. The arrow it receives is the same object the Pulse watches: switching
    // that one object drives both the hint and the breathing.
    auto& levelButton = widget.gameObject().parent()->AddComponent<ButtonBoostLevel>();
    levelButton.m_Button = &button;
    levelButton.m_Text = &level;
    levelButton.m_FloatingArrow = &arrow.gameObject();
    levelButton.m_BoostMenu = menu;
    levelButton.m_Guide = guide;
    return levelButton;
}

ButtonAutomatic& AddAutomationButton(GameObject& unit, Vector2 localPosition) {
    using L = StageLayout;
    RectTransform& widget = StageWidget(unit, "AutomationButton", localPosition, L::kAutomationWidgetPixels);
    Button& button =
        CreateButton(widget.gameObject(), "Button", "ui/button_auto", Place::Centre({}, L::kAutomationButtonPixels));
    // The gear follows the button's width and stays square: a button 100 wide would get a gear of
    // 80 by 80.
    const float gearSize = L::kAutomationButtonPixels.x * 0.8f;
    Image& gear =
        CreateImage(button.gameObject(), "Icon", "icons/skill_autowork", Place::Centre({0, 2}, {gearSize, gearSize}));
    gear.raycastTarget = false;
    // The countdown: a dark pill with the time on it, one object that shows and hides.
    Image& pill =
        CreateImage(widget.gameObject(), "Countdown", "ui/countdown_pill", Place::Centre({}, L::kCountdownPixels));
    pill.raycastTarget = false;
    // The text is added to the pill's own object and not to a child. The reference to the label
    // handed over below is therefore enough to reach the pill too, and toggling the label's object
    // affects both.
    auto& label = pill.gameObject().AddComponent<Text>();
    label.fontSize = L::kCountdownFont;
    label.bold = true;
    label.bestFit = true;
    label.minFontSize = L::kCountdownFont / 2;
    label.raycastTarget = false;
    auto& automatic = widget.gameObject().parent()->AddComponent<ButtonAutomatic>();
    automatic.m_Button = &button;
    automatic.m_CountingDown = &label;
    automatic.m_HideWhileGuided = true;
    return automatic;
}

// The specific menu type is accepted here and converted to BoostMenuController on the way into the
// template, so a caller cannot pass the warehouse's menu to the elevator by mistake.
void AttachElevatorButtons(ElevatorCarController& car, GameObject& host, ElevatorBoostMenu* menu,
                           Vector2 levelPosition, Vector2 automationPosition) {
    AttachUnitButtons(car, host, menu, levelPosition, automationPosition);
}

void AttachWareHouseButtons(WareHouseController& wareHouse, GameObject& host, WareHouseBoostMenu* menu,
                            Vector2 levelPosition, Vector2 automationPosition) {
    AttachUnitButtons(wareHouse, host, menu, levelPosition, automationPosition);
}

}  // namespace vs
