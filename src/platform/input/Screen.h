#pragma once
// The size of the screen the game is drawn on, in pixels. The window front end
// sets it from its drawable size; headless runs keep the portrait reference.

namespace vs {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    [[nodiscard]] static int width() { return s_Width; }
    [[nodiscard]] static int height() { return s_Height; }
    /// Sets the size; sizes below 1 pixel are taken as 1.
    static void SetSize(int width, int height) {
        s_Width = width < 1 ? 1 : width;
        s_Height = height < 1 ? 1 : height;
    }

private:
    static inline int s_Width = kDefaultWidth;
    static inline int s_Height = kDefaultHeight;
};

}  // namespace vs
