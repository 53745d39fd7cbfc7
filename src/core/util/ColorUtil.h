#pragma once
// Colours that several screens share.

#include "platform/math/Color.h"

namespace vs {

struct ColorUtil {
    /// Warning colour of a price that the balance does not cover (238, 78, 63).
    static constexpr Color red = Color::FromBytes(238, 78, 63, 255);
};

}  // namespace vs
