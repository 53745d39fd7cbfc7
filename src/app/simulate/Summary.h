#pragma once
// The figures a designer reads first, computed from the runs' records:
// time to each shaft, stage and land, the waits between purchases, what each
// skill paid back, idle against online gains, and how the runs ended.

#include <nlohmann/json.hpp>

#include "app/simulate/RunRecord.h"
#include "app/simulate/SimulateOptions.h"

namespace vs::sim {

/// The summary of every run, as summary.json holds it. It depends only on the
/// records and the options, so the same arguments give the same text.
[[nodiscard]] nlohmann::ordered_json Summarize(const std::vector<RunRecord>& runs, const SimulateOptions& options);

/// The value below which `share` (0 to 1) of the sorted `values` lie (nearest rank).
[[nodiscard]] double Percentile(std::vector<double> values, double share);

}  // namespace vs::sim
