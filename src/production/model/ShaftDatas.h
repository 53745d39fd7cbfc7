#pragma once
// The level table of one shaft. Computed on demand from the level, the stage and
// the shaft's global id, or read from a packaged table when one is supplied.

#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "production/model/ShaftData.h"

namespace vs {

struct ShaftDatas {
    /// Length of the computed table.
    static constexpr int kComputedCount = 200;

    int id = 0;   ///< the shaft's number within its stage, 1 upward
    int gid = 0;  ///< the shaft's global id (sets the power of ten of figures and prices)
    int sid = 0;  ///< the stage id, 0 to 14
    /// A packaged table, one record per level from level 1; empty when the table is computed.
    std::vector<ShaftData> datas;

    /// Levels in the table: the packaged length, or 200 when computed.
    [[nodiscard]] int Count() const;
    /// The record of `level` (1 upward). Past the end of the table the last level answers;
    /// a packaged table answers a level below 1 with its first record.
    [[nodiscard]] ShaftData Item(int level) const;

    /// The packaged table named `conf`, or a computed table when no such asset
    /// exists (the empty name, which the game always passes, names none).
    [[nodiscard]] static ShaftDatas Load(std::string_view conf = "");

    /// Stored and packaged form, fields in order: id, gid, sid, datas.
    VS_JSON_FIELDS(ShaftDatas, id, gid, sid, datas)
};

}  // namespace vs
