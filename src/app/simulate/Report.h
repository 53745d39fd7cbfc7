#pragma once
// Writes a simulation's report folder: events.csv and series.csv for any tool,
// summary.json, the plots as PNG files, and report.html, one self-contained page
// (the plots are inside it) with the figures a designer looks at first.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/simulate/RunRecord.h"

namespace vs::sim {

/// Writes every file of the report into `folder`. Returns an empty text, or what
/// could not be written.
[[nodiscard]] std::string WriteReport(const std::filesystem::path& folder, const std::vector<RunRecord>& runs,
                                      const nlohmann::ordered_json& summary);

}  // namespace vs::sim
