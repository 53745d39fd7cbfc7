#include "production/model/WareHouseDatas.h"

#include <algorithm>
#include <string>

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
            if (auto table = model_json::ParseObject(*text, std::string("warehouse table ") + std::string(conf))) {
                return FromJson(*table);
            }
        }
    }
    return WareHouseDatas();
}

model_json::Json WareHouseDatas::ToJson() const {
    model_json::Json table = model_json::Json::object();
    model_json::Json records = model_json::Json::array();
    for (const WareHouseData& data : datas) {
        records.push_back(data.ToJson());
    }
    table["datas"] = std::move(records);
    table["maxShaftNum"] = maxShaftNum;
    table["gid"] = gid;
    return table;
}

WareHouseDatas WareHouseDatas::FromJson(const model_json::Json& table) {
    WareHouseDatas result;
    if (!table.is_object()) {
        return result;
    }
    if (const auto it = table.find("datas"); it != table.end() && it->is_array()) {
        for (const auto& record : *it) {
            result.datas.push_back(WareHouseData::FromJson(record));
        }
    }
    model_json::Read(table, "maxShaftNum", result.maxShaftNum);
    model_json::Read(table, "gid", result.gid);
    return result;
}

}  // namespace vs
