#include "production/model/ElevatorDatas.h"

#include <algorithm>

#include "production/model/PackagedTable.h"
#include "production/model/ProductionContext.h"

namespace vs {
namespace {

/// Linear interpolation with t clamped to [0, 1], in single precision.
float Lerp(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

ElevatorDatas::ElevatorDatas()
    : maxShaftNum(CurrentProductionContext().MaxShaftNumber()),
      gid(CurrentProductionContext().GetGlobalShaftID(1)) {}

int ElevatorDatas::Count() const {
    return datas.empty() ? kComputedCount : static_cast<int>(datas.size());
}

ElevatorData ElevatorDatas::Item(int level) const {
    if (const ElevatorData* packaged = PackagedRecord(datas, level)) {
        return *packaged;
    }
    const double growth = m_Curve.Factor(level, maxShaftNum, gid);
    // The car speeds up from just over 3 at level 1 to 3 x limit / 5 at level 501.
    const float t = level <= 500 ? static_cast<float>(level) / 501.0f : 1.0f;
    const float speed = 3.0f * Lerp(1.0f, static_cast<float>(maxShaftNum) / 5.0f, t);
    return ElevatorData(growth, growth * 0.25, speed, growth / 3);
}

ElevatorDatas ElevatorDatas::Load(std::string_view conf) {
    return LoadPackagedTable<ElevatorDatas>(conf, "elevator");
}

}  // namespace vs
