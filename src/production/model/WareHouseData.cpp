/*
 * Holds one warehouse level's row; capability() uses only capacity and number, neither of the two
 * speeds.
 */
#include "production/model/WareHouseData.h"

namespace vs {

WareHouseData::WareHouseData(int n, float ms, double cap, double ls, double price)
    : number(n), movingSpeed(ms), capacity(cap), loadingSpeed(ls) {
    cash = price;
}

double WareHouseData::capability() const {
    return capacity * number * 0.125;
}

}  // namespace vs
