#pragma once
// One level of the elevator: what the car holds, how fast it loads and moves, and the price.

#include "production/model/BaseData.h"
#include "platform/json/JsonRecord.h"

namespace vs {

struct ElevatorData : BaseData {
    ElevatorData() = default;
    ElevatorData(double cap, double ls, float ms, double price);

    double capacity = 0.0;     ///< most the car holds
    double loadingSpeed = 0.0; ///< amount loaded per second at a shaft
    float movingSpeed = 0.0f;  ///< table speed; the car moves at half of it

    /// Transport per second as the boost menu shows it:
    /// capacity x 2 / (total shaft height / movingSpeed + 8), the denominator in single precision.
    [[nodiscard]] double capability() const;

    /// Stored and packaged form, fields in order: cash, capacity, loadingSpeed, movingSpeed.
    static constexpr auto JsonFields() {
        return std::tuple{json::Field<ElevatorData, double>{"cash", &ElevatorData::cash},
                          json::Field<ElevatorData, double>{"capacity", &ElevatorData::capacity},
                          json::Field<ElevatorData, double>{"loadingSpeed", &ElevatorData::loadingSpeed},
                          json::Field<ElevatorData, float>{"movingSpeed", &ElevatorData::movingSpeed}};
    }
};

}  // namespace vs
