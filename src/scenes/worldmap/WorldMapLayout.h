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
    /// The map zooms in up to three times its size, never out past the screen's width.
    static constexpr float kMinZoom = 1.0f;
    static constexpr float kMaxZoom = 3.0f;
    /// The strip at the top with the title, the balances and the close button.
    static constexpr float kTopStripHeight = 200.0f;
    static constexpr Vector2 kClosePosition{-24.0f, -48.0f};
    static constexpr Vector2 kCloseSize{110.0f, 114.0f};
    /// The game screen's map button, bottom left above the stage.
    static constexpr Vector2 kMapButtonPosition{36.0f, 60.0f};
    static constexpr Vector2 kMapButtonSize{170.0f, 170.0f};
    /// The sea around the lands, seen where the map's art leaves gaps.
    static constexpr Color kSea = Color::FromBytes(86, 160, 206);

    /// The balances on the top strip.
    static constexpr Vector2 kCashBoardOffset{24.0f, -44.0f};
    static constexpr Vector2 kCashBoardSize{440.0f, 110.0f};
    static constexpr Vector2 kDiamondBoardOffset{490.0f, -44.0f};
    static constexpr Vector2 kDiamondBoardSize{320.0f, 110.0f};

    /// A land's name on its banner, near the top of its screen.
    static constexpr Vector2 kLandBannerPosition{0.0f, -250.0f};
    static constexpr Vector2 kLandBannerSize{620.0f, 120.0f};

    /// The stage pictures of a land, by slot: x from the land's left edge, y from the
    /// map's middle; they climb the land in a zigzag.
    static constexpr Vector2 kStageSlots[5] = {
        {280.0f, -560.0f}, {790.0f, -300.0f}, {290.0f, -20.0f}, {790.0f, 260.0f}, {330.0f, 520.0f}};
    static constexpr Vector2 kStageSize{320.0f, 300.0f};
    /// Inside a stage picture (from its centre).
    static constexpr Vector2 kBuildingPosition{0.0f, 30.0f};
    static constexpr Vector2 kBuildingSize{240.0f, 240.0f};
    static constexpr Vector2 kStatuePosition{112.0f, 110.0f};
    static constexpr Vector2 kStatueSize{90.0f, 120.0f};
    static constexpr Vector2 kLockSize{150.0f, 150.0f};
    static constexpr Vector2 kCashPosition{0.0f, -150.0f};
    static constexpr Vector2 kCashSize{300.0f, 72.0f};

    /// A land's unlock button, in the middle of its screen, with its price below.
    static constexpr Vector2 kLandButtonPosition{0.0f, 40.0f};
    static constexpr Vector2 kLandButtonSize{520.0f, 420.0f};
    static constexpr Vector2 kLandPricePosition{0.0f, -250.0f};
    static constexpr Vector2 kLandPriceSize{380.0f, 84.0f};

    /// The casino (it opens the lucky wheel) on the country land, near the city's border: in
    /// view both when the map opens on the country and at the tutorial's position 0.2.
    static constexpr Vector2 kCasinoPosition{900.0f, -640.0f};
    static constexpr Vector2 kCasinoSize{200.0f, 210.0f};
    static constexpr Vector2 kCasinoLabelSize{300.0f, 64.0f};

    /// The statistics button, bottom left of the map.
    static constexpr Vector2 kStatisticsButtonPosition{36.0f, 60.0f};
    static constexpr Vector2 kStatisticsButtonSize{150.0f, 160.0f};
};

}  // namespace vs
