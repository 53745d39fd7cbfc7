/*
 * Fills one elevator level's record and rates its transport against the current building height:
 * at height 0, capacity 40 gives 40 x 2 / 8 = 10.
 */
#include "production/model/ElevatorData.h"

#include "production/model/ProductionContext.h"

namespace vs {

ElevatorData::ElevatorData(double cap, double ls, float ms, double price)
    : capacity(cap), loadingSpeed(ls), movingSpeed(ms) {
    cash = price;
}

double ElevatorData::capability() const {
    const float roundTrip = CurrentProductionContext().TotalShaftHeight() / movingSpeed + 8.0f;
    return capacity * 2 / roundTrip;
}

}  // namespace vs
