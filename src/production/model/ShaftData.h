#pragma once
// One level of a shaft: its miners, their cycle time and output, and the price.

#include "production/model/BaseData.h"
#include "platform/json/JsonRecord.h"

namespace vs {

struct ShaftData : BaseData {
    ShaftData() = default;
    ShaftData(int n, float t, double cap, double price);

    int number = 0;          ///< miners on the shaft
    float time = 0.0f;       ///< seconds of one work cycle
    double capability = 0.0; ///< amount one miner adds per cycle

    /// The shaft's output per second as shown to the player:
    /// capability x (number x 0.67, in single precision) / time.
    [[nodiscard]] double amounts() const;
    /// One miner's output per second.
    [[nodiscard]] double speed() const;

    /// Stored and packaged form, fields in order: cash, number, time, capability.
    static constexpr auto JsonFields() {
        return std::tuple{json::Field<ShaftData, double>{"cash", &ShaftData::cash},
                          json::Field<ShaftData, int>{"number", &ShaftData::number},
                          json::Field<ShaftData, float>{"time", &ShaftData::time},
                          json::Field<ShaftData, double>{"capability", &ShaftData::capability}};
    }
};

}  // namespace vs
