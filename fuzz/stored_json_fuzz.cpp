// Any text as a stored JSON document: the income factors and the skills as the
// store keeps them. Reading must never crash; what is read must write back as a
// document that reads again to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/income/Increasement.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "skills/model/Skills.h"

namespace {

template <typename Record>
void RoundTrip(std::string_view text) {
    const auto record = vs::json::ReadRecord<Record>(text, "fuzz");
    if (!record) return;
    const std::string written = vs::json::WriteRecord(*record);
    const auto again = vs::json::ReadRecord<Record>(written, "fuzz");
    if (!again || vs::json::WriteRecord(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        vs::log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<vs::Increasements>(text);
    RoundTrip<vs::Skills>(text);
    return 0;
}
