#pragma once
// Every layout number of the world map screen, in reference canvas units
// (1080 wide; the canvas grows taller in narrow windows).

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace vs {

struct WorldMapLayout {
    /// Above the HUD, below the menus (dialogs such as the cash-less one open over the map).
    static constexpr int kCanvasOrder = 20;
    /// The map is three screens wide: one land per screen, country on the left.
    static constexpr float kMapWidth = 3240.0f;
    static constexpr float kLandWidth = kMapWidth / 3.0f;
    /// The strip at the top with the title, the balances and the close button.
    static constexpr float kTopStripHeight = 200.0f;
    static constexpr Vector2 kClosePosition{-24.0f, -48.0f};
    static constexpr Vector2 kCloseSize{110.0f, 114.0f};
    /// The game screen's map button, bottom left above the stage.
    static constexpr Vector2 kMapButtonPosition{36.0f, 60.0f};
    static constexpr Vector2 kMapButtonSize{170.0f, 170.0f};
    /// The sea around the lands, seen where the map's art leaves gaps.
    static constexpr Color kSea = Color::FromBytes(86, 160, 206);
};

}  // namespace vs
