#pragma once
// Reading and writing the production models' JSON records. Records are written
// field by field in declaration order; reading takes each known field when it is
// present with a fitting type and keeps the default otherwise, and ignores
// members it does not know.

#include <limits>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vs::model_json {

using Json = nlohmann::ordered_json;

/// Reads an integer field that fits in 32 bits; anything else leaves `out` as it is.
inline void Read(const Json& record, std::string_view name, int& out) {
    const auto it = record.find(name);
    if (it == record.end() || !it->is_number_integer()) {
        return;
    }
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            out = static_cast<int>(value);
        }
        return;
    }
    const auto value = it->get<std::int64_t>();
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(value);
    }
}

/// Reads any JSON number as a double.
inline void Read(const Json& record, std::string_view name, double& out) {
    const auto it = record.find(name);
    if (it != record.end() && it->is_number()) {
        out = it->get<double>();
    }
}

/// Reads any JSON number as a float (the text was written from a float, so it reads back exactly).
inline void Read(const Json& record, std::string_view name, float& out) {
    const auto it = record.find(name);
    if (it != record.end() && it->is_number()) {
        out = static_cast<float>(it->get<double>());
    }
}

/// The object in `text`, or none (with a warning naming `what`) when the text is
/// not valid JSON or not an object.
std::optional<Json> ParseObject(std::string_view text, std::string_view what);

}  // namespace vs::model_json
