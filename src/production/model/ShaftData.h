#pragma once
// One level of a shaft: its miners, their cycle time and output, and the price.

#include "production/model/BaseData.h"
#include "production/model/ModelJson.h"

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

    /// Fields in order: cash, number, time, capability.
    [[nodiscard]] model_json::Json ToJson() const;
    [[nodiscard]] static ShaftData FromJson(const model_json::Json& record);
};

}  // namespace vs
