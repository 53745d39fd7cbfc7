/*
 * Queues reward callbacks oldest first and sets one delayed landing for each; the delay is the
 * same for all, so each landing grants the flight that started first.
 */
#include "ui/effects/CoinFlight.h"

#include <utility>

namespace vs {

void CoinFlight::Fly(std::function<void()> onArrival, bool /*isCoin*/) {
    if (!onArrival) {
        return;
    }
    if (!isActiveAndEnabled()) {
        onArrival();  // no flight without a counter to land on
        return;
    }
    m_Pending.push_back(std::move(onArrival));
    Invoke("Land", kFlightSeconds, [this] { Land(); });
}

void CoinFlight::Land() {
    if (m_Pending.empty()) {
        return;
    }
    // Leaves the queue before it runs, so a callback that disables the counter or starts another
    // flight can't get itself run twice.
    std::function<void()> arrival = std::move(m_Pending.front());
    m_Pending.erase(m_Pending.begin());
    arrival();
}

void CoinFlight::LandAll() {
    CancelInvoke("Land");
    while (!m_Pending.empty()) {
        Land();
    }
}

void CoinFlight::OnDisable() {
    LandAll();
}

void CoinFlight::OnDestroy() {
    LandAll();
}

}  // namespace vs
