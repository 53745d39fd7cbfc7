#pragma once
// The actions a simulated player takes, each one request of the control
// interface, so that a simulation presses the same buttons a player does.

#include <string>
#include <utility>

#include "app/control/ControlProtocol.h"

namespace vs::sim {

enum class ActionKind {
    Tap,         ///< wakes a unit's workers (`unit`, `index`)
    Boost,       ///< buys levels of a unit (`unit`, `index`, `levels`: 1, 10 or kMaxLevels)
    BuildShaft,  ///< builds the next shaft for cash
    BuySkill,    ///< buys the next level of skill `id` in the laboratory for cash
    RunSkill,    ///< starts skill `id` from the skills menu
    BuyStage,    ///< buys stage `id` on the world map
    GoStage,     ///< switches to the open stage `id`
    Collect,     ///< collects the idle cash the collect menu offers
    Sleep,       ///< the player is away for `seconds` of device time
};

/// As many levels as the wallet affords.
inline constexpr int kMaxLevels = -1;

struct Action {
    ActionKind kind = ActionKind::Tap;
    std::string unit;       ///< "shaft", "elevator" or "warehouse"
    int index = 0;          ///< the shaft's number
    int levels = 1;
    std::string id;         ///< skill id or stage name
    double seconds = 0.0;   ///< time away
    double price = 0.0;     ///< the game's price as the view showed it (purchases)

    [[nodiscard]] static Action Tap(std::string unit, int index) {
        Action a;
        a.kind = ActionKind::Tap;
        a.unit = std::move(unit);
        a.index = index;
        return a;
    }
    [[nodiscard]] static Action Boost(std::string unit, int index, int levels, double price) {
        Action a = Tap(std::move(unit), index);
        a.kind = ActionKind::Boost;
        a.levels = levels;
        a.price = price;
        return a;
    }
    [[nodiscard]] static Action BuildShaft(int number, double price) {
        Action a;
        a.kind = ActionKind::BuildShaft;
        a.index = number;
        a.price = price;
        return a;
    }
    /// An action on a skill or a stage named `id` (BuySkill, RunSkill, BuyStage, GoStage).
    [[nodiscard]] static Action On(ActionKind kind, std::string id, double price = 0.0) {
        Action a;
        a.kind = kind;
        a.id = std::move(id);
        a.price = price;
        return a;
    }
    [[nodiscard]] static Action Collect(double offer) {
        Action a;
        a.kind = ActionKind::Collect;
        a.price = offer;
        return a;
    }
    [[nodiscard]] static Action Sleep(double seconds) {
        Action a;
        a.kind = ActionKind::Sleep;
        a.seconds = seconds;
        return a;
    }
};

/// True for the actions that spend money.
[[nodiscard]] bool IsPurchase(ActionKind kind);
/// The name used in events.csv and rules files: "tap", "boost", "build_shaft", ...
[[nodiscard]] const char* KindName(ActionKind kind);
/// The action's target in a few words: "shaft 3", "elevator", "skill 2", "Country2".
[[nodiscard]] std::string TargetOf(const Action& action);
/// The control request that carries the action out.
[[nodiscard]] control::Json ToRequest(const Action& action);

}  // namespace vs::sim
