/*
 * Parses and dumps JSON without throwing on bad text, and widens floats through their decimal
 * text.
 */
#include "platform/json/Json.h"

#include <charconv>

#include "platform/log/Log.h"

namespace vs::json {

std::optional<Json> Parse(std::string_view text, std::string_view what) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        log::Warning("JSON", "{} is not valid JSON ({}); treating it as no document", what,
                     error.what());
        return std::nullopt;
    }
}

std::string Dump(const Json& value) {
    // The default strict handler would throw on invalid UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

double FloatAsJsonNumber(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Kept if from_chars fails, which leaves its target unmodified.
    double widened = static_cast<double>(value);
    // to_chars adds no terminator; written.ptr ends the text.
    std::from_chars(buffer, written.ptr, widened);
    return widened;
}

}  // namespace vs::json
