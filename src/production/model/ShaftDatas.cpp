#include "production/model/ShaftDatas.h"

#include <algorithm>
#include <cmath>

#include "production/model/PackagedTable.h"

namespace vs {

int ShaftDatas::Count() const {
    return datas.empty() ? kComputedCount : static_cast<int>(datas.size());
}

ShaftData ShaftDatas::Item(int level) const {
    if (const ShaftData* packaged = PackagedRecord(datas, level)) {
        return *packaged;
    }
    const int a = std::min(level - 1, kComputedCount - 1);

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
    return LoadPackagedTable<ShaftDatas>(conf, "shaft");
}

}  // namespace vs
