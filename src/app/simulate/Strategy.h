#pragma once
// Strategies: small policies that look at the game and choose a simulated
// player's next actions. Each is a few readable rules over the same choices a
// player has; `MakeStrategy` builds one by name or from a JSON rules file.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/simulate/Action.h"
#include "app/simulate/GameView.h"

namespace vs::sim {

/// What every strategy is given besides the view.
struct StrategySettings {
    double awayHours = 8.0;   ///< the idle player's time away between visits
    double tapEvery = 3.0;    ///< seconds between a playing player's taps of a unit not in automatic work
};

/// One thing that can be bought now or later, with what it adds to the chain.
struct Purchase {
    Action action;
    double gain = 0.0;  ///< rise of the chain's output per second it brings (0 when none)
};

/// Everything on sale on the current stage (each unit's next level, the next shaft,
/// every skill level the laboratory sells, every stage for sale), affordable or not.
[[nodiscard]] std::vector<Purchase> PurchasesOf(const GameView& view);

class Strategy {
public:
    explicit Strategy(StrategySettings settings) : m_Settings(settings) {}
    virtual ~Strategy() = default;
    Strategy(const Strategy&) = delete;
    Strategy& operator=(const Strategy&) = delete;

    /// The name in reports.
    [[nodiscard]] virtual std::string Name() const = 0;
    /// The actions to take now, in order; empty to let the game run on. Each action is
    /// carried out before the next is asked for, so one purchase at a time is enough.
    [[nodiscard]] virtual std::vector<Action> Decide(const GameView& view) = 0;

protected:
    /// Taps for every unit not in automatic work that was not tapped for tapEvery seconds.
    [[nodiscard]] std::vector<Action> Taps(const GameView& view);
    /// Starts every learned skill that is ready, the way a playing player would.
    [[nodiscard]] static std::vector<Action> ReadySkills(const GameView& view);
    /// After buying a stage a player goes there.
    [[nodiscard]] static std::vector<Action> FollowStage(const Action& bought);

    StrategySettings m_Settings;

private:
    std::map<std::string, double> m_LastTap;  // unit target → game time of its last tap
};

/// The strategy called `name` ("greedy", "payback", "idle") or, for a name ending in
/// ".json", the rules in that file; none with a reason in `error` otherwise.
[[nodiscard]] std::unique_ptr<Strategy> MakeStrategy(const std::string& name, const StrategySettings& settings,
                                                     std::string& error);

}  // namespace vs::sim
