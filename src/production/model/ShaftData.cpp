/*
 * Holds one shaft level's row and derives output rates from it; both divide by time, which must be
 * above zero.
 */
#include "production/model/ShaftData.h"

namespace vs {

ShaftData::ShaftData(int n, float t, double cap, double price)
    : number(n), time(t), capability(cap) {
    cash = price;
}

double ShaftData::amounts() const {
    const float miners = static_cast<float>(number) * 0.67f;
    return capability * miners / time;
}

double ShaftData::speed() const {
    return capability / time;
}

}  // namespace vs
