#pragma once
// The shop's part of the `state` answer.

#include "app/control/ControlProtocol.h"

namespace vs::control {

/// The store's products with their prices, whether the double income is owned,
/// whether a purchase is under way and whether the store is a test store.
[[nodiscard]] Json ShopState();

}  // namespace vs::control
