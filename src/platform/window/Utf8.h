#pragma once
// UTF-8 to code points for the text renderer.

#include <string>
#include <string_view>

namespace vs {

/// The code points of `utf8`; malformed bytes become U+FFFD so that bad text
/// still draws (with a visible replacement) instead of failing.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace vs
