#include "platform/window/RasterCache.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/log/Log.h"

namespace vs {

namespace fs = std::filesystem;

fs::path ResolveCacheDir(const fs::path& dataDirOption) {
    if (!dataDirOption.empty()) return dataDirOption / "cache";
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return fs::path(xdg) / "voltstack";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "voltstack";
    return fs::temp_directory_path() / "voltstack-cache";
}

double QuantizeScale(double scale) {
    if (!(scale > 0.0)) return 1.0 / 16.0;
    return std::max(1.0, std::ceil(scale * 16.0 - 1e-9)) / 16.0;
}

namespace {

std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

RasterCache::RasterCache(fs::path folder) : m_Folder(std::move(folder)) {}

fs::path RasterCache::CacheFileFor(const fs::path& svg, double scale) const {
    std::error_code ec;
    const auto size = fs::file_size(svg, ec);
    if (ec) return {};
    const auto mtime = fs::last_write_time(svg, ec);
    if (ec) return {};
    const fs::path absolute = fs::weakly_canonical(svg, ec);
    const std::string key = fmt::format("{}|{}|{}|{:.4f}", (ec ? svg : absolute).string(),
                                        mtime.time_since_epoch().count(), size, scale);
    return m_Folder / "sprites" / fmt::format("{}-{:016x}.png", svg.stem().string(), Fnv1a(key));
}

SurfacePtr RasterCache::Load(const fs::path& svg, double scale) {
    const fs::path cached = m_Folder.empty() ? fs::path{} : CacheFileFor(svg, scale);
    std::error_code ec;
    if (!cached.empty() && fs::exists(cached, ec)) {
        const auto start = std::chrono::steady_clock::now();
        SDL_Surface* loaded = IMG_Load(cached.c_str());
        if (loaded) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
            if (converted) {
                m_Stats.diskReadMs += MsSince(start);
                ++m_Stats.diskHits;
                return SurfacePtr(converted);
            }
        }
        log::Warning("ART", "The cached picture {} cannot be read ({}); drawing the sprite again", cached.string(),
                     SDL_GetError());
    }

    const auto start = std::chrono::steady_clock::now();
    SurfacePtr surface = RasterizeSvg(svg, scale);
    m_Stats.rasteriseMs += MsSince(start);
    if (!surface) {
        ++m_Stats.failures;
        return {};
    }
    ++m_Stats.rasterised;

    if (!cached.empty()) {
        // Write beside, then rename: a crash mid-write never leaves a half PNG under the real name.
        fs::create_directories(cached.parent_path(), ec);
        const fs::path partial = fs::path(cached).concat(".part");
        if (IMG_SavePNG(surface.get(), partial.c_str()) == 0) {
            fs::rename(partial, cached, ec);
            if (ec) log::Warning("ART", "Cannot store {}: {}", cached.string(), ec.message());
        } else {
            log::Warning("ART", "Cannot write the cached picture {}: {}", partial.string(), SDL_GetError());
            fs::remove(partial, ec);
        }
    }
    return surface;
}

}  // namespace vs
