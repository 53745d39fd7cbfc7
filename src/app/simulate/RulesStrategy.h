#pragma once
// A strategy written as a JSON file of rules, so that a designer can try a
// player of their own without compiling:
//
//   {"name": "careful",
//    "tapEvery": 3,
//    "rules": [
//      {"when": {"automated": false, "bottleneck": "elevator"}, "do": "boost", "unit": "elevator"},
//      {"when": {"shaftsBelow": 5}, "do": "build_shaft"},
//      {"do": "cheapest"}]}
//
// Each look at the game takes the first rule whose conditions all hold and whose
// action can be done now (affordable, available), and does it.
//
// Conditions ("when"): "automated" (bool), "bottleneck" ("shafts", "elevator",
// "warehouse"), "shaftsBelow" / "shaftsAtLeast" (shaft count), "cashAtLeast"
// (amount), "offer" (bool: the collect menu offers idle cash).
// Actions ("do"): "cheapest", "best_payback", "boost" ("unit": "bottleneck",
// "elevator", "warehouse", "weakest_shaft" or "shaft" with "index"; "levels": 1,
// 10 or "max"), "build_shaft", "buy_skill" ("kind", optional), "run_skills",
// "buy_stage", "collect", "sleep" ("hours"), "wait" (do nothing this look).

#include <memory>
#include <string>

#include "app/simulate/Strategy.h"

namespace vs::sim {

/// The rules strategy in `path`; none, with what is wrong and where, in `error` when
/// the file cannot be read, does not parse, or names a condition or action that does
/// not exist.
[[nodiscard]] std::unique_ptr<Strategy> LoadRulesStrategy(const std::string& path, const StrategySettings& settings,
                                                          std::string& error);

}  // namespace vs::sim
