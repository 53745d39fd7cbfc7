#pragma once
// Every layout number of the statue's pieces: its place on the roof and in the
// stage's physics, its buttons on the finished building, and its menu.

#include "platform/math/Vector.h"

namespace vs {

struct StatueLayout {
    // ---- on the stage (scene units, from the building's top marker) ----------------
    /// The roof terrace's top, where the statue stands: the roof hangs 2.7 above the
    /// marker and its terrace is 0.9 above the roof's foot.
    static constexpr float kTerraceY = 2.7f + 0.9f;
    /// The statue stands right of the energy sign, before the solar panels.
    static constexpr float kStatueX = 7.35f;
    /// It is put up this high above the terrace and falls from there.
    static constexpr float kDropHeight = 1.6f;
    /// The terrace's collider: a thin slab centred under the statue.
    static constexpr Vector2 kTerraceSize{3.0f, 0.2f};
    /// The statue's body (its picture stands on its bottom centre).
    static constexpr Vector2 kBodySize{0.9f, 1.5f};
    static constexpr float kBounciness = 0.35f;
    /// The statue and the terrace meet only each other.
    static constexpr unsigned kPhysicsCategory = 0x0100;
    /// Drawn in front of the roof (order -5) and behind the stage's buttons.
    static constexpr int kSortingOrder = -4;

    /// The statue buttons stand where the new-shaft sign stood (the sign goes with the
    /// last shaft), at the marker's middle.
    static constexpr Vector2 kButtonsPosition{5.4f, 0.35f};
    static constexpr Vector2 kButtonsPixels{460.0f, 150.0f};

    // ---- the menu (reference canvas units) -------------------------------------------
    static constexpr Vector2 kMenuSize{900.0f, 1320.0f};
    static constexpr float kCurrentRowY = 410.0f;
    static constexpr float kFirstRowY = 210.0f;
    static constexpr float kRowStep = 170.0f;
    static constexpr Vector2 kRowSize{780.0f, 150.0f};
};

}  // namespace vs
