#pragma once
// The stores the scenarios start from (see support/ReturningPlayer.h).

#include "support/ReturningPlayer.h"

namespace vs::e2e {

using test::StoredInt;
using test::StoredString;
using test::WriteReturningPlayer;

}  // namespace vs::e2e
