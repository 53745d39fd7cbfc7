#pragma once
// Where production finds the current land theme's picture for a costume key
// (the shaft battery's frames). The theme manager fills the slot; an empty slot,
// or a key the theme lacks, answers none.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vs {

struct ThemeCostume {
    /// The resource path of `key` in the current theme, or none.
    using LookupFn = std::function<std::optional<std::string>(std::string_view key)>;
    static inline LookupFn lookup;

    [[nodiscard]] static std::optional<std::string> PathFor(std::string_view key) {
        return lookup ? lookup(key) : std::nullopt;
    }
};

}  // namespace vs
