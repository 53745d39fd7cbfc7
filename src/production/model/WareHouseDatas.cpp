#include "production/model/WareHouseDatas.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "production/model/ProductionContext.h"

namespace vs {

WareHouseDatas::WareHouseDatas()
    : maxShaftNum(CurrentProductionContext().MaxShaftNumber()),
      gid(CurrentProductionContext().GetGlobalShaftID(1)) {}

int WareHouseDatas::Count() const {
    return datas.empty() ? kComputedCount : static_cast<int>(datas.size());
}

WareHouseData WareHouseDatas::Item(int level) const {
    if (!datas.empty()) {
        const int last = static_cast<int>(datas.size()) - 1;
        return datas[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
    }
    const double capacity = m_Curve.Factor(level, maxShaftNum, gid) * 0.25;
    // One cargador below level 50, two below 100, three below 200, four from 200.
    const int cargadores = level < 50 ? 1 : (level < 100 ? 2 : (level < 200 ? 3 : 4));
    return WareHouseData(cargadores, 3.0f, capacity, capacity * 0.25, capacity);
}

WareHouseDatas WareHouseDatas::Load(std::string_view conf) {
    if (!conf.empty()) {
        if (auto text = CurrentProductionContext().LoadPackagedText(conf)) {
            WareHouseDatas table;
            if (auto document = json::Parse(*text, conf); document && json::ReadInto(*document, table, conf)) {
                return table;
            }
            log::Warning("PRODUCTION", "packaged warehouse table {} is unreadable; using the computed table", conf);
        }
    }
    return WareHouseDatas();
}

}  // namespace vs
