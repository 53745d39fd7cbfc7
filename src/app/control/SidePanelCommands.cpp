// The world map's side panel through the control interface: `side_panel`
// opens the map with the game screen's map button, slides the drawer open with
// its tab and presses the doubled collect or the idle-income doubling, as a
// player would. Both play a rewarded video first (finish it with `video`). The
// state's "sidePanel" block reads the drawer back.

#include <optional>
#include <string>
#include <utility>

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/PlayerPress.h"
#include "app/control/GameState.h"
#include "core/game/GameManager.h"
#include "core/income/Increasement.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "rewards/ads/RewardedVideoButton.h"
#include "ui/effects/CollectButton.h"
#include "worldmap/WorldMapController.h"
#include "worldmap/sidepanel/SidePanel.h"
#include "worldmap/sidepanel/SidebarController.h"
#include "worldmap/sidepanel/SidebarItem.h"

namespace vs::control {
namespace {

/// Game time the drawer's slide is given (its duration is 0.3 s).
constexpr double kSlideSeconds = 0.4;

/// The drawer the map screen names; else the first in the scene, for a scene built
/// without the map's controller. The screen is asked first because a search casts
/// every component of the scene, which cost `state` far more than the rest of it.
SidePanel* Drawer() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    const GameManager* gm = GameManager::Instance.Get();
    const GameObject* screen = gm ? gm->m_WorldMap.Get() : nullptr;
    const auto* map = screen ? screen->GetComponent<WorldMapController>() : nullptr;
    const GameObject* named = map ? map->m_SidePanel.Get() : nullptr;
    if (auto* drawer = named ? named->GetComponent<SidePanel>() : nullptr) return drawer;
    const auto drawers = engine->ActiveScene().FindObjectsOfType<SidePanel>(true);
    return drawers.empty() ? nullptr : drawers.front();
}

const char* StateWord(SidePanel::State state) {
    switch (state) {
        case SidePanel::State::COLLAPSED: return "collapsed";
        case SidePanel::State::EXPANDED: return "expanded";
        case SidePanel::State::MOVING: return "moving";
    }
    return "collapsed";
}

/// Opens the map (its button on the game screen) and slides the drawer open with its tab.
std::string OpenDrawer(HeadlessSession& session, SidePanel& drawer) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return "the main scene is not running";
    if (!gm->IsWorldMapOpened()) {
        std::string error = Press(gm->m_WorldMapButton.Get(), "map button");
        if (!error.empty()) return error;
        session.Advance(1.0 / 60.0);
    }
    if (!drawer.gameObject().activeInHierarchy()) {
        return SidePanel::IsDue() ? "the side panel is hidden while a layer is open over the map"
                                  : "the side panel is not shown yet (it shows some hours after the first stage "
                                    "was bought)";
    }
    if (drawer.state() == SidePanel::State::MOVING) session.Advance(kSlideSeconds);
    if (drawer.state() == SidePanel::State::COLLAPSED) {
        std::string error = Press(drawer.m_TriggerButton.Get(), "side panel's tab");
        if (!error.empty()) return error;
        session.Advance(kSlideSeconds);
    }
    return {};
}

Reply SidePanelAction(const Args& args, HeadlessSession& session) {
    std::string error;
    const auto action = args.String("action", error);
    if (!action) return Reply::Error(error);
    if (*action != "open" && *action != "collect" && *action != "boost") {
        return Reply::Error("\"action\" must be \"open\", \"collect\" or \"boost\"");
    }
    SidePanel* drawer = Drawer();
    if (!drawer) return Reply::Error("the main scene with its world map is not running");
    error = OpenDrawer(session, *drawer);
    if (!error.empty()) return Reply::Error(error);
    Json answer = Json::object();
    if (*action != "open") {
        auto* content = drawer->GetComponent<SidebarController>();
        if (!content) return Reply::Error("the side panel has no content");
        Button* button = nullptr;
        if (*action == "collect") {
            const CollectButton* collect = content->m_CollectX2.Get();
            button = collect ? collect->m_Button.Get() : nullptr;
        } else {
            button = content->m_BoostButton.Get();
        }
        AlertCatch alert;
        error = Press(button, *action == "collect" ? "collect x2 button" : "boost button");
        if (!error.empty()) {
            return Reply::Error(error + " (it takes presses while other stages have idle cash and the list has "
                                        "more than one row)");
        }
        session.Advance(0.1);
        answer["videoStarted"] = RewardedVideoButton::IsPlaying();
        answer["alert"] = alert.Value();
    }
    answer["sidePanel"] = SidePanelState();
    return Reply::Ok(std::move(answer));
}

}  // namespace

Json SidePanelState() {
    SidePanel* drawer = Drawer();
    if (!drawer) return nullptr;
    const std::optional<DateTime> unlock = PrefsExt::GetDate(Key::SIDEPANEL_UNLOCK_TIME);
    // Room for every member first: growing would copy the rows again.
    Json state = ObjectWithRoom(9);
    state["unlockTime"] = unlock ? Json(unlock->ToString()) : Json(nullptr);
    state["due"] = SidePanel::IsDue();
    state["shown"] = drawer->gameObject().activeInHierarchy();
    state["state"] = StateWord(drawer->state());
    const auto* content = drawer->GetComponent<SidebarController>();
    GameManager* gm = GameManager::Instance.Get();
    if (!content || !gm) return state;
    Json rows = Json::array();
    for (const auto& row : content->m_Items) {
        const SidebarItemController* item = row.Get();
        if (!item || !item->gameObject().activeSelf()) continue;
        const std::string stage = item->StageName();
        const bool current = stage == gm->Stage();
        double idle = 0.0;
        if (!current) (void)gm->GetIdleCashForStage(stage, idle);
        // Filled member by member: cheaper than an initialiser list's pairs.
        Json& entry = rows.emplace_back(ObjectWithRoom(3));
        entry["stage"] = stage;
        entry["current"] = current;
        entry["idleCash"] = idle;
    }
    const CollectButton* collect = content->m_CollectX2.Get();
    const Button* boost = content->m_BoostButton.Get();
    const Increasement* doubling = gm->GetIdleCashIncreasement();
    state["rows"] = std::move(rows);
    state["sum"] = content->Sum();
    state["collectEnabled"] = collect && collect->interactable();
    state["boostEnabled"] = boost && boost->interactable();
    state["idleDoubling"] = doubling ? Json(doubling->countDownTimer) : Json(nullptr);
    return state;
}

void RegisterSidePanelCommands(CommandTable& table, HeadlessSession& session) {
    table.Register("side_panel",
                   "opens the world map (its button) and slides the side panel open with its tab; `action` "
                   "\"open\" stops there, \"collect\" presses the doubled collect of the other stages' idle cash "
                   "and \"boost\" the idle-income doubling: each plays a video (finish it with `video`) or the "
                   "alert says why not",
                   [&session](const Args& args) { return SidePanelAction(args, session); });
}

}  // namespace vs::control
