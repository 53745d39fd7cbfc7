#pragma once
// Reads the size of an SVG picture from its root element: the width and height
// attributes (plain numbers or "px"), else the viewBox. Only the opening tag is
// looked at; the drawing itself is the window's business.

#include <optional>
#include <string_view>

#include "platform/math/Vector.h"

namespace vs {

/// The size in pixels, or nothing when the text has no usable <svg> element.
[[nodiscard]] std::optional<Vector2> ParseSvgSize(std::string_view svgText);

}  // namespace vs
