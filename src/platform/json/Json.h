#pragma once
// The game's JSON documents: nlohmann's ordered_json, so that members keep the
// order in which they were written, and a parse that never throws.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vs::json {

/// A JSON value whose objects keep their members in insertion order.
using Json = nlohmann::ordered_json;

/// Parses `text`. A malformed text gives an empty optional and a warning naming
/// `what` (for example the preference key or the asset path) and the parse error.
/// Never throws.
[[nodiscard]] std::optional<Json> Parse(std::string_view text, std::string_view what = "document");

/// Compact text of `value` (no blanks, members in order); non-finite numbers,
/// which JSON cannot hold, are written as null. Never throws (invalid UTF-8 in a
/// string is replaced).
[[nodiscard]] std::string Dump(const Json& value);

/// The double whose shortest text is the shortest text of `value` as a float, so
/// that a float field is written as 0.1 (not 0.10000000149011612) and still reads
/// back as the identical float.
[[nodiscard]] double FloatAsJsonNumber(float value);

}  // namespace vs::json
