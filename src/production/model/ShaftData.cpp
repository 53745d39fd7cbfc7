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

model_json::Json ShaftData::ToJson() const {
    model_json::Json record = model_json::Json::object();
    record["cash"] = cash;
    record["number"] = number;
    record["time"] = time;
    record["capability"] = capability;
    return record;
}

ShaftData ShaftData::FromJson(const model_json::Json& record) {
    ShaftData data;
    if (record.is_object()) {
        model_json::Read(record, "cash", data.cash);
        model_json::Read(record, "number", data.number);
        model_json::Read(record, "time", data.time);
        model_json::Read(record, "capability", data.capability);
    }
    return data;
}

}  // namespace vs
