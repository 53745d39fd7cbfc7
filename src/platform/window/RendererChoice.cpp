#include "platform/window/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <system_error>

namespace vs {

RendererPlan ChooseRendererPlan(bool driverRequested, bool renderDeviceFound) {
    if (driverRequested) return RendererPlan::AsRequested;
    return renderDeviceFound ? RendererPlan::Accelerated : RendererPlan::Software;
}

bool RenderDeviceFound(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
}

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 5> kSoftware = {"llvmpipe", "softpipe", "software rasterizer",
                                                                   "swrast", "swiftshader"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

}  // namespace vs
