/*
 * Turns a simulated player's action into the JSON request that carries it out, and into short
 * words for logs and rules. The functions keep no state and switch on the action's kind, so a new
 * kind needs a case in each switch, and in IsPurchase if it spends money. Fields that a kind does
 * not use are left out of its request.
 */
#include "app/simulate/Action.h"

namespace vs::sim {
namespace {

/// A skill id as the control interface takes it: a number when it is one.
control::Json SkillId(const std::string& id) {
    // Under ten digits means at most 999999999, which fits an int, so stoi cannot overflow. "12"
    // becomes the number 12, while an empty, longer or mixed id stays text.
    if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos && id.size() < 10) {
        return std::stoi(id);
    }
    return id;
}

}  // namespace

bool IsPurchase(ActionKind kind) {
    return kind == ActionKind::Boost || kind == ActionKind::BuildShaft || kind == ActionKind::BuySkill ||
           kind == ActionKind::BuyStage;
}

const char* KindName(ActionKind kind) {
    switch (kind) {
        case ActionKind::Tap: return "tap";
        case ActionKind::Boost: return "boost";
        case ActionKind::BuildShaft: return "build_shaft";
        case ActionKind::BuySkill: return "buy_skill";
        case ActionKind::RunSkill: return "run_skill";
        case ActionKind::BuyStage: return "buy_stage";
        case ActionKind::GoStage: return "go_stage";
        case ActionKind::Collect: return "collect";
        case ActionKind::Sleep: return "sleep";
    }
    return "tap";
}

std::string TargetOf(const Action& action) {
    switch (action.kind) {
        case ActionKind::Tap:
        case ActionKind::Boost:
            return action.unit == "shaft" ? "shaft " + std::to_string(action.index) : action.unit;
        case ActionKind::BuildShaft: return "shaft " + std::to_string(action.index);
        case ActionKind::BuySkill:
        case ActionKind::RunSkill: return "skill " + action.id;
        case ActionKind::BuyStage:
        case ActionKind::GoStage: return action.id;
        case ActionKind::Collect: return "idle cash";
        // The cast drops the fraction: 90.7 seconds reads "90 s", though the request below sends
        // the full value.
        case ActionKind::Sleep: return std::to_string(static_cast<long long>(action.seconds)) + " s";
    }
    return {};
}

control::Json ToRequest(const Action& action) {
    using control::Json;
    switch (action.kind) {
        case ActionKind::Tap: {
            Json request = {{"cmd", "tap"}, {"target", action.unit}};
            // Only shafts are numbered, so the elevator and the warehouse go without an index.
            if (action.unit == "shaft") request["index"] = action.index;
            return request;
        }
        case ActionKind::Boost: {
            Json request = {{"cmd", "boost"}, {"unit", action.unit}};
            if (action.unit == "shaft") request["index"] = action.index;
            // kMaxLevels is -1, a marker and not a count, so it is sent as the word "max".
            request["levels"] = action.levels == kMaxLevels ? Json("max") : Json(action.levels);
            return request;
        }
        // The shaft's number is not sent; it serves only the text from TargetOf.
        case ActionKind::BuildShaft: return {{"cmd", "build_shaft"}, {"pay", "cash"}};
        case ActionKind::BuySkill: return {{"cmd", "lab_buy"}, {"id", SkillId(action.id)}, {"pay", "cash"}};
        case ActionKind::RunSkill: return {{"cmd", "skill_run"}, {"id", SkillId(action.id)}};
        case ActionKind::BuyStage: return {{"cmd", "map_buy"}, {"stage", action.id}};
        case ActionKind::GoStage: return {{"cmd", "map_go"}, {"stage", action.id}};
        case ActionKind::Collect: return {{"cmd", "collect"}};
        case ActionKind::Sleep: return {{"cmd", "sleep"}, {"seconds", action.seconds}};
    }
    return {{"cmd", "state"}};
}

}  // namespace vs::sim
