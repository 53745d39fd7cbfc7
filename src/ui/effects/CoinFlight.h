#pragma once
// The flight of coins or diamonds to a counter (the cash board, the diamond
// board): the reward is granted when the flight lands, kFlightSeconds after it
// starts, and the counter pulses. It sits on the counter, which stays while
// menus open and close. A reward is never lost: when the counter goes away
// (its object becomes inactive or is destroyed) every flight still in the air
// is granted at once.

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class CoinFlight : public Behaviour {
public:
    /// Seconds from the start of a flight to its landing.
    static constexpr float kFlightSeconds = 1.0f;

    /// Nothing for a scene builder to set.
    static constexpr auto SceneFields() { return FieldsOf<CoinFlight>(); }

    /// Starts a flight (coins, or diamonds when `isCoin` is false); `onArrival` runs once when it lands.
    void Fly(std::function<void()> onArrival, bool isCoin = true);
    /// Flights in the air.
    [[nodiscard]] int InFlight() const { return static_cast<int>(m_Pending.size()); }

    void OnDisable() override;
    void OnDestroy() override;

private:
    void Land();
    void LandAll();

    std::vector<std::function<void()>> m_Pending;
};

}  // namespace vs
