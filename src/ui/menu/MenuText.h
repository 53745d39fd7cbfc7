#pragma once
// Texts of the menus: the localized text of a key, and filling a text's
// placeholders ("{0}", "{1}", "{}") with values.

#include <string>
#include <string_view>

namespace vs::menu {

/// The localized text of `key` in the current language (the texts seam); the key
/// itself when no text table is loaded (tests, a missing language file).
[[nodiscard]] std::string Localize(std::string_view key);

/// `text` with every `placeholder` replaced by `value`.
[[nodiscard]] std::string Fill(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace vs::menu
