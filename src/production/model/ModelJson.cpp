/*
 * Parses record text without exceptions, so broken text and valid JSON that is no object, such as
 * [1], both end as a logged nullopt.
 */
#include "production/model/ModelJson.h"

#include "platform/log/Log.h"

namespace vs::model_json {

std::optional<Json> ParseObject(std::string_view text, std::string_view what) {
    Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        log::Warning("PRODUCTION", "unreadable record for {}; it is treated as missing", what);
        return std::nullopt;
    }
    return document;
}

}  // namespace vs::model_json
