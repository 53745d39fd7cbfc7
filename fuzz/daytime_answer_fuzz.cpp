// Any bytes a time server may send: the parser must never read out of bounds,
// never crash, and accept only what has the marker and a real date and time.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/services/DaytimeAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    const auto parsed = vs::ParseDaytimeAnswer(answer);
    if (!parsed) return 0;
    // What is accepted has the stated form's length and marker and a real date.
    const bool formed = answer.size() >= vs::kDaytimeMinimumLength &&
                        answer.substr(vs::kDaytimeMarkerIndex, vs::kDaytimeMarker.size()) == vs::kDaytimeMarker;
    const bool real = parsed->Year() >= 1900 && parsed->Year() <= 2099 && parsed->Month() >= 1 &&
                      parsed->Month() <= 12 && parsed->Day() >= 1 && parsed->Day() <= 31 && parsed->Hour() <= 23 &&
                      parsed->Minute() <= 59 && parsed->Second() <= 59;
    // The fields read back as written: the date was not silently moved to another day.
    const bool exact = parsed->Day() == (answer[13] - '0') * 10 + (answer[14] - '0') &&
                       parsed->Month() == (answer[10] - '0') * 10 + (answer[11] - '0');
    if (!formed || !real || !exact) std::abort();
    return 0;
}
