/*
 * Reduces the recorded samples and events of each run to one ordered JSON object. Summarize writes
 * the option values and passes every record to RunSummary, which gathers what the topic helpers
 * compute. The helpers only read the record and share no state, but ordered_json keeps insertion
 * order, so the order of assignments is the order of the text. Two time bases meet here, device
 * time (clock) and game time (game), and GameAt translates the first into the second. The series
 * must be in rising time order for that lookup and for the spans in Bottlenecks.
 */
#include "app/simulate/Summary.h"

#include <algorithm>
#include <cmath>

namespace vs::sim {
namespace {

using Json = nlohmann::ordered_json;

/// Mean income of the samples whose game time lies in [from, to).
double MeanIncome(const RunRecord& run, double from, double to) {
    double sum = 0.0;
    int count = 0;
    for (const SeriesRow& row : run.series) {
        if (row.game >= from && row.game < to) {
            sum += row.income;
            ++count;
        }
    }
    // Each sample weighs the same whatever its spacing, and a window without samples gives 0
    // instead of dividing by zero.
    return count > 0 ? sum / count : 0.0;
}

/// Game time at device time `clock` (the last sample at or before it).
double GameAt(const RunRecord& run, double clock) {
    double game = 0.0;
    for (const SeriesRow& row : run.series) {
        // Stopping here relies on rows sorted by clock; a time before the first row gives 0.
        if (row.clock > clock) break;
        game = row.game;
    }
    return game;
}

Json Waits(const RunRecord& run) {
    std::vector<double> waits;
    const EventRow* longest = nullptr;
    for (const EventRow& event : run.events) {
        // Only successful, priced events count as purchases; the kinds named here are left out
        // even when they carry a price.
        if (!event.ok || event.price <= 0.0 || event.kind == "collect" || event.kind == "sleep" ||
            event.kind == "run_skill" || event.kind == "go_stage") {
            continue;
        }
        waits.push_back(event.wait);
        // The strict comparison keeps the earliest of equal waits. The pointer refers into
        // run.events, which outlives this function.
        if (!longest || event.wait > longest->wait) longest = &event;
    }
    // Returning early keeps longest from being null and max_element from returning end() below.
    if (waits.empty()) return {{"purchases", 0}};
    Json out = {{"purchases", waits.size()},
                {"median", Percentile(waits, 0.5)},
                {"p90", Percentile(waits, 0.9)},
                {"max", *std::max_element(waits.begin(), waits.end())}};
    out["longestWall"] = {{"wait", longest->wait},
                          {"endedAt", longest->clock},
                          {"waitedFor", longest->kind + " " + longest->target},
                          {"price", longest->price}};
    return out;
}

/// Payback of each skill (and statue) bought: price over the rise of delivered
/// income between the ten game minutes before and the ten after the purchase.
Json Paybacks(const RunRecord& run) {
    Json list = Json::array();
    constexpr double kWindow = 600.0;
    for (const EventRow& event : run.events) {
        if (!event.ok || (event.kind != "buy_skill" && event.kind != "statue")) continue;
        const double at = GameAt(run, event.clock);
        const double before = MeanIncome(run, at - kWindow, at);
        // The first game minute after the purchase is skipped. A purchase at game time 3600
        // compares [3000, 3600) with [3660, 4260); at price 6000, a rise from 10 to 15 pays back
        // in 1200 seconds.
        const double after = MeanIncome(run, at + 60.0, at + 60.0 + kWindow);
        const double rise = after - before;
        list.push_back({{"what", event.target},
                        {"at", event.clock},
                        {"price", event.price},
                        {"incomeBefore", before},
                        {"incomeAfter", after},
                        {"paybackSeconds", rise > 0.0 ? Json(event.price / rise) : Json(nullptr)}});
    }
    return list;
}

Json Milestones(const RunRecord& run) {
    Json shafts = Json::object();
    Json stages = Json::object();
    Json lands = Json::object();
    // A shaft already present in the first sample has no build event, so it is entered at time 0.
    if (!run.series.empty() && run.series.front().shafts > 0) shafts["1"] = 0.0;
    for (const EventRow& event : run.events) {
        if (!event.ok) continue;
        if (event.kind == "build_shaft") {
            // Takes the text after the first space. Without a space, npos + 1 wraps to 0 and the
            // whole target becomes the key.
            const std::string number = event.target.substr(event.target.find(' ') + 1);
            if (!shafts.contains(number)) shafts[number] = event.clock;
        }
        if (event.kind == "go_stage" && !stages.contains(event.target)) stages[event.target] = event.clock;
        if (event.kind == "go_stage" && !event.land.empty() && !lands.contains(event.land)) {
            lands[event.land] = event.clock;
        }
    }
    return {{"timeToShaft", shafts}, {"timeToStage", stages}, {"timeToLand", lands}};
}

// Each sample's limit is held until the next sample, weighted by game time. Samples at 0, 10 and
// 40 limited by elevator, then shafts, give 0.25 and 0.75; the last row only closes a span.
Json Bottlenecks(const RunRecord& run) {
    double share[3] = {0.0, 0.0, 0.0};
    double total = 0.0;
    for (std::size_t i = 0; i + 1 < run.series.size(); ++i) {
        const double span = run.series[i + 1].game - run.series[i].game;
        // The enum value is the array index, so Bottleneck values must stay within 0 to 2.
        share[static_cast<int>(run.series[i].limit)] += span;
        total += span;
    }
    Json out = Json::object();
    for (Bottleneck b : {Bottleneck::Shafts, Bottleneck::Elevator, Bottleneck::Warehouse}) {
        out[BottleneckName(b)] = total > 0.0 ? share[static_cast<int>(b)] / total : 0.0;
    }
    return out;
}

Json RunSummary(const RunRecord& run) {
    Json out = {{"name", run.strategy}, {"complete", run.complete}};
    if (!run.series.empty()) {
        const SeriesRow& last = run.series.back();
        out["final"] = {{"deviceHours", last.clock / 3600.0},
                        {"gameHours", last.game / 3600.0},
                        {"stage", last.stage},
                        {"cash", last.cash},
                        {"income", last.income},
                        {"supercash", last.supercash},
                        {"shafts", last.shafts},
                        {"levels", last.levels},
                        {"autowork", last.autowork}};
    }
    out["largestCash"] = run.largestCash;
    // Kept in a named variable because items() refers to the object while the loop runs.
    const Json milestones = Milestones(run);
    for (const auto& [key, value] : milestones.items()) out[key] = value;
    out["waits"] = Waits(run);
    out["paybacks"] = Paybacks(run);
    Json away = Json::array();
    for (const AwayGain& gain : run.away) {
        away.push_back({{"hours", gain.hours}, {"offline", gain.offline}, {"online", gain.online},
                        {"offlineShare", gain.online > 0.0 ? Json(gain.offline / gain.online) : Json(nullptr)}});
    }
    out["away"] = away;
    out["bottleneckShare"] = Bottlenecks(run);
    int refused = 0;
    for (const EventRow& event : run.events) refused += event.ok ? 0 : 1;
    out["refusedActions"] = refused;
    return out;
}

}  // namespace

// Sorts its own copy, so the caller's order survives. With four values, share 0.5 gives rank 2 and
// index 1, share 0.9 gives rank 4 and index 3, and share 0 gives the smallest value.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(values.size()));
    const std::size_t index = rank < 1.0 ? 0 : static_cast<std::size_t>(rank) - 1;
    return values[std::min(index, values.size() - 1)];
}

Json Summarize(const std::vector<RunRecord>& runs, const SimulateOptions& options) {
    Json summary = {{"format", 1},
                    {"hours", options.hours},
                    {"seed", options.seed},
                    {"awayHours", options.awayHours},
                    {"complete", std::all_of(runs.begin(), runs.end(), [](const RunRecord& r) { return r.complete; })}};
    Json list = Json::array();
    for (const RunRecord& run : runs) list.push_back(RunSummary(run));
    summary["strategies"] = list;
    return summary;
}

}  // namespace vs::sim
