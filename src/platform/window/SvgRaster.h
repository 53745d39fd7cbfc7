#pragma once
// Rasterises one of the game's SVG sprites with librsvg into an SDL surface at
// a given scale (1 = the reference pixels of the 1080 x 1920 canvas). Works
// without a window: surfaces are plain memory.

#include <filesystem>

struct SDL_Surface;

namespace vs {

/// Owns an SDL surface and frees it when destroyed.
class SurfacePtr {
public:
    SurfacePtr() = default;
    explicit SurfacePtr(SDL_Surface* surface) : m_Surface(surface) {}
    SurfacePtr(SurfacePtr&& o) noexcept : m_Surface(o.m_Surface) { o.m_Surface = nullptr; }
    SurfacePtr& operator=(SurfacePtr&& o) noexcept;
    SurfacePtr(const SurfacePtr&) = delete;
    SurfacePtr& operator=(const SurfacePtr&) = delete;
    ~SurfacePtr();

    [[nodiscard]] SDL_Surface* get() const { return m_Surface; }
    [[nodiscard]] explicit operator bool() const { return m_Surface != nullptr; }
    /// Hands the surface over; the caller frees it.
    [[nodiscard]] SDL_Surface* release();

private:
    SDL_Surface* m_Surface = nullptr;
};

/// The SVG's intrinsic size in reference pixels; false when the file cannot be read.
bool SvgIntrinsicSize(const std::filesystem::path& file, double& width, double& height);

/// The largest side, in pixels, of a rasterized SVG.
inline constexpr double kMaxSvgRasterSide = 4096.0;

/// The SVG drawn at `scale` (its pixel size is the intrinsic size times `scale`,
/// rounded up, at least 1 x 1) as a 32-bit RGBA surface with straight alpha.
/// An empty pointer, with a log line, when the file is missing or malformed, or
/// when either side would exceed kMaxSvgRasterSide.
[[nodiscard]] SurfacePtr RasterizeSvg(const std::filesystem::path& file, double scale);

}  // namespace vs
