#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "production/ElevatorCarController.h"
#include "production/WareHouseController.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuWidgets.h"
#include "upgrades/ButtonAutomatic.h"
#include "upgrades/ButtonBoostLevel.h"
#include "upgrades/StageButtonAnchor.h"
#include "upgrades/UnitBoostMenus.h"

namespace vs {

namespace {

/// Dark outline colour behind the small labels on the stage, for contrast on any wall.
constexpr Color kLabelShade = Color::FromBytes(40, 28, 18, 200);

/// A stage canvas at `localPosition` of `unit` that keeps `size` of widget over that
/// point of the stage. Returns the widget's rect.
RectTransform& StageWidget(GameObject& unit, const std::string& name, Vector2 localPosition, Vector2 size) {
    StageButtonAnchor& anchor = CreateStageCanvas(unit, name, localPosition);
    RectTransform& widget = CreateRect(anchor.gameObject(), "Widget", Place::Centre({}, size));
    anchor.m_Widget = &widget;
    return widget;
}

/// The elevator's or the warehouse's level and automation buttons on `host`, handed to `unit`.
template <typename Unit>
void AttachUnitButtons(Unit& unit, GameObject& host, BoostMenuController* menu, Vector2 levelPosition,
                       Vector2 automationPosition) {
    unit.m_ButtonBoostLevel = UnitRef<ILevelButton>(&AddLevelButton(host, levelPosition, menu, true));
    unit.m_ButtonAutomatic = UnitRef<IAutomationButton>(&AddAutomationButton(host, automationPosition));
}

}  // namespace

StageButtonAnchor& CreateStageCanvas(GameObject& unit, const std::string& name, Vector2 localPosition) {
    GameObject& holder = unit.CreateChild(name);
    holder.transform.localPosition = {localPosition.x, localPosition.y, 0.0f};
    holder.AddComponent<RectTransform>().Stretch();
    holder.AddComponent<Canvas>().sortingOrder = kStageButtonsCanvasOrder;
    return holder.AddComponent<StageButtonAnchor>();
}

ButtonBoostLevel& AddLevelButton(GameObject& unit, Vector2 localPosition, BoostMenuController* menu, bool guide) {
    RectTransform& widget = StageWidget(unit, "LevelButton", localPosition, {150, 190});
    Button& button = CreateButton(widget.gameObject(), "Button", "ui/button_boost", Place::At({0.5f, 1}, {0, 0}, {112, 120}, {0.5f, 1}));
    Image& shade = CreateImage(widget.gameObject(), "LevelBack", "", Place::At({0.5f, 0}, {0, 8}, {150, 56}, {0.5f, 0}),
                               kLabelShade);
    shade.raycastTarget = false;
    CreateText(shade.gameObject(), "Text", "", Place::Fill(4.0f), 36, Color::White(), TextAnchor::MiddleCenter, true)
        .bestFit = true;
    // The hint arrow stands beside the tile, clear of the floor above.
    Image& arrow = CreateImage(widget.gameObject(), "FloatingArrow", "icons/arrow_up",
                               Place::At({0.5f, 1}, {-100, -60}, {72, 72}));
    arrow.raycastTarget = false;
    arrow.gameObject().SetActive(false);

    auto& level = widget.gameObject().parent()->AddComponent<ButtonBoostLevel>();
    level.m_Button = &button;
    level.m_Text = shade.gameObject().GetComponentInChildren<Text>(true);
    level.m_FloatingArrow = &arrow.gameObject();
    level.m_BoostMenu = menu;
    level.m_Guide = guide;
    return level;
}

ButtonAutomatic& AddAutomationButton(GameObject& unit, Vector2 localPosition) {
    RectTransform& widget = StageWidget(unit, "AutomationButton", localPosition, {150, 150});
    Button& button = CreateButton(widget.gameObject(), "Button", "ui/button_orange", Place::Centre({}, {140, 110}));
    Image& gear = CreateImage(button.gameObject(), "Icon", "icons/skill_autowork", Place::Centre({0, 6}, {72, 72}));
    gear.raycastTarget = false;
    // The countdown: a dark pill with the time on it, one object that shows and hides.
    RectTransform& countdown = CreateRect(widget.gameObject(), "Countdown", Place::Centre({}, {150, 64}));
    auto& pill = countdown.gameObject().AddComponent<Image>();
    pill.color = kLabelShade;
    pill.raycastTarget = false;
    auto& label = countdown.gameObject().AddComponent<Text>();
    label.fontSize = 40;
    label.bold = true;
    label.raycastTarget = false;
    auto& automatic = widget.gameObject().parent()->AddComponent<ButtonAutomatic>();
    automatic.m_Button = &button;
    automatic.m_CountingDown = &label;
    automatic.m_HideWhileGuided = true;
    return automatic;
}

void AttachElevatorButtons(ElevatorCarController& car, GameObject& host, ElevatorBoostMenu* menu,
                           Vector2 levelPosition, Vector2 automationPosition) {
    AttachUnitButtons(car, host, menu, levelPosition, automationPosition);
}

void AttachWareHouseButtons(WareHouseController& wareHouse, GameObject& host, WareHouseBoostMenu* menu,
                            Vector2 levelPosition, Vector2 automationPosition) {
    AttachUnitButtons(wareHouse, host, menu, levelPosition, automationPosition);
}

}  // namespace vs
