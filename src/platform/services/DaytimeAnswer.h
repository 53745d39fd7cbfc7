#pragma once
// The answer of a daytime time server (TCP port 13) in the form of the public
// time service whose answers the game trusts:
//
//     "\nJJJJJ YY-MM-DD HH:MM:SS TT L H msADV UTC(NIST) *\n"
//
// a line break, the five-digit modified Julian day, the date and the UTC time,
// then daylight-saving, leap-second, health and delay fields and the marker at
// index 38. The answer comes from the network: any length and any bytes must be
// refused calmly, never read out of bounds.

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/time/DateTime.h"

namespace vs {

/// Shortest answer accepted: up to and including the blank after the marker.
inline constexpr std::size_t kDaytimeMinimumLength = 48;
/// Where the marker stands and what it reads.
inline constexpr std::size_t kDaytimeMarkerIndex = 38;
inline constexpr std::string_view kDaytimeMarker = "UTC(NIST)";

/// The UTC date and time an answer states (as civil fields in a DateTime), or
/// nothing when the answer is shorter than kDaytimeMinimumLength, lacks the marker
/// at kDaytimeMarkerIndex, or has a field that is not decimal digits or not a real
/// date and time. The modified Julian day decides the century: 51544 (01/01/2000)
/// or more means 20YY, less 19YY. A leap second (:60) reads as :59.
[[nodiscard]] std::optional<DateTime> ParseDaytimeAnswer(std::string_view answer);

}  // namespace vs
