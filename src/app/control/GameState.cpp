/*
 * Builds the JSON object that answers `state` by reading the live game objects, and finds a
 * shaft's controller by its number for commands that name one. ReadGameState fills the answer
 * member by member, and the order of those lines is the order a client sees, since Json keeps
 * insertion order. With no game manager the stage is null, the amounts are zero and the shaft list
 * is empty, so the keys stay the same. The last alert is the one thing remembered between
 * requests: a subscription writes it into a static record, which ReadGameState renews first and
 * reads near the end.
 */
#include "app/control/GameState.h"
#include "app/control/WorldMapState.h"

#include "app/control/GuideGate.h"
#include "app/control/SaveState.h"
#include "app/control/RewardState.h"

#include <string>
#include <utility>

#include "app/control/ShopState.h"
#include "core/game/GameManager.h"
#include "core/game/StageHooks.h"
#include "core/income/CashBoard.h"
#include "core/seams/Seams.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "production/ElevatorCarController.h"
#include "production/ShaftController.h"
#include "production/WareHouseController.h"
#include "production/model/Elevator.h"
#include "production/model/Shaft.h"
#include "production/model/WareHouse.h"
#include "ui/effects/CollectButton.h"
#include "ui/menu/CollectMenuController.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuStack.h"

namespace vs::control {
namespace {

// The switch has no default label, so a compiler can warn when a new enumerator lacks a name here.
// The return after it serves only values outside the five listed.
const char* StateName(ElevatorCarController::State state) {
    switch (state) {
        case ElevatorCarController::State::IDLE: return "IDLE";
        case ElevatorCarController::State::MOVING_UP: return "MOVING_UP";
        case ElevatorCarController::State::MOVING_DOWN: return "MOVING_DOWN";
        case ElevatorCarController::State::LOADING: return "LOADING";
        case ElevatorCarController::State::UNLOADING: return "UNLOADING";
    }
    return "IDLE";
}

// What is remembered about alerts between two `state` requests. `any` tells "no alert so far" from
// an alert whose text is empty, which `last` alone could not.
struct AlertWatch {
    Ref<GameManager> watched;
    Subscription subscription;
    std::string last;
    bool any = false;
};

// A function-local static, built on first use and kept until the program exits, so the text
// outlives the manager that raised it.
AlertWatch& Alerts() {
    static AlertWatch watch;
    return watch;
}

/// Follows the running game manager's alerts so that `state` can name the last one.
void WatchAlerts() {
    AlertWatch& watch = Alerts();
    GameManager* gm = GameManager::Instance.Get();
    // Subscribes once per manager: repeated requests stop here. Without a manager the old
    // subscription and text are left as they are, and after a change of manager the last text
    // stays until the new one raises an alert.
    if (!gm || watch.watched == gm) return;
    watch.watched = gm;
    watch.subscription = gm->OnAlert.Subscribe([](std::string text) {
        Alerts().last = std::move(text);
        Alerts().any = true;
    });
}

/// One income board: its summed factor and labels, and each factor with its seconds left
/// (null for a permanent one) and its countdown text.
Json BoardState(const AbstractCashBoard* board) {
    // Null means there is no board or it has no list; a board whose list is empty still gives an
    // object, with an empty `factors` array.
    if (!board || !board->GetAllIncreasements()) return nullptr;
    Json factors = Json::array();
    for (const Increasement& inc : board->GetAllIncreasements()->datas) {
        // The reference points into the array and holds only until the next emplace_back, so each
        // entry is filled completely within its own turn. The room asked for matches the four
        // members below; raise it when adding one.
        Json& entry = factors.emplace_back(ObjectWithRoom(4));
        entry["factor"] = inc.factor;
        entry["remaining"] = inc.Forever() ? Json(nullptr) : Json(inc.remainTime);
        entry["temp"] = inc.temp;
        entry["countdown"] = inc.countDownTimer;
    }
    Json out = ObjectWithRoom(4);
    out["factor"] = board->Factor();
    out["factorText"] = board->GetIncreaseFactor();
    out["countdown"] = board->GetCountingDownTimer();
    out["factors"] = std::move(factors);
    return out;
}

/// The open collect menu's offer, or null.
Json OfferState() {
    MenuStack* stack = MenuStack::Installed();
    const CollectMenuController* menu = stack ? stack->m_CollectMenu.Get() : nullptr;
    // A menu that exists but is not showing counts as no offer. Past this point a missing label
    // gives an empty text and a missing x2 button gives false.
    if (!menu || !menu->isShowing()) return nullptr;
    return {{"cash", menu->CashToCollect()},
            {"seconds", menu->IdleTime()},
            {"cashText", menu->m_Cash ? menu->m_Cash->text : std::string()},
            {"timeText", menu->m_Date ? menu->m_Date->text : std::string()},
            {"doubleEnabled", menu->m_CollectX2 && menu->m_CollectX2->interactable()}};
}

/// The members of a `state` answer (an upper bound: the blocks added by the world
/// map's and the rewards' parts included), reserved up front.
constexpr std::size_t kStateMembers = 48;

}  // namespace

// Matches on the shaft's own number, not on its place in the list. `error` is written only on
// failure: asking for 3 when the stage has shafts 1 and 2 gives null and "there is no shaft 3".
ShaftController* FindShaft(int number, std::string& error) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) {
        error = "the main scene is not running";
        return nullptr;
    }
    for (const auto& unit : gm->Shafts()) {
        if (unit && unit->ShaftNumber() == number) {
            if (auto* controller = dynamic_cast<ShaftController*>(unit.component())) return controller;
        }
    }
    error = "there is no shaft " + std::to_string(number);
    return nullptr;
}

Json ReadGameState() {
    // Comes first because alerts are caught only once subscribed: one raised before the first
    // request to a manager is not reported.
    WatchAlerts();
    // The room is a reservation, not a limit. Members past it still fit, at the price of copying
    // those already there.
    Json state = ObjectWithRoom(kStateMembers);
    GameManager* gm = GameManager::Instance.Get();
    state["stage"] = gm ? Json(gm->Stage()) : Json(nullptr);
    state["cash"] = gm ? gm->TotalCash() : 0.0;
    state["supercash"] = gm ? gm->TotalSuperCash() : 0;
    state["idleCashRate"] = gm ? gm->IdleCashRate() : 0.0;
    state["guided"] = gm ? gm->IsGuidingMode() : false;
    state["autowork"] = Seams::Get().skills->AutoworkMode();
    state["guide"] = GuideState();
    state["skills"] = SkillsState();

    Json shafts = Json::array();
    if (gm) {
        for (const auto& unit : gm->Shafts()) {
            auto* controller = dynamic_cast<ShaftController*>(unit.component());
            // Shafts without a controller or a model are left out, so a client should go by `id`
            // and not by position in the array.
            if (!controller || !controller->Model()) continue;
            const Shaft& shaft = *controller->Model();
            // Filled member by member: cheaper than an initialiser list's pairs.
            Json& entry = shafts.emplace_back(ObjectWithRoom(4));
            entry["id"] = controller->ShaftNumber();
            entry["level"] = shaft.level;
            entry["miners"] = static_cast<int>(controller->WorkersCount());
            entry["stock"] = shaft.current;
        }
    }
    state["shafts"] = std::move(shafts);

    // The car's controller and the elevator's model are separate objects, and the block needs
    // both: the model gives level, load and house, the controller the movement state.
    if (auto* car = ElevatorCarController::Instance.Get(); car && Elevator::Instance()) {
        const Elevator& elevator = *Elevator::Instance();
        state["elevator"] = {{"level", elevator.level},
                             {"load", elevator.current},
                             {"house", elevator.cashInHouse},
                             {"state", StateName(car->CurState())}};
    } else {
        state["elevator"] = nullptr;
    }
    if (auto* house = WareHouseController::Instance.Get(); house && WareHouse::Instance()) {
        state["warehouse"] = {{"level", WareHouse::Instance()->level},
                              {"cargadores", static_cast<int>(house->WorkersCount())}};
    } else {
        state["warehouse"] = nullptr;
    }

    MenuController* current = MenuController::Current.Get();
    state["menu"] = current ? Json(current->name()) : Json(nullptr);
    Json dialogs = Json::array();
    // Entries that no longer point to a menu are skipped, so `dialogs` may be shorter than the
    // stack.
    for (const auto& dialog : MenuController::StackStyles()) {
        if (MenuController* d = dialog.Get()) dialogs.push_back(d->name());
    }
    state["dialogs"] = std::move(dialogs);
    // Both keys are present even without a manager, since BoardState turns a null board into null.
    state["boards"] = {{"cash", BoardState(gm ? gm->m_CashBoard.Get() : nullptr)},
                       {"idle", BoardState(gm ? gm->m_IdleCashBoard.Get() : nullptr)}};
    state["offer"] = OfferState();
    state["shop"] = ShopState();
    state["alert"] = Alerts().any ? Json(Alerts().last) : Json(nullptr);
    state["time"] = Time::time();
    state["now"] = GameManager::Now().ToString();
    state["saveError"] = SaveErrorState();
    // Unlike the blocks assigned by key, this call and AddRewardState get the whole object and add
    // their own members, which kStateMembers has to count as well.
    AddWorldMapState(state);
    state["settings"] = SettingsState();
    state["sidePanel"] = SidePanelState();
    AddRewardState(state);
    return state;
}

}  // namespace vs::control
