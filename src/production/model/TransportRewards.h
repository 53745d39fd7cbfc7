#pragma once
// The super-cash rewards of the elevator and the warehouse, which share one schedule.

namespace vs {

/// 20 at levels 30, 70, 150; 30 at 300, 600, 900; 40 at 1200, 1500; 50 at 2000; else 0.
[[nodiscard]] int TransportRewardsNumber(int level);

}  // namespace vs
