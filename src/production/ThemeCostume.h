#pragma once
// Where production finds the current land theme's picture for a costume key
// (the shaft battery's frames): the theme seam. Without a theme manager, or for
// a key the theme lacks, the answer is none.

#include <optional>
#include <string>
#include <string_view>

#include "core/seams/Seams.h"

namespace vs {

struct ThemeCostume {
    /// The resource path of `key` in the current theme, or none.
    [[nodiscard]] static std::optional<std::string> PathFor(std::string_view key) {
        return Seams::Get().theme->CostumePath(key);
    }
};

}  // namespace vs
