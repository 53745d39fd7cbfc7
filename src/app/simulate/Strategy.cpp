/*
 * Holds the built-in strategies and the helpers they share. On each look the caller passes a
 * GameView to Decide, which lists the possible purchases with price and gain, picks at most one,
 * and returns it together with due taps and ready skills. The actions are only requests: the
 * caller carries them out and looks again, so the next choice sees fresh prices and cash.
 * Strategies remember tap times and returns between calls, so the order of calls matters.
 */
#include "app/simulate/Strategy.h"

#include <algorithm>

#include "app/simulate/RulesStrategy.h"

namespace vs::sim {
namespace {

/// The chain's output if one unit had `speed` instead of its own.
double ChainWith(const GameView& view, const UnitView& unit, double speed) {
    double shafts = view.ShaftsSpeed();
    double elevator = view.elevator.speed;
    double warehouse = view.warehouse.speed;
    // The shafts' speeds add up, so only this shaft's difference enters the sum; the elevator and
    // the warehouse are single units and are replaced outright.
    if (unit.unit == "shaft") shafts += speed - unit.speed;
    if (unit.unit == "elevator") elevator = speed;
    if (unit.unit == "warehouse") warehouse = speed;
    // The slowest link sets the output. With shafts 30, elevator 25 and warehouse 40, an elevator
    // raised to 35 gives min(30, 35, 40) = 30 instead of 25, a gain of 5.
    return std::min({shafts, elevator, warehouse});
}

// The gain is often 0: a level on a unit that is not the slowest link leaves the minimum where it
// was.
Purchase LevelOf(const GameView& view, const UnitView& unit) {
    return {Action::Boost(unit.unit, unit.index, 1, unit.price), ChainWith(view, unit, unit.nextSpeed) - view.ChainSpeed()};
}

/// Buys the cheapest thing the wallet affords.
class GreedyStrategy : public Strategy {
public:
    using Strategy::Strategy;
    [[nodiscard]] std::string Name() const override { return "greedy"; }
    [[nodiscard]] std::vector<Action> Decide(const GameView& view) override {
        std::vector<Action> actions = Taps(view);
        for (Action& run : ReadySkills(view)) actions.push_back(std::move(run));
        // Points into the purchases vector, which must therefore stay alive and unchanged until
        // the action has been copied out.
        const Purchase* cheapest = nullptr;
        const std::vector<Purchase> purchases = PurchasesOf(view);
        for (const Purchase& purchase : purchases) {
            if (purchase.action.price > view.cash) continue;
            // The strict comparison keeps the first of equal prices, so the order in which
            // PurchasesOf lists them breaks ties.
            if (!cheapest || purchase.action.price < cheapest->action.price) cheapest = &purchase;
        }
        if (cheapest) {
            actions.push_back(cheapest->action);
            for (Action& go : FollowStage(cheapest->action)) actions.push_back(std::move(go));
        }
        return actions;
    }
};

/// Buys what raises the chain's output most per unit of cash, and saves up for it
/// while it is not affordable. Automatic work and new stages, which the chain's
/// speed does not measure, come first whenever they are affordable.
class PaybackStrategy : public Strategy {
public:
    using Strategy::Strategy;
    [[nodiscard]] std::string Name() const override { return "payback"; }
    [[nodiscard]] std::vector<Action> Decide(const GameView& view) override {
        std::vector<Action> actions = Taps(view);
        for (Action& run : ReadySkills(view)) actions.push_back(std::move(run));
        const std::vector<Purchase> purchases = PurchasesOf(view);
        for (const Purchase& purchase : purchases) {
            // These carry a gain of 0, so the ratio loop below would never choose them. Once
            // automatic work is on, this strategy buys no further skills.
            const bool special = purchase.action.kind == ActionKind::BuyStage ||
                                 (purchase.action.kind == ActionKind::BuySkill && !view.autowork);
            if (special && purchase.action.price <= view.cash) {
                actions.push_back(purchase.action);
                for (Action& go : FollowStage(purchase.action)) actions.push_back(std::move(go));
                // Stops after one purchase, because the cash and the other prices in this view are
                // now out of date.
                return actions;
            }
        }
        const Purchase* best = nullptr;
        double bestRatio = 0.0;
        for (const Purchase& purchase : purchases) {
            // Also keeps a price of zero out of the division.
            if (purchase.gain <= 0.0 || purchase.action.price <= 0.0) continue;
            // A gain of 5 for 100 (0.05) beats a gain of 8 for 400 (0.02).
            const double ratio = purchase.gain / purchase.action.price;
            if (!best || ratio > bestRatio) {
                best = &purchase;
                bestRatio = ratio;
            }
        }
        // This happens when two links tie: with shafts and elevator both at 25, raising either one
        // alone still leaves a minimum of 25.
        if (!best) {
            // Nothing raises the chain by one level alone: raise the bottleneck unit.
            best = Bottleneck(view, purchases);
        }
        // When the best choice is too dear nothing cheaper takes its place, so cash builds up for
        // it. It is null when no candidate fits.
        if (best && best->action.price <= view.cash) actions.push_back(best->action);
        return actions;
    }

private:
    // Returns the cheapest purchase on the limiting link, affordable or not, or null if there is
    // none. The shafts need their own test because the limit is called "shafts" while a unit is
    // called "shaft"; building a new shaft counts as well.
    static const Purchase* Bottleneck(const GameView& view, const std::vector<Purchase>& purchases) {
        const char* limit = BottleneckName(view.Limit());
        const Purchase* cheapest = nullptr;
        for (const Purchase& purchase : purchases) {
            const Action& a = purchase.action;
            const bool onLimit = (a.kind == ActionKind::Boost && a.unit == limit) ||
                                 (a.kind == ActionKind::Boost && a.unit == "shaft" && std::string(limit) == "shafts") ||
                                 (a.kind == ActionKind::BuildShaft && std::string(limit) == "shafts");
            if (onLimit && (!cheapest || a.price < cheapest->action.price)) cheapest = &purchase;
        }
        return cheapest;
    }
};

/// Plays greedily until the stage works by itself, then is away for awayHours at a
/// time: on each return it collects the idle cash and spends it greedily.
class IdleStrategy : public Strategy {
public:
    // The inner greedy player gets the same settings but keeps its own tap times, and those are
    // the ones used, since every tap here comes from its Decide.
    explicit IdleStrategy(StrategySettings settings) : Strategy(settings), m_Greedy(settings) {}
    [[nodiscard]] std::string Name() const override { return "idle"; }
    [[nodiscard]] std::vector<Action> Decide(const GameView& view) override {
        // An open offer is answered alone; the collected cash is spent on a later look.
        if (view.offerOpen) return {Action::Collect(view.offerCash)};
        // The total time away changes only through a sleep, so a new value marks a return. Exact
        // comparison works because the value is stored as received.
        if (view.awaySeconds != m_AwaySeen) {
            // Just back: the game offers the idle cash a moment after it comes back.
            m_AwaySeen = view.awaySeconds;
            m_BackAt = view.gameSeconds;
        }
        if (!view.autowork) return m_Greedy.Decide(view);
        // Spend what came in, one purchase per look, then go away again.
        std::vector<Action> actions = m_Greedy.Decide(view);
        // Taps and skill runs do not count as buying, so they never delay leaving.
        const bool buys = std::any_of(actions.begin(), actions.end(), [](const Action& a) { return IsPurchase(a.kind); });
        // Back at game second 1000 with nothing to buy, the player still stays at 1003 and may
        // leave from 1005.
        if (!buys && view.gameSeconds - m_BackAt >= kLookAround) {
            actions.push_back(Action::Sleep(m_Settings.awayHours * 3600.0));
        }
        return actions;
    }

private:
    /// Game seconds a returning player stays before leaving again: long enough for the
    /// collect menu to open.
    static constexpr double kLookAround = 5.0;
    GreedyStrategy m_Greedy;
    double m_AwaySeen = 0.0;
    double m_BackAt = 0.0;
};

}  // namespace

// Lists candidates without regard to the wallet, so callers must compare prices with the cash
// themselves. Skills and stages get a gain of 0 because the chain's speed does not measure them.
std::vector<Purchase> PurchasesOf(const GameView& view) {
    std::vector<Purchase> purchases;
    for (const UnitView& shaft : view.shafts) {
        if (!shaft.AtMax()) purchases.push_back(LevelOf(view, shaft));
    }
    if (view.elevator.maxLevel > 0 && !view.elevator.AtMax()) purchases.push_back(LevelOf(view, view.elevator));
    if (view.warehouse.maxLevel > 0 && !view.warehouse.AtMax()) purchases.push_back(LevelOf(view, view.warehouse));
    if (view.canBuildShaft) {
        // A new shaft adds its whole speed to the sum: shafts 20 plus 10 against an elevator of 25
        // and a warehouse of 40 lift the chain from 20 to 25.
        const double shafts = view.ShaftsSpeed() + view.newShaftSpeed;
        const double gain = std::min({shafts, view.elevator.speed, view.warehouse.speed}) - view.ChainSpeed();
        purchases.push_back({Action::BuildShaft(view.nextShaft, view.newShaftPrice), gain});
    }
    for (const SkillView& skill : view.skills) {
        if (skill.canBuy && skill.price >= 0.0) {
            purchases.push_back({Action::On(ActionKind::BuySkill, skill.id, skill.price), 0.0});
        }
    }
    for (const StageView& stage : view.stages) {
        if (stage.state == "locked") {
            purchases.push_back({Action::On(ActionKind::BuyStage, stage.name, stage.price), 0.0});
        }
    }
    return purchases;
}

// Notes the time when a tap is asked for, not when it succeeds. A second call on the same view
// therefore returns no repeats while tapEvery is positive, which lets the caller ask Decide again
// within one look.
std::vector<Action> Strategy::Taps(const GameView& view) {
    std::vector<Action> taps;
    auto tap = [&](const UnitView& unit) {
        if (unit.maxLevel == 0 || unit.automatic) return;
        const std::string target = unit.unit + std::to_string(unit.index);
        const auto last = m_LastTap.find(target);
        if (last != m_LastTap.end() && view.gameSeconds - last->second < m_Settings.tapEvery) return;
        m_LastTap[target] = view.gameSeconds;
        taps.push_back(Action::Tap(unit.unit, unit.index));
    };
    for (const UnitView& shaft : view.shafts) tap(shaft);
    tap(view.elevator);
    tap(view.warehouse);
    return taps;
}

std::vector<Action> Strategy::ReadySkills(const GameView& view) {
    std::vector<Action> runs;
    for (const SkillView& skill : view.skills) {
        if (skill.kind != "autowork" && skill.Ready()) runs.push_back(Action::On(ActionKind::RunSkill, skill.id));
    }
    return runs;
}

// Returns nothing for other kinds, so callers can append the result unconditionally. The move
// comes after the purchase in the list, and a refused purchase makes the caller drop what follows.
std::vector<Action> Strategy::FollowStage(const Action& bought) {
    if (bought.kind != ActionKind::BuyStage) return {};
    return {Action::On(ActionKind::GoStage, bought.id)};
}

// Built-in names are tried before rules files, and ".json" alone is too short to count as a file
// name. An unknown name gives null with the reason in error.
std::unique_ptr<Strategy> MakeStrategy(const std::string& name, const StrategySettings& settings, std::string& error) {
    if (name == "greedy") return std::make_unique<GreedyStrategy>(settings);
    if (name == "payback") return std::make_unique<PaybackStrategy>(settings);
    if (name == "idle") return std::make_unique<IdleStrategy>(settings);
    if (name.size() > 5 && name.ends_with(".json")) return LoadRulesStrategy(name, settings, error);
    error = "unknown strategy \"" + name + "\" (greedy, payback, idle, or a rules file ending in .json)";
    return nullptr;
}

}  // namespace vs::sim
