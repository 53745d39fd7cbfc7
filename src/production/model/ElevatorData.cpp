#include "production/model/ElevatorData.h"

#include "production/model/ProductionContext.h"

namespace vs {

ElevatorData::ElevatorData(double cap, double ls, float ms, double price)
    : capacity(cap), loadingSpeed(ls), movingSpeed(ms) {
    cash = price;
}

double ElevatorData::capability() const {
    const float roundTrip = CurrentProductionContext().TotalShaftHeight() / movingSpeed + 8.0f;
    return capacity * 2 / roundTrip;
}

model_json::Json ElevatorData::ToJson() const {
    model_json::Json record = model_json::Json::object();
    record["cash"] = cash;
    record["capacity"] = capacity;
    record["loadingSpeed"] = loadingSpeed;
    record["movingSpeed"] = movingSpeed;
    return record;
}

ElevatorData ElevatorData::FromJson(const model_json::Json& record) {
    ElevatorData data;
    if (record.is_object()) {
        model_json::Read(record, "cash", data.cash);
        model_json::Read(record, "capacity", data.capacity);
        model_json::Read(record, "loadingSpeed", data.loadingSpeed);
        model_json::Read(record, "movingSpeed", data.movingSpeed);
    }
    return data;
}

}  // namespace vs
