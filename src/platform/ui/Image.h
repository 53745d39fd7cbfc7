#pragma once
// A picture from the sprite catalogue, by name. Filled images show only a part
// of the sprite (progress bars): fillAmount 0..1 from the fill origin.

#include <string>

#include "platform/ui/Graphic.h"

namespace vs {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// The edge (or, for radial fills, the angle: bottom, right, top, left) the fill starts at.
    enum class FillOrigin { Left, Right, Bottom, Top };

    /// Sprite name in the catalogue; empty draws a plain rectangle in `color`.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    /// Keep the sprite's aspect inside the rectangle.
    bool preserveAspect = false;

    [[nodiscard]] float fillAmount() const { return m_FillAmount; }
    /// Clamped to 0..1; a NaN counts as 0.
    void SetFillAmount(float amount);

private:
    float m_FillAmount = 1.0f;
};

}  // namespace vs
