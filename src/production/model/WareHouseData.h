#pragma once
// One level of the warehouse: its cargadores, how fast they walk and load, and the price.

#include "production/model/BaseData.h"
#include "platform/json/JsonRecord.h"

namespace vs {

struct WareHouseData : BaseData {
    WareHouseData() = default;
    WareHouseData(int n, float ms, double cap, double ls, double price);

    int number = 0;            ///< cargadores
    float movingSpeed = 0.0f;  ///< table walking speed; cargadores walk at half of it
    double capacity = 0.0;     ///< most one cargador carries per trip
    double loadingSpeed = 0.0; ///< amount loaded per second

    /// capacity x number x 0.125.
    [[nodiscard]] double capability() const;

    /// Stored and packaged form, fields in order: cash, number, movingSpeed, capacity, loadingSpeed.
    static constexpr auto JsonFields() {
        return std::tuple{json::Field<WareHouseData, double>{"cash", &WareHouseData::cash},
                          json::Field<WareHouseData, int>{"number", &WareHouseData::number},
                          json::Field<WareHouseData, float>{"movingSpeed", &WareHouseData::movingSpeed},
                          json::Field<WareHouseData, double>{"capacity", &WareHouseData::capacity},
                          json::Field<WareHouseData, double>{"loadingSpeed", &WareHouseData::loadingSpeed}};
    }
};

}  // namespace vs
