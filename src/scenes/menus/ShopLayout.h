#pragma once
// Every number of the shop's menus in one place: the panels, the rows, the
// products and goods on sale (their packs, prices in diamonds, factors and
// hours) and the stars menu. Coordinates of the 1080 x 1920 canvas.

#include <array>

#include "platform/math/Vector.h"

namespace vs::shop_layout {

/// A diamond pack: the store's product id, the diamonds and its picture.
struct Pack {
    const char* productId;
    int diamonds;
    const char* icon;
};
inline constexpr std::array<Pack, 3> kPacks{{
    {"diamonds_80", 80, "icons/diamond_pack_small"},
    {"diamonds_500", 500, "icons/diamond_pack_medium"},
    {"diamonds_1200", 1200, "icons/diamond_pack_large"},
}};
/// The permanent double income's product id.
inline constexpr const char* kDoubleIncomeId = "double_income";

/// Cash for diamonds: the good's name (also its id for the control interface) and price.
struct CashGood {
    const char* name;
    int price;
};
inline constexpr std::array<CashGood, 2> kCashGoods{{{"cash_small", 10}, {"cash_large", 100}}};

/// An investment: name, price in diamonds, factor, hours.
struct Investment {
    const char* name;
    int price;
    float factor;
    int hours;
};
inline constexpr std::array<Investment, 2> kInvestments{{{"invest_short", 20, 2.0f, 1}, {"invest_long", 60, 2.0f, 4}}};

// The two shop menus.
inline constexpr Vector2 kShopPanel{940, 1420};
inline constexpr Vector2 kStorePanel{940, 1240};
inline constexpr float kRowsTop = -170.0f;  ///< the first row's centre below the panel's top
inline constexpr Vector2 kRow{840, 190};
inline constexpr float kRowStep = 205.0f;
inline constexpr Vector2 kRowIcon{150, 150};
inline constexpr float kRowIconX = 95.0f;     ///< from the row's left edge
inline constexpr float kRowLabelX = 185.0f;   ///< the label's left edge, from the row's left edge
inline constexpr Vector2 kPriceButton{270, 120};
inline constexpr float kPriceButtonX = -155.0f;  ///< the button's centre, from the row's right edge
inline constexpr Vector2 kRestoreButton{330, 100};
inline constexpr Vector2 kStoreNote{820, 130};
/// The button of each shop that opens the other, its centre above the panel's bottom.
inline constexpr Vector2 kLinkButton{420, 110};
inline constexpr float kShopLinkFromBottom = 300.0f;
inline constexpr float kStoreLinkFromBottom = 260.0f;

// The confirmation dialog.
inline constexpr Vector2 kConfirmPanel{860, 820};
inline constexpr Vector2 kConfirmIcon{200, 200};

// The stars menu.
inline constexpr Vector2 kStarsPanel{900, 820};
inline constexpr Vector2 kStar{130, 130};
inline constexpr float kStarStep = 150.0f;

// The share button on the HUD, under the diamond board.
inline constexpr Vector2 kShareButtonOffset{-40, -160};
inline constexpr Vector2 kShareButton{104, 111};

}  // namespace vs::shop_layout
