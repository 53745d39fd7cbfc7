#pragma once
// The text table of the current language. The run's localization manager
// implements it (ui/localization/LocalizationManager); the default answers as
// a game without a table: every key stands for its own text.

#include <string>
#include <string_view>

namespace vs {

struct ITexts {
    virtual ~ITexts() = default;
    /// The text the player sees for `key`.
    [[nodiscard]] virtual std::string Localize(std::string_view key) const { return std::string(key); }
};

}  // namespace vs
