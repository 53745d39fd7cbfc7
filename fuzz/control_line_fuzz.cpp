// Any bytes as one control line: the line checks and the command table must never
// crash, never overflow the stack, and answer every line with one JSON object that
// says whether it was ok.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/control/ControlProtocol.h"

namespace {

const vs::control::CommandTable& Table() {
    static const vs::control::CommandTable table = [] {
        vs::control::CommandTable t;
        // Commands that read their arguments the ways the real ones do.
        t.Register("advance", "", [](const vs::control::Args& args) {
            std::string error;
            const auto seconds = args.Number("seconds", error);
            if (!seconds) return vs::control::Reply::Error(error);
            const auto fps = args.OptionalNumber("fps", 60.0, error);
            if (!fps) return vs::control::Reply::Error(error);
            return vs::control::Reply::Ok({{"seconds", *seconds}});
        });
        t.Register("tap", "", [](const vs::control::Args& args) {
            std::string error;
            const auto shaft = args.Integer("shaft", error);
            const auto what = args.String("what", error);
            if (!shaft || !what) return vs::control::Reply::Error(error);
            return vs::control::Reply::Ok({{"what", *what}});
        });
        return t;
    }();
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string answer = Table().HandleLine(line);
    const auto parsed = vs::control::Json::parse(answer, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object() || !parsed.contains("ok") || !parsed["ok"].is_boolean()) std::abort();
    if (!parsed["ok"].get<bool>() && !parsed.contains("error")) std::abort();
    return 0;
}
