/*
 * Reads a JSON file of rules into a strategy and plays by it. Loading checks the whole file and
 * turns each entry into a Rule, so that deciding can rely on known action and unit names and on
 * values in range. At each look, the rules are tried in file order: the conditions are tested
 * first, then the action is worked out against the current view, and an empty result passes the
 * turn to the next rule. The names of actions and units are plain text shared by the checks and
 * the code that carries them out, so both must change together.
 */
#include "app/simulate/RulesStrategy.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace vs::sim {
namespace {

using Json = nlohmann::json;

// The conditions of one rule. A field left unset puts no demand on the game, so a rule without
// "when" always holds.
struct Conditions {
    std::optional<bool> automated;
    std::optional<std::string> bottleneck;
    std::optional<int> shaftsBelow;
    std::optional<int> shaftsAtLeast;
    std::optional<double> cashAtLeast;
    std::optional<bool> offer;

    // All set conditions must hold together. The two shaft limits complement each other: with 5
    // shafts, shaftsBelow 5 fails and shaftsAtLeast 5 holds. Cash equal to the limit is enough.
    // The bottleneck is compared as text, so the spellings accepted in ReadRule must be those
    // BottleneckName returns.
    [[nodiscard]] bool Hold(const GameView& view) const {
        const int shafts = static_cast<int>(view.shafts.size());
        return (!automated || *automated == view.autowork) &&
               (!bottleneck || *bottleneck == BottleneckName(view.Limit())) &&
               (!shaftsBelow || shafts < *shaftsBelow) && (!shaftsAtLeast || shafts >= *shaftsAtLeast) &&
               (!cashAtLeast || view.cash >= *cashAtLeast) && (!offer || *offer == view.offerOpen);
    }
};

// One checked rule. The fields after the action matter only to the action named beside them and
// otherwise keep their defaults.
struct Rule {
    Conditions when;
    std::string action;
    std::string unit;     // boost
    int index = 0;        // boost of "shaft"
    int levels = 1;       // boost
    // Empty means a skill of any kind.
    std::string kind;     // buy_skill
    double hours = 0.0;   // sleep
};

// An action added here also needs a branch in Carry, or in Decide as "wait" has; otherwise it
// would fall through to the boost code at the end of Carry. The error text in ReadRule lists the
// names once more.
const std::set<std::string> kActions = {"cheapest", "best_payback", "boost", "build_shaft", "buy_skill",
                                        "run_skills", "buy_stage", "collect", "sleep", "wait"};
// Target has to handle each of these; whatever it does not name there is treated as a shaft looked
// up by index.
const std::set<std::string> kUnits = {"bottleneck", "elevator", "warehouse", "weakest_shaft", "shaft"};

/// Reads one rule; an error text naming the rule when something is wrong.
std::optional<Rule> ReadRule(const Json& entry, int number, std::string& error) {
    const std::string where = "rule " + std::to_string(number) + ": ";
    if (!entry.is_object()) {
        error = where + "a rule must be an object";
        return std::nullopt;
    }
    // Unknown keys are refused so that a slip such as "level" for "levels" is reported and not
    // silently ignored. A known key that the action does not use, such as "hours" with "cheapest",
    // is accepted and has no effect.
    static const std::set<std::string> kKeys = {"when", "do", "unit", "index", "levels", "kind", "hours"};
    for (const auto& [key, value] : entry.items()) {
        if (!kKeys.contains(key)) {
            error = where;
            error.append("unknown key \"").append(key).append("\"");
            return std::nullopt;
        }
    }
    Rule rule;
    // The order of the tests matters: the key must exist before it is read from the const entry,
    // and must be a string before get, which throws on another type.
    if (!entry.contains("do") || !entry["do"].is_string() || !kActions.contains(entry["do"].get<std::string>())) {
        error = where + "\"do\" must be one of cheapest, best_payback, boost, build_shaft, buy_skill, run_skills, "
                        "buy_stage, collect, sleep, wait";
        return std::nullopt;
    }
    rule.action = entry["do"].get<std::string>();
    if (entry.contains("when")) {
        const Json& when = entry["when"];
        if (!when.is_object()) {
            error = where + "\"when\" must be an object";
            return std::nullopt;
        }
        // Each branch tests the name and the type together, so an unknown condition and a wrong
        // type both end in the last else. The shaft counts must be written as integers: 5 is
        // accepted, 5.0 is not.
        for (const auto& [key, value] : when.items()) {
            if (key == "automated" && value.is_boolean()) rule.when.automated = value.get<bool>();
            else if (key == "offer" && value.is_boolean()) rule.when.offer = value.get<bool>();
            else if (key == "bottleneck" && value.is_string() &&
                     (value == "shafts" || value == "elevator" || value == "warehouse"))
                rule.when.bottleneck = value.get<std::string>();
            else if (key == "shaftsBelow" && value.is_number_integer()) rule.when.shaftsBelow = value.get<int>();
            else if (key == "shaftsAtLeast" && value.is_number_integer()) rule.when.shaftsAtLeast = value.get<int>();
            else if (key == "cashAtLeast" && value.is_number()) rule.when.cashAtLeast = value.get<double>();
            else {
                error = where;
                error.append("the condition \"").append(key).append("\" does not exist or has a value of the wrong kind");
                return std::nullopt;
            }
        }
    }
    if (rule.action == "boost") {
        // A boost without "unit" goes to the bottleneck. A unit that is not a string becomes an
        // empty text, which kUnits does not contain, so it meets the same error as an unknown
        // name.
        rule.unit = "bottleneck";
        if (entry.contains("unit")) rule.unit = entry["unit"].is_string() ? entry["unit"].get<std::string>() : "";
        if (!kUnits.contains(rule.unit)) {
            error = where + "\"unit\" must be bottleneck, elevator, warehouse, weakest_shaft or shaft";
            return std::nullopt;
        }
        if (rule.unit == "shaft") {
            if (!entry.contains("index") || !entry["index"].is_number_integer() || entry["index"].get<int>() < 1) {
                error = where + "a boost of \"shaft\" needs an \"index\" of 1 or more";
                return std::nullopt;
            }
            rule.index = entry["index"].get<int>();
        }
        if (entry.contains("levels")) {
            const Json& levels = entry["levels"];
            // Comparing JSON values of different types simply gives false, so no type check is
            // needed before these tests. "max" is stored as kMaxLevels, which Carry later tests
            // for.
            if (levels == "max") rule.levels = kMaxLevels;
            else if (levels == 1 || levels == 10) rule.levels = levels.get<int>();
            else {
                error = where + "\"levels\" must be 1, 10 or \"max\"";
                return std::nullopt;
            }
        }
    }
    // Any text is accepted as the kind. It is only compared with the skills in view when deciding,
    // so a kind that no skill has makes the rule pass its turn each time.
    if (rule.action == "buy_skill" && entry.contains("kind")) {
        if (!entry["kind"].is_string()) {
            error = where + "\"kind\" must be a text";
            return std::nullopt;
        }
        rule.kind = entry["kind"].get<std::string>();
    }
    if (rule.action == "sleep") {
        // The upper limit is thirty days, 24 * 30 = 720 hours, and 720 itself is allowed. Zero is
        // refused.
        if (!entry.contains("hours") || !entry["hours"].is_number() || !(entry["hours"].get<double>() > 0.0) ||
            entry["hours"].get<double>() > 24.0 * 30.0) {
            error = where + "\"sleep\" needs \"hours\" above 0 and at most 720";
            return std::nullopt;
        }
        rule.hours = entry["hours"].get<double>();
    }
    return rule;
}

// Plays the loaded rules. Their order is their priority, and deciding only reads them, so no rule
// remembers that it acted before.
class RulesStrategy : public Strategy {
public:
    RulesStrategy(std::string name, std::vector<Rule> rules, StrategySettings settings)
        : Strategy(settings), m_Name(std::move(name)), m_Rules(std::move(rules)) {}

    [[nodiscard]] std::string Name() const override { return m_Name; }

    [[nodiscard]] std::vector<Action> Decide(const GameView& view) override {
        // Taps are part of every answer, also when a "wait" rule ends the search or no rule can
        // act.
        std::vector<Action> actions = Taps(view);
        for (const Rule& rule : m_Rules) {
            if (!rule.when.Hold(view)) continue;
            // Must be caught before Carry: an empty answer there means "try the next rule", while
            // "wait" has to stop the rules after it from spending.
            if (rule.action == "wait") return actions;
            std::vector<Action> chosen = Carry(rule, view);
            // A rule that holds but cannot act gives way to the next. With 50 cash, a build_shaft
            // at 80 yields nothing and a following cheapest may spend the 50; a "wait" rule in
            // between prevents that.
            if (chosen.empty()) continue;
            for (Action& a : chosen) actions.push_back(std::move(a));
            return actions;
        }
        return actions;
    }

private:
    /// The actions of `rule` now, or none when it cannot act (nothing affordable).
    [[nodiscard]] static std::vector<Action> Carry(const Rule& rule, const GameView& view) {
        // Kept for the whole call because pick holds a pointer into this list while it searches.
        const std::vector<Purchase> purchases = PurchasesOf(view);
        auto affordable = [&](const Purchase& p) { return p.action.price <= view.cash; };
        // Finds the best accepted purchase first and only then asks whether it can be paid. With
        // 50 cash, a best choice at 100 gives an empty result even if the second best costs 20, so
        // the rule never settles for less. On a tie the earlier purchase stays.
        auto pick = [&](auto&& accept, auto&& better) -> std::vector<Action> {
            const Purchase* chosen = nullptr;
            for (const Purchase& p : purchases) {
                if (!accept(p)) continue;
                if (!chosen || better(p, *chosen)) chosen = &p;
            }
            if (!chosen || !affordable(*chosen)) return {};
            std::vector<Action> out{chosen->action};
            // Whatever FollowStage gives for the purchase is placed after it, so that the purchase
            // comes first.
            for (Action& go : FollowStage(chosen->action)) out.push_back(std::move(go));
            return out;
        };
        auto cheaper = [](const Purchase& a, const Purchase& b) { return a.action.price < b.action.price; };
        if (rule.action == "cheapest") {
            // Here affordability is the filter itself, so the result is empty only when nothing at
            // all can be paid.
            return pick(affordable, cheaper);
        }
        if (rule.action == "best_payback") {
            // Ranks by gain per price: a gain of 5 for 100 is 0.05 and beats 8 for 200 at 0.04.
            // The filter drops purchases without gain and keeps a price of zero out of the
            // division.
            return pick([](const Purchase& p) { return p.gain > 0.0 && p.action.price > 0.0; },
                        [](const Purchase& a, const Purchase& b) {
                            return a.gain / a.action.price > b.gain / b.action.price;
                        });
        }
        if (rule.action == "build_shaft") {
            return pick([](const Purchase& p) { return p.action.kind == ActionKind::BuildShaft; }, cheaper);
        }
        if (rule.action == "buy_stage") {
            return pick([](const Purchase& p) { return p.action.kind == ActionKind::BuyStage; }, cheaper);
        }
        if (rule.action == "buy_skill") {
            const std::string kind = rule.kind;
            // A purchase carries only the skill's id, so its kind is looked up in the view. An id
            // not found there gives an empty text, which matches no named kind.
            auto kindOf = [&view](const std::string& id) {
                for (const SkillView& s : view.skills) if (s.id == id) return s.kind;
                return std::string();
            };
            return pick([&](const Purchase& p) {
                return p.action.kind == ActionKind::BuySkill && (kind.empty() || kindOf(p.action.id) == kind);
            }, cheaper);
        }
        if (rule.action == "run_skills") return ReadySkills(view);
        if (rule.action == "collect") {
            if (!view.offerOpen) return {};
            return {Action::Collect(view.offerCash)};
        }
        // Rules count in hours, the action in seconds: 8 becomes 28800.
        if (rule.action == "sleep") return {Action::Sleep(rule.hours * 3600.0)};
        // boost
        const UnitView* unit = Target(rule, view);
        // No target, or one at its maximum, leaves the turn to the next rule.
        if (!unit || unit->AtMax()) return {};
        const Action boost = Action::Boost(unit->unit, unit->index, rule.levels, unit->price);
        if (rule.levels != kMaxLevels && boost.price > view.cash) return {};
        if (rule.levels == kMaxLevels && unit->price > view.cash) return {};
        return {boost};
    }

    // The pointer refers into the view and is valid only as long as the view is. Null means that
    // no shaft fits.
    [[nodiscard]] static const UnitView* Target(const Rule& rule, const GameView& view) {
        // The slowest shaft that can still be raised: with speeds 2, 3 and 4 where the first is at
        // its maximum, the second is taken. It is null when there are no shafts or all are at
        // their maximum.
        auto weakest = [&view]() -> const UnitView* {
            const UnitView* low = nullptr;
            for (const UnitView& s : view.shafts) {
                if (!s.AtMax() && (!low || s.speed < low->speed)) low = &s;
            }
            return low;
        };
        std::string unit = rule.unit;
        if (unit == "bottleneck") {
            // The shafts are many, so that bottleneck is narrowed to the weakest one. The elevator
            // and the warehouse continue by name into the comparisons below.
            const Bottleneck limit = view.Limit();
            if (limit == Bottleneck::Shafts) return weakest();
            unit = BottleneckName(limit);
        }
        if (unit == "elevator") return &view.elevator;
        if (unit == "warehouse") return &view.warehouse;
        if (unit == "weakest_shaft") return weakest();
        // Only "shaft" is left here. The shaft is matched by its own index field, not by its
        // position in the list, and one not built yet gives null.
        for (const UnitView& s : view.shafts) {
            if (s.index == rule.index) return &s;
        }
        return nullptr;
    }

    std::string m_Name;
    std::vector<Rule> m_Rules;
};

}  // namespace

// Either the whole file is accepted or no strategy is made: the first problem ends the loading. On
// success the error text is left untouched.
std::unique_ptr<Strategy> LoadRulesStrategy(const std::string& path, const StrategySettings& settings,
                                            std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read the rules file " + path;
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions off, bad input gives a discarded value, which is tested next in place of a
    // catch.
    const Json document = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        error = "the rules file " + path + " is not JSON";
        return nullptr;
    }
    if (!document.is_object() || !document.contains("rules") || !document["rules"].is_array() ||
        document["rules"].empty()) {
        error = "the rules file " + path + " needs a non-empty \"rules\" list";
        return nullptr;
    }
    std::vector<Rule> rules;
    int number = 1;
    for (const Json& entry : document["rules"]) {
        // Rules are numbered from 1 for the reader. ReadRule's text gets the path in front, as in:
        // careful.json: rule 2: unknown key "level".
        auto rule = ReadRule(entry, number++, error);
        if (!rule) {
            error.insert(0, path + ": ");
            return nullptr;
        }
        rules.push_back(std::move(*rule));
    }
    // A copy, so that the file's tapEvery applies to this strategy alone and not to the caller's
    // settings.
    StrategySettings own = settings;
    if (document.contains("tapEvery")) {
        if (!document["tapEvery"].is_number() || !(document["tapEvery"].get<double>() > 0.0)) {
            error = path + ": \"tapEvery\" must be a number of seconds above 0";
            return nullptr;
        }
        own.tapEvery = document["tapEvery"].get<double>();
    }
    // The file name without folder and extension is the fallback: players/careful.json gives
    // "careful". A "name" that is empty or not a string is passed over without an error, unlike a
    // bad "tapEvery".
    std::string name = std::filesystem::path(path).stem().string();
    if (document.contains("name") && document["name"].is_string() && !document["name"].get<std::string>().empty()) {
        name = document["name"].get<std::string>();
    }
    return std::make_unique<RulesStrategy>(std::move(name), std::move(rules), own);
}

}  // namespace vs::sim
