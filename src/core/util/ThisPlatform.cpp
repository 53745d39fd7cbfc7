/*
 * Holds one process-wide screen size that SetScreenSize replaces and the queries read.
 */
#include "core/util/ThisPlatform.h"

#include <algorithm>

namespace vs {
namespace {

struct ScreenSize {
    int width = 1080;
    int height = 1920;
};

ScreenSize& Screen() {
    static ScreenSize screen;
    return screen;
}

}  // namespace

void ThisPlatform::SetScreenSize(int width, int height) {
    Screen() = ScreenSize{width, height};
}

int ThisPlatform::ScreenWidth() {
    return Screen().width;
}

int ThisPlatform::ScreenHeight() {
    return Screen().height;
}

// Sorting the sides first makes orientation irrelevant: 1536 by 2048 gives 0.75 and passes, while
// 1080 by 1920 gives 0.5625 and fails.
bool ThisPlatform::IsPad() {
    const ScreenSize& screen = Screen();
    const int shortSide = std::min(screen.width, screen.height);
    const int longSide = std::max(screen.width, screen.height);
    if (shortSide <= 0) {
        return false;
    }
    return static_cast<float>(shortSide) / static_cast<float>(longSide) >= 0.749f;
}

}  // namespace vs
