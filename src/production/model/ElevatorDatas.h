#pragma once
// The elevator's level table, computed on demand for any level from the stage's
// shaft limit and the global id of its first shaft, or read from a packaged table.

#include <string_view>
#include <vector>

#include "production/model/ElevatorData.h"
#include "platform/json/JsonRecord.h"
#include "production/model/GrowthCurve.h"

namespace vs {

struct ElevatorDatas {
    /// Length of the computed table (it answers higher levels too).
    static constexpr int kComputedCount = 2500;

    /// Takes the shaft limit and the first shaft's global id of the current stage.
    ElevatorDatas();

    /// A packaged table, one record per level from level 1; empty when computed.
    std::vector<ElevatorData> datas;
    int maxShaftNum = 0;  ///< the stage's shaft limit (15, 20 or 25)
    int gid = 0;          ///< global id of the stage's first shaft

    /// Levels in the table: the packaged length, or 2500 when computed.
    [[nodiscard]] int Count() const;
    /// The record of `level`. A packaged table answers levels outside it with its
    /// first or last record.
    [[nodiscard]] ElevatorData Item(int level) const;

    /// The packaged table named `conf`, or a computed table when there is none.
    [[nodiscard]] static ElevatorDatas Load(std::string_view conf = "");

    /// Stored and packaged form, fields in order: datas, maxShaftNum, gid.
    VS_JSON_FIELDS(ElevatorDatas, datas, maxShaftNum, gid)

private:
    GrowthCurve m_Curve;
};

}  // namespace vs
