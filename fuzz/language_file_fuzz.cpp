// Any text as a language file: reading it must never crash, and every item read
// keeps its key and text exactly.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "ui/localization/LocalizationData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        vs::log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto file = vs::json::ReadRecord<vs::LocalizationData>(text, "fuzz");
    if (!file) return 0;
    const auto again = vs::json::ReadRecord<vs::LocalizationData>(vs::json::WriteRecord(*file), "fuzz");
    if (!again || again->items.size() != file->items.size()) std::abort();
    for (std::size_t i = 0; i < file->items.size(); ++i) {
        if (again->items[i].key != file->items[i].key || again->items[i].value != file->items[i].value) std::abort();
    }
    return 0;
}
