// Semantic commands for the main actions. Each presses the buttons a player
// would press, in the order a player would: the new-shaft sign, or a unit's
// level button, the boost menu's switch and its boost button, then the close button.

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/PlayerPress.h"
#include "app/control/GameState.h"
#include "app/control/GuideGate.h"
#include "core/game/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "production/ElevatorCarController.h"
#include "production/ShaftController.h"
#include "production/WareHouseController.h"
#include "production/model/Base.h"
#include "ui/menu/MenuController.h"
#include "upgrades/BoostMenuController.h"
#include "upgrades/ButtonBoostLevel.h"
#include "upgrades/ButtonNewShaft.h"

namespace vs::control {
namespace {

// Returns the first sign whose m_UseCash matches, or null when the scene has none, so callers must
// test the result.
ButtonNewShaft* FindSign(Engine& engine, bool useCash) {
    for (ButtonNewShaft* sign : engine.ActiveScene().FindObjectsOfType<ButtonNewShaft>(true)) {
        if (sign->m_UseCash == useCash) return sign;
    }
    return nullptr;
}

/// The level button of the unit the request names, or an error text.
ButtonBoostLevel* LevelButton(const Args& args, std::string& error) {
    const auto unit = args.String("unit", error);
    // Args has already written the reason into error, so a null return is enough. The same holds
    // for the index below.
    if (!unit) return nullptr;
    UnitRef<ILevelButton> button;
    if (*unit == "elevator") {
        // A missing controller is not reported here: button stays unset and the cast at the end
        // settles the outcome.
        if (auto* car = ElevatorCarController::Instance.Get()) button = car->m_ButtonBoostLevel;
    } else if (*unit == "warehouse") {
        if (auto* house = WareHouseController::Instance.Get()) button = house->m_ButtonBoostLevel;
    } else if (*unit == "shaft") {
        // Only a shaft needs an index; for the other units an index in the request is ignored.
        const auto index = args.Integer("index", error);
        if (!index) return nullptr;
        ShaftController* shaft = FindShaft(*index, error);
        if (!shaft) return nullptr;
        button = shaft->m_ButtonBoostLevel;
    } else {
        error = "\"unit\" must be \"shaft\", \"elevator\" or \"warehouse\"";
        return nullptr;
    }
    // The cast gives null both for no component and for a component of another type, so both cases
    // share one error text.
    auto* level = dynamic_cast<ButtonBoostLevel*>(button.component());
    if (!level) error = "that unit has no level button";
    return level;
}

/// The switch position for 1, 10 or as many levels as the wallet affords.
std::optional<float> SwitchPosition(const Args& args, std::string& error) {
    const Json* levels = args.Find("levels", error);
    if (!levels) return std::nullopt;
    // The type is tested before get, which throws on a mismatch. The switch runs from 0 to 1 with
    // its middle at 0.5 for ten levels. A string "10" or a fractional-form 10.0 matches none of
    // the three tests and is refused.
    if (levels->is_string() && levels->get<std::string>() == "max") return 1.0f;
    if (levels->is_number_integer() && levels->get<long long>() == 1) return 0.0f;
    if (levels->is_number_integer() && levels->get<long long>() == 10) return 0.5f;
    error = "\"levels\" must be 1, 10 or \"max\"";
    return std::nullopt;
}

}  // namespace

// The handlers kept in the table hold session by reference, so the session must outlive every use
// of them.
void RegisterActionCommands(CommandTable& table, HeadlessSession& session) {
    table.Register("build_shaft", "presses the new-shaft sign's button: `pay` cash or supercash",
                   [&session](const Args& args) {
                       std::string error;
                       const auto pay = args.String("pay", error);
                       if (!pay) return Reply::Error(error);
                       if (*pay != "cash" && *pay != "supercash") {
                           return Reply::Error("\"pay\" must be \"cash\" or \"supercash\"");
                       }
                       GameManager* gm = GameManager::Instance.Get();
                       if (!gm) return Reply::Error("the main scene is not running");
                       // Asked before the press, so a refused request changes nothing in the game.
                       if (auto refused = RefusalWhileGuided()) return Reply::Error(*refused);
                       // Success is judged by comparing this count with the one after the press,
                       // not by the press itself.
                       const int before = gm->TotalShaftNumber();
                       ButtonNewShaft* sign = FindSign(session.engine(), *pay == "cash");
                       // An empty string from Press means the press went through. A missing sign
                       // is passed on as a null button rather than dereferenced.
                       error = Press(sign ? sign->m_Button.Get() : nullptr, "new-shaft button");
                       if (!error.empty()) return Reply::Error(error);
                       // One frame at the default 60 fps, so that the effects of the press are in
                       // place before the count is read again.
                       session.Advance(1.0 / 60.0);
                       // Fetched again because the frame may have ended the scene. If the manager
                       // is gone, after equals before and built is false.
                       GameManager* now = GameManager::Instance.Get();
                       const int after = now ? now->TotalShaftNumber() : before;
                       // A press that built nothing still answers ok: going from 3 to 4 shafts
                       // gives built true, and staying at 3 gives built false.
                       return Reply::Ok({{"built", after > before}, {"shafts", after}});
                   });

    table.Register("boost", "raises a unit through its boost menu: `unit` shaft (with `index`), elevator or "
                            "warehouse; `levels` 1, 10 or \"max\"",
                   [&session](const Args& args) {
                       std::string error;
                       ButtonBoostLevel* level = LevelButton(args, error);
                       if (!level) return Reply::Error(error);
                       if (auto refused = RefusalWhileGuided()) return Reply::Error(*refused);
                       // The switch position is settled before the first press, so a bad `levels`
                       // does not leave a menu open.
                       const auto position = SwitchPosition(args, error);
                       if (!position) return Reply::Error(error);
                       error = Press(level->m_Button.Get(), "level button");
                       if (!error.empty()) return Reply::Error(error);
                       // The menu is looked for only after this frame, which gives the press time
                       // to open it.
                       session.Advance(1.0 / 60.0);
                       // The cast makes sure the current menu is the boost menu, since another
                       // kind could be on top.
                       auto* menu = dynamic_cast<BoostMenuController*>(MenuController::Current.Get());
                       if (!menu || !menu->Model()) return Reply::Error("the boost menu did not open");
                       const int before = menu->Model()->level;
                       // The switch has to move before the boost button is pressed, because the
                       // button takes the amount from the menu.
                       if (Slider* slider = menu->m_Switch.Get()) slider->SetValue(*position);
                       // Read before the purchase, which may change the menu's figure. For "max"
                       // this is how the caller learns the number of levels meant.
                       const int levels = menu->m_LevelsToBoost;
                       // A failure is not returned at once: the menu is open by now and the steps
                       // below still have to deal with it. The text goes into the answer as a
                       // note.
                       error = Press(menu->m_BoostButton.Get(), "boost button");
                       const int after = menu->Model() ? menu->Model()->level : before;
                       // True when the menu stack holds any style after the press; it does not
                       // look at the wallet. The closing is then skipped and what is open stays
                       // for a later command.
                       const bool cashLess = !MenuController::StackStyles().empty();
                       // Close what the purchase opened, then the menu, as a player would.
                       if (!cashLess) {
                           // Dismiss stands in when the menu has no close button.
                           if (Button* close = menu->m_Close.Get()) close->Press();
                           else menu->Dismiss();
                       }
                       session.Advance(1.0 / 60.0);
                       // `levels` is what was asked of the menu, while `from` and `to` are what
                       // happened: 5 to 15 with levels 10 gives boosted true, and an unchanged 5
                       // gives false.
                       Json answer = {{"levels", levels}, {"from", before}, {"to", after},
                                      {"boosted", after > before}};
                       if (!error.empty()) answer["note"] = error;
                       return Reply::Ok(answer);
                   });
}

}  // namespace vs::control
