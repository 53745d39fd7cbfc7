#pragma once
// The bottom bar of the main screen (its buttons appear as the tutorial goes
// on). No bar exists yet; the default answers as a game without one.

namespace vs {

struct IBottomBar {
    static constexpr int BTN_IAP = 0;
    static constexpr int BTN_STORE = 1;
    static constexpr int BTN_ADS = 2;
    static constexpr int BTN_SKILL = 3;
    static constexpr int BTN_MAP = 4;

    virtual ~IBottomBar() = default;
    /// Shows or hides the bar's button `index` (one of the BTN_ values).
    virtual void SetButtonVisible(int /*index*/, bool /*visible*/) {}
};

}  // namespace vs
