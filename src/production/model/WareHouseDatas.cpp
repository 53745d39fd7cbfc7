/*
 * Answers a warehouse level from the packaged table when it has a record, else computes one from
 * the curve, using stage inputs that the constructor takes from the current production context.
 */
#include "production/model/WareHouseDatas.h"

#include "production/model/PackagedTable.h"
#include "production/model/ProductionContext.h"

namespace vs {

WareHouseDatas::WareHouseDatas()
    : maxShaftNum(CurrentProductionContext().MaxShaftNumber()),
      gid(CurrentProductionContext().GetGlobalShaftID(1)) {}

int WareHouseDatas::Count() const {
    return datas.empty() ? kComputedCount : static_cast<int>(datas.size());
}

WareHouseData WareHouseDatas::Item(int level) const {
    if (const WareHouseData* packaged = PackagedRecord(datas, level)) {
        return *packaged;
    }
    const double capacity = m_Curve.Factor(level, maxShaftNum, gid) * 0.25;
    // One cargador below level 50, two below 100, three below 200, four from 200.
    const int cargadores = level < 50 ? 1 : (level < 100 ? 2 : (level < 200 ? 3 : 4));
    // The price equals the capacity: a curve factor of 160 gives capacity 40, loading speed 10 and
    // price 40.
    return WareHouseData(cargadores, 3.0f, capacity, capacity * 0.25, capacity);
}

WareHouseDatas WareHouseDatas::Load(std::string_view conf) {
    return LoadPackagedTable<WareHouseDatas>(conf, "warehouse");
}

}  // namespace vs
