#pragma once
// Screen-shape queries. The window front end reports the screen size here;
// without one the game assumes a tall phone screen of 1080 by 1920.

namespace vs {

class ThisPlatform {
public:
    /// Records the current screen size in pixels (either orientation).
    static void SetScreenSize(int width, int height);
    [[nodiscard]] static int ScreenWidth();
    [[nodiscard]] static int ScreenHeight();

    /// True when the short side divided by the long side is at least 0.749
    /// (a tablet-like 4:3 screen). An empty screen size is not a pad.
    [[nodiscard]] static bool IsPad();
};

}  // namespace vs
