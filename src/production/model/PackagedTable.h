#pragma once
// What the three level tables (shaft, elevator, warehouse) share when a packaged
// table replaces the computed one: looking a level up in it, and reading it from
// its asset with the computed table as the fallback.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "production/model/ProductionContext.h"

namespace vs {

/// The record of `level` (1 upward) in the packaged table `datas`; levels outside
/// it answer with its first or last record. nullptr when there is no packaged
/// table (`datas` is empty), so the caller computes the record instead.
template <typename Record>
[[nodiscard]] const Record* PackagedRecord(const std::vector<Record>& datas, int level) {
    if (datas.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(datas.size()) - 1;
    return &datas[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

/// The packaged table named `conf`, or a default (computed) table when `conf` is
/// empty or names no asset. An asset that does not read as a table is logged as
/// the packaged `unitName` table and also gives the computed table.
template <json::Record Table>
[[nodiscard]] Table LoadPackagedTable(std::string_view conf, std::string_view unitName) {
    if (!conf.empty()) {
        if (auto text = CurrentProductionContext().LoadPackagedText(conf)) {
            Table table;
            if (auto document = json::Parse(*text, conf); document && json::ReadInto(*document, table, conf)) {
                return table;
            }
            log::Warning("PRODUCTION", "packaged {} table {} is unreadable; using the computed table", unitName,
                         conf);
        }
    }
    return Table();
}

}  // namespace vs
