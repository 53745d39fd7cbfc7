#pragma once
// The limits of one control line, checked before the line is parsed: a line
// longer than kMaxLineBytes, or with arrays and objects nested deeper than
// kMaxNesting, is answered with an error and never reaches the JSON parser (a
// deep enough nesting would exhaust the stack of whatever walks the value).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vs::control {

/// The longest request line, in bytes, without its newline.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1024} * 1024;
/// The deepest nesting of arrays and objects in a request.
inline constexpr int kMaxNesting = 64;

/// The error text for a line past either limit, or empty when it is within both.
/// Brackets inside JSON strings do not count.
[[nodiscard]] std::optional<std::string> LineBoundsError(std::string_view line);

/// The error text for a line that was cut off at kMaxLineBytes by the reader.
[[nodiscard]] std::string LineTooLongError();

}  // namespace vs::control
