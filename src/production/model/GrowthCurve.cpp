/*
 * Computes the growth factor, refreshing the cached exponent and scale when the shaft limit or gid
 * changes.
 */
#include "production/model/GrowthCurve.h"

#include <cmath>

namespace vs {

double GrowthCurve::Factor(int level, int maxShaftNum, int gid) const {
    Prepare(maxShaftNum, gid);
    // Level 1 gives 9^2 = 81 times the scale, whatever the shaft limit.
    const double growth = std::pow(9.0, std::pow(static_cast<double>(level), m_Exponent) + 1);
    return growth * m_Scale;
}

void GrowthCurve::Prepare(int maxShaftNum, int gid) const {
    if (m_Ready && m_MaxShaftNum == maxShaftNum && m_Gid == gid) {
        return;
    }
    m_Exponent = std::log(static_cast<double>(maxShaftNum + 1)) / std::log(2000.0);
    m_Scale = std::pow(10.0, gid - 1);
    m_MaxShaftNum = maxShaftNum;
    m_Gid = gid;
    m_Ready = true;
}

}  // namespace vs
