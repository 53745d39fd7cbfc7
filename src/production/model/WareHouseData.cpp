#include "production/model/WareHouseData.h"

namespace vs {

WareHouseData::WareHouseData(int n, float ms, double cap, double ls, double price)
    : number(n), movingSpeed(ms), capacity(cap), loadingSpeed(ls) {
    cash = price;
}

double WareHouseData::capability() const {
    return capacity * number * 0.125;
}

model_json::Json WareHouseData::ToJson() const {
    model_json::Json record = model_json::Json::object();
    record["cash"] = cash;
    record["number"] = number;
    record["movingSpeed"] = movingSpeed;
    record["capacity"] = capacity;
    record["loadingSpeed"] = loadingSpeed;
    return record;
}

WareHouseData WareHouseData::FromJson(const model_json::Json& record) {
    WareHouseData data;
    if (record.is_object()) {
        model_json::Read(record, "cash", data.cash);
        model_json::Read(record, "number", data.number);
        model_json::Read(record, "movingSpeed", data.movingSpeed);
        model_json::Read(record, "capacity", data.capacity);
        model_json::Read(record, "loadingSpeed", data.loadingSpeed);
    }
    return data;
}

}  // namespace vs
