#pragma once
// The drawing order of sprites: by sorting layer ("Background", "Default",
// "Foreground", "Effection", in that order; the user-interface canvas comes
// after all of them), then by order within the layer, then by the order the
// renderers appear in the scene. An unknown layer name draws as "Default".

#include <array>
#include <string_view>

namespace vs {

class SortingLayers {
public:
    static constexpr std::array<std::string_view, 4> kNames{"Background", "Default", "Foreground", "Effection"};
    static constexpr int kDefault = 1;

    /// The layer's rank (0 for "Background" ... 3 for "Effection"); kDefault when unknown.
    [[nodiscard]] static constexpr int IndexOf(std::string_view name) {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (kNames[i] == name) return static_cast<int>(i);
        }
        return kDefault;
    }
    [[nodiscard]] static constexpr bool IsKnown(std::string_view name) {
        for (auto known : kNames) {
            if (known == name) return true;
        }
        return false;
    }
    /// True when a sprite in (`layerA`, `orderA`) is drawn before (under) one in (`layerB`, `orderB`).
    [[nodiscard]] static constexpr bool DrawsBefore(std::string_view layerA, int orderA, std::string_view layerB,
                                                    int orderB) {
        const int a = IndexOf(layerA);
        const int b = IndexOf(layerB);
        return a != b ? a < b : orderA < orderB;
    }
};

}  // namespace vs
