#include "production/model/ShaftDatas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "production/model/ProductionContext.h"

namespace vs {

int ShaftDatas::Count() const {
    return datas.empty() ? kComputedCount : static_cast<int>(datas.size());
}

ShaftData ShaftDatas::Item(int level) const {
    int a = level - 1;
    const int length = Count();
    if (!datas.empty()) {
        return datas[static_cast<std::size_t>(std::clamp(a, 0, length - 1))];
    }
    a = std::min(a, kComputedCount - 1);

    // One miner at levels 1-10, two at 11-50, three from 51; cycles of 3 s at
    // levels 1-30, 2.5 s at 31-80, 2 s from 81; each level adds a tenth of the
    // level-1 output; the price of level L is L x (stage + 1) x 10^gid.
    const float cycle = a < 30 ? 3.0f : (a < 80 ? 2.5f : 2.0f);
    const int miners = a < 10 ? 1 : (a < 50 ? 2 : 3);
    const double scale = std::pow(10.0, gid);
    const double capability = (a * 0.1 + 1) * scale;
    const int priceSteps = (a + 1) * (sid + 1);
    const double price = scale * priceSteps;
    return ShaftData(miners, cycle, capability, price);
}

ShaftDatas ShaftDatas::Load(std::string_view conf) {
    if (!conf.empty()) {
        if (auto text = CurrentProductionContext().LoadPackagedText(conf)) {
            ShaftDatas table;
            if (auto document = json::Parse(*text, conf); document && json::ReadInto(*document, table, conf)) {
                return table;
            }
            log::Warning("PRODUCTION", "packaged shaft table {} is unreadable; using the computed table", conf);
        }
    }
    return ShaftDatas();
}

}  // namespace vs
