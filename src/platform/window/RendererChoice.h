#pragma once
// Which SDL renderer the window draws with. The accelerated (GL) renderer is
// the right one on a machine with a graphics device; without one, GL is itself
// a software rasterizer that costs several times the CPU of SDL's own software
// renderer (and loads a large driver), so the window draws in software there.

#include <filesystem>
#include <string_view>

namespace vs {

enum class RendererPlan {
    Accelerated,  ///< try GL, then look at what it runs on
    Software,     ///< SDL's software renderer, presented through shared memory
    AsRequested,  ///< SDL_RENDER_DRIVER names one: SDL picks it, nothing is second-guessed
};

/// What to try first, given whether SDL_RENDER_DRIVER is set and whether the
/// machine has a graphics render device.
[[nodiscard]] RendererPlan ChooseRendererPlan(bool driverRequested, bool renderDeviceFound);

/// True when `folder` (the kernel's DRM device folder) holds a device that can
/// render: a renderD node, or a card node on systems that expose only those.
[[nodiscard]] bool RenderDeviceFound(const std::filesystem::path& folder = "/dev/dri");

/// True when GL_RENDERER names a rasterizer that runs on the CPU (Mesa's
/// llvmpipe and softpipe, the old swrast, SwiftShader).
[[nodiscard]] bool IsSoftwareRasterizer(std::string_view glRenderer);

}  // namespace vs
