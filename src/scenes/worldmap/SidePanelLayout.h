#pragma once
// Every layout number of the world map's side panel, in reference canvas units
// (1080 wide; the canvas grows taller in narrow windows).

#include "platform/math/Vector.h"

namespace vs {

struct SidePanelLayout {
    /// The drawer hangs just outside the screen's right edge while shut and slides in by its width.
    static constexpr float kWidth = 780.0f;
    /// Screen space the drawer leaves free above (the map's top strip) and below it.
    static constexpr float kTopFree = 200.0f;
    static constexpr float kBottomFree = 40.0f;

    /// The tab on the drawer's left edge that stays on screen while the drawer is shut.
    static constexpr Vector2 kTabPosition{8.0f, 260.0f};
    static constexpr Vector2 kTabSize{130.0f, 190.0f};
    static constexpr Vector2 kTabIconSize{84.0f, 84.0f};

    /// The header ribbon and the close disc.
    static constexpr Vector2 kHeaderPosition{0.0f, -10.0f};
    static constexpr Vector2 kHeaderSize{640.0f, 130.0f};
    static constexpr Vector2 kClosePosition{-16.0f, -16.0f};
    static constexpr Vector2 kCloseSize{96.0f, 100.0f};

    /// The list of stages, under the header: as wide as the rows, as high as the rows it shows.
    static constexpr float kListTop = -150.0f;
    static constexpr float kRowWidth = 700.0f;
    static constexpr float kRowInset = 5.0f;  ///< the row's card inside its 110-unit slot
    static constexpr Vector2 kRowIconPosition{62.0f, 0.0f};
    static constexpr Vector2 kRowIconSize{84.0f, 84.0f};
    static constexpr float kRowNameLeft = 140.0f;
    static constexpr float kRowNameWidth = 240.0f;
    static constexpr Vector2 kRowCoinPosition{-18.0f, 0.0f};  ///< from the row's right edge
    static constexpr Vector2 kRowCoinSize{300.0f, 80.0f};

    /// At the drawer's foot, bottom up: the two video buttons, the status line, the total.
    static constexpr Vector2 kCollectPosition{-180.0f, 120.0f};
    static constexpr Vector2 kBoostPosition{180.0f, 120.0f};
    static constexpr Vector2 kButtonSize{330.0f, 140.0f};
    static constexpr Vector2 kStatusPosition{0.0f, 240.0f};
    static constexpr Vector2 kStatusSize{700.0f, 60.0f};
    static constexpr Vector2 kTotalPosition{0.0f, 330.0f};
    static constexpr Vector2 kTotalSize{700.0f, 100.0f};
};

}  // namespace vs
