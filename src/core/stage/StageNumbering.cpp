#include "core/stage/StageNumbering.h"

namespace vs::StageNumbering {

int GetMaxShaftNumberForStage(int stageId) {
    if (stageId < 5) {
        return 15;
    }
    if (stageId < 10) {
        return 20;
    }
    return 25;
}

int GetGlobalShaftID(int stageId, int shaftId) {
    // Each land starts where the previous one ended: 5 x 15 = 75 country shafts,
    // then 5 x 20 = 100 city shafts.
    if (stageId < 5) {
        return 15 * stageId + shaftId;
    }
    if (stageId < 10) {
        return 20 * stageId - 25 + shaftId;
    }
    return 25 * stageId - 75 + shaftId;
}

bool IsMaxShaftID(int stageId, int shaftId) {
    return shaftId % GetMaxShaftNumberForStage(stageId) == 0;
}

}  // namespace vs::StageNumbering
