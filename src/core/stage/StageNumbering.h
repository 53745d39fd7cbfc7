#pragma once
// The numbering of stages and shafts: how many shafts each land allows and the
// global shaft id that runs across all fifteen stages (1 to 300). The global id
// sets the power of ten of every shaft's figures and prices.

namespace vs::StageNumbering {

/// Most shafts a stage can have: 15 on country stages (ids 0 to 4), 20 in the city
/// (5 to 9), 25 in the future (10 and above).
[[nodiscard]] int GetMaxShaftNumberForStage(int stageId);

/// Global id of shaft `shaftId` (1 upward) of stage `stageId`: 1 to 75 in the
/// country, 76 to 175 in the city, 176 to 300 in the future.
[[nodiscard]] int GetGlobalShaftID(int stageId, int shaftId);

/// True when `shaftId` is a whole multiple of the stage's shaft limit.
[[nodiscard]] bool IsMaxShaftID(int stageId, int shaftId);

}  // namespace vs::StageNumbering
