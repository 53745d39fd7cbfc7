/*
 * Keeps the fill amount within 0..1, testing for NaN first because std::clamp would let it
 * through.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace vs {

void Image::SetFillAmount(float amount) {
    m_FillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace vs
