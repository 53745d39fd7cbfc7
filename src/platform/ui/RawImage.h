#pragma once
// A picture that is not from the sprite catalogue: a texture by name (a
// screenshot, a generated picture), with the part of it to show.

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiGeometry.h"

namespace vs {

class RawImage : public Graphic {
public:
    /// Texture name as the front end knows it; empty draws a plain rectangle.
    std::string texture;
    /// The part of the texture to show, in fractions of it.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace vs
