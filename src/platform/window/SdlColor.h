#pragma once
// Colours as SDL takes them: 8-bit components, each rounded to the nearest step.

#include <algorithm>
#include <cmath>

#include <SDL_pixels.h>

#include "platform/math/Color.h"

namespace vs {

/// A colour fraction (clamped to 0..1) as a byte.
[[nodiscard]] inline Uint8 ColorByte(float fraction) {
    return static_cast<Uint8>(std::clamp(std::lround(fraction * 255.0f), 0L, 255L));
}

/// `color` as SDL's 8-bit RGBA.
[[nodiscard]] inline SDL_Color ToSdlColor(const Color& color) {
    return {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)};
}

}  // namespace vs
