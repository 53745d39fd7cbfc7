// The world map and the statues through the control interface. Each command
// presses the buttons a player presses: the game screen's map button, a stage
// picture's padlock, a land's button or a stage picture itself, and the
// building's statue button with the statue menu's row buttons.

#include <optional>
#include <string>

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/WorldMapState.h"
#include "core/game/GameManager.h"
#include "core/worldmap/WorldMap.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "ui/menu/MenuController.h"
#include "worldmap/MapTouchEventMonitor.h"
#include "worldmap/map/LandLockButton.h"
#include "worldmap/map/MapMinesController.h"
#include "worldmap/statues/Statue.h"
#include "worldmap/statues/StatueItem.h"
#include "worldmap/statues/StatueMenuController.h"

namespace vs::control {
namespace {

/// Game time a stage switch takes: the loading scene's frames and the new stage's first ones.
constexpr double kSwitchSeconds = 0.5;

/// Presses `button` as a finger would; an error text when a player could not.
std::string Press(Button* button, const std::string& what) {
    // The null test has to come first, because the next checks call through the pointer. Callers
    // pass null when a search found nothing and leave the wording to this line, as in "there is no
    // map button".
    if (!button) return "there is no " + what;
    if (!button->gameObject().activeInHierarchy()) return "the " + what + " is not shown";
    if (!button->Press()) return "the " + what + " cannot be pressed now";
    return {};
}

/// Opens the map with the game screen's map button unless it shows already.
std::string OpenMap(HeadlessSession& session) {
    // A map that already shows counts as success without a press, so map commands can follow one
    // another.
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return "the main scene is not running";
    if (gm->IsWorldMapOpened()) return {};
    std::string error = Press(gm->m_WorldMapButton.Get(), "map button");
    // One frame at 60 per second lets the game act on the press before the callers look for a
    // picture or a land button.
    if (error.empty()) session.Advance(1.0 / 60.0);
    return error;
}

// Searches the active scene for the picture with this stage id. Null means no match, which the
// callers pass on to Press to be worded as an error.
MapMinesController* Picture(Engine& engine, int stageId) {
    for (MapMinesController* picture : engine.ActiveScene().FindObjectsOfType<MapMinesController>(true)) {
        if (picture->m_StageID == stageId) return picture;
    }
    return nullptr;
}

// A land is recognised by the id of its first stage; MapBuy passes 5 for the city and 10 for the
// future.
LandLockButton* LandButton(Engine& engine, int firstStageId) {
    for (LandLockButton* land : engine.ActiveScene().FindObjectsOfType<LandLockButton>(true)) {
        if (land->m_FirstStageID == firstStageId) return land;
    }
    return nullptr;
}

/// The stage id named by `stage`, or an error text.
std::optional<int> StageArgument(const Args& args, std::string& error) {
    const auto name = args.String("stage", error);
    if (!name) return std::nullopt;
    WorldMap* map = WorldMap::Load();
    // A world map that did not load and a name it does not know both end as a null slice, so both
    // give the same error.
    const MapSlice* slice = map ? (*map)[*name] : nullptr;
    if (!slice) {
        error = "\"" + *name + "\" is no stage (Country1 ... Future5)";
        return std::nullopt;
    }
    return slice->id;
}

/// What a map command answers: the stage played now, the wallet and the open dialogs.
Json Outcome() {
    GameManager* gm = GameManager::Instance.Get();
    Json dialogs = Json::array();
    for (const auto& dialog : MenuController::StackStyles()) {
        // The stack holds handles that can be empty, so each is resolved before its name is read.
        if (const MenuController* d = dialog.Get()) dialogs.push_back(d->name());
    }
    // Without a game manager the answer keeps its shape: the stage is null, the amounts are 0 and
    // the map counts as closed.
    return {{"stage", gm ? Json(gm->StageName()) : Json(nullptr)},
            {"cash", gm ? gm->TotalCash() : 0.0},
            {"supercash", gm ? gm->TotalSuperCash() : 0},
            {"mapOpen", gm && gm->IsWorldMapOpened()},
            {"dialogs", dialogs}};
}

// Ok means that the button took the press, not that the purchase went through; the stage, cash and
// dialogs in the answer show what came of it.
Reply MapBuy(HeadlessSession& session, const Args& args) {
    std::string error;
    const bool byLand = args.Has("land");
    // Equal flags mean that both arguments or neither were given, so one comparison refuses both
    // cases.
    if (byLand == args.Has("stage")) return Reply::Error("give either \"stage\" or \"land\"");
    error = OpenMap(session);
    if (!error.empty()) return Reply::Error(error);
    if (byLand) {
        const auto land = args.String("land", error);
        if (!land) return Reply::Error(error);
        if (*land != "city" && *land != "future") return Reply::Error("\"land\" must be \"city\" or \"future\"");
        LandLockButton* button = LandButton(session.engine(), *land == "city" ? 5 : 10);
        error = Press(button ? button->button() : nullptr, *land + " land's button");
        if (!error.empty()) return Reply::Error(error);
        // A land's button gets a single frame, while the padlock below gets the longer stage
        // switch time.
        session.Advance(1.0 / 60.0);
        return Reply::Ok(Outcome());
    }
    const auto stage = StageArgument(args, error);
    if (!stage) return Reply::Error(error);
    MapMinesController* picture = Picture(session.engine(), *stage);
    error = Press(picture ? picture->LockButton() : nullptr, "padlock of that stage");
    if (!error.empty()) return Reply::Error(error);
    // The switch has to run before Outcome reads the stage name, or the answer could still name
    // the old stage.
    session.Advance(kSwitchSeconds);
    return Reply::Ok(Outcome());
}

Reply MapGo(HeadlessSession& session, const Args& args) {
    std::string error;
    // The name is checked before the map opens, so a wrong one leaves the screen as it was.
    const auto stage = StageArgument(args, error);
    if (!stage) return Reply::Error(error);
    error = OpenMap(session);
    if (!error.empty()) return Reply::Error(error);
    MapMinesController* picture = Picture(session.engine(), *stage);
    // A missing picture gives a null area, which passes the next check and becomes "there is no
    // picture of that stage" in Press.
    MapTouchable* area = picture ? picture->TouchArea() : nullptr;
    // A closed stage gets its own message here, before any press on its picture.
    if (area && !area->IsTouchEnabled()) return Reply::Error("that stage is not open");
    error = Press(area ? area->m_Area.Get() : nullptr, "picture of that stage");
    if (!error.empty()) return Reply::Error(error);
    session.Advance(kSwitchSeconds);
    return Reply::Ok(Outcome());
}

StatueMenuController* StatueMenu(Engine& engine) {
    const auto menus = engine.ActiveScene().FindObjectsOfType<StatueMenuController>(true);
    return menus.empty() ? nullptr : menus.front();
}

// Checks the arguments before the first press, then opens the menu, presses one row button, closes
// the menu and answers. Each press is followed by a frame so that the next step sees its effect.
Reply StatueCommand(HeadlessSession& session, const Args& args) {
    std::string error;
    const auto action = args.String("action", error);
    if (!action) return Reply::Error(error);
    if (*action != "build" && *action != "use" && *action != "remove") {
        return Reply::Error("\"action\" must be \"build\", \"use\" or \"remove\"");
    }
    // Stays 0 for "remove", whose branch below never reads it.
    int id = 0;
    if (*action != "remove") {
        const auto given = args.Integer("id", error);
        if (!given) return Reply::Error(error);
        if (!Statue::FromId(*given)) return Reply::Error("\"id\" must be 1 to 4");
        id = *given;
    }
    StatueMenuController* menu = StatueMenu(session.engine());
    if (!menu) return Reply::Error("the stage has no statue menu");
    // The building's statue button opens the menu (the build or the change button).
    Button* open = menu->m_ButtonBuild && menu->m_ButtonBuild->gameObject().activeSelf() ? menu->m_ButtonBuild.Get()
                                                                                          : menu->m_ButtonConfig.Get();
    error = Press(open, "statue button (the building is not finished)");
    if (!error.empty()) return Reply::Error(error);
    // The menu needs this frame to open before its rows are pressed.
    session.Advance(1.0 / 60.0);
    Button* target = nullptr;
    std::string what;
    if (*action == "remove") {
        // Taking down needs no id: it uses the row the menu holds as current, and without one
        // Press reports that there is no such button.
        StatueItem* current = menu->m_Current.Get();
        target = current ? current->m_ButtonUnuse.Get() : nullptr;
        what = "take-down button (no statue stands)";
    } else {
        // Ids start at 1 and the rows at 0, so id 3 takes m_Items[2]. The size test covers a menu
        // with fewer rows than there are statue models.
        StatueItem* row = static_cast<std::size_t>(id) <= menu->m_Items.size() ? menu->m_Items[id - 1].Get() : nullptr;
        target = row ? (*action == "build" ? row->m_ButtonBuild.Get() : row->m_ButtonUse.Get()) : nullptr;
        // The words in brackets give the likely reason when Press reports that the button is not
        // shown.
        what = *action == "build" ? "build button (the model is bought)" : "put-up button (the model is not bought)";
    }
    // The error is kept rather than returned at once, so that the closing step below runs after a
    // failed press too.
    error = Press(target, what);
    if (error.empty()) {
        session.Advance(1.0 / 60.0);
    }
    // Close the menu as a player would, unless a purchase closed it or a dialog is on top.
    if (menu->isShowing() && MenuController::StackStyles().empty()) {
        if (Button* close = menu->m_Close.Get()) close->Press();
    }
    if (!error.empty()) return Reply::Error(error);
    session.Advance(1.0 / 60.0);
    Json answer = Outcome();
    // Read after the last frame, so the answer tells which statue stands once the press has taken
    // effect.
    answer["statue"] = ReadStatueState();
    return Reply::Ok(std::move(answer));
}

}  // namespace

// The handlers keep a reference to `session`, so it must outlive the table they are registered in.
void RegisterWorldMapCommands(CommandTable& table, HeadlessSession& session) {
    table.Register("map_open", "presses the game screen's map button", [&session](const Args&) {
        const std::string error = OpenMap(session);
        if (!error.empty()) return Reply::Error(error);
        Json answer = Outcome();
        answer["map"] = ReadMapState();
        return Reply::Ok(std::move(answer));
    });
    table.Register("map_buy",
                   "on the map (opened first): presses the padlock of `stage` (which switches to it once bought) or "
                   "the button of `land` city or future",
                   [&session](const Args& args) { return MapBuy(session, args); });
    table.Register("map_go", "on the map (opened first): touches the picture of the open `stage`",
                   [&session](const Args& args) { return MapGo(session, args); });
    table.Register("statue",
                   "presses the building's statue button, then in the statue menu `action` build or use (with `id` "
                   "1 to 4) or remove",
                   [&session](const Args& args) { return StatueCommand(session, args); });
}

}  // namespace vs::control
