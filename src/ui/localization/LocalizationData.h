#pragma once
// The shape of a language file: {"items": [{"key": "...", "value": "..."}, ...]}.

#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace vs {

/// One text of a language file.
struct LocalizationItem {
    std::string key;
    std::string value;
    VS_JSON_FIELDS(LocalizationItem, key, value)
};

/// A whole language file, items in file order.
struct LocalizationData {
    std::vector<LocalizationItem> items;
    VS_JSON_FIELDS(LocalizationData, items)
};

}  // namespace vs
