#include "platform/window/RasterCache.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include <SDL.h>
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

// A cached picture is the surface's pixels as they are, after a small header:
// reading it back is one read into a new surface, with nothing to inflate or convert.
constexpr char kMagic[4] = {'V', 'S', 'P', 'X'};
constexpr std::uint32_t kFormatVersion = 1;
constexpr int kLargestSide = 8192;

struct RawHeader {
    char magic[4];
    std::uint32_t version;
    std::uint32_t width;
    std::uint32_t height;
};

/// The cached pixels in `file` as an ARGB surface, or none (with the reason in `why`).
/// Reads a cached picture's header and then its rows into what `target` gives for its
/// size; `why` says what was wrong when it returns false.
bool ReadRawInto(const fs::path& file, const std::function<RasterCache::Rows(int, int)>& target, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    RawHeader header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) {
        why = "too short";
        return false;
    }
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kFormatVersion) {
        why = "not a cached picture of this version";
        return false;
    }
    if (header.width == 0 || header.height == 0 || header.width > kLargestSide || header.height > kLargestSide) {
        why = "a size of " + std::to_string(header.width) + " x " + std::to_string(header.height);
        return false;
    }
    const int w = static_cast<int>(header.width);
    const int h = static_cast<int>(header.height);
    const RasterCache::Rows rows = target(w, h);
    if (!rows.pixels) {
        why = "no memory for it";
        return false;
    }
    auto* pixels = static_cast<char*>(rows.pixels);
    const auto row = static_cast<std::streamsize>(w) * 4;
    if (rows.pitch == row) {
        // Rows that follow each other in memory as in the file: one read.
        if (!in.read(pixels, row * h)) {
            why = "cut short";
            return false;
        }
    } else {
        for (int y = 0; y < h; ++y) {
            if (!in.read(pixels + static_cast<std::ptrdiff_t>(y) * rows.pitch, row)) {
                why = "cut short";
                return false;
            }
        }
    }
    if (in.peek() != std::char_traits<char>::eof()) {
        why = "longer than its size says";
        return false;
    }
    return true;
}

SurfacePtr ReadRaw(const fs::path& file, std::string& why) {
    SurfacePtr surface;
    const auto intoSurface = [&](int w, int h) {
        surface = SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!surface) return RasterCache::Rows{};
        return RasterCache::Rows{surface.get()->pixels, surface.get()->pitch};
    };
    if (!ReadRawInto(file, intoSurface, why)) {
        if (!surface && why == "no memory for it") why = SDL_GetError();
        return {};
    }
    return surface;
}

/// Writes the surface's pixels (ARGB8888) to `file`; false when it cannot.
bool WriteRaw(SDL_Surface* surface, const fs::path& file) {
    // A picture in the stored format is written as it is: a copy of a full-screen one
    // costs megabytes of fresh memory, which rasterising threads pay dearly for.
    SurfacePtr converted;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface)) {
        converted = SurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return false;
    }
    SDL_Surface* s = converted ? converted.get() : surface;
    RawHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kFormatVersion;
    header.width = static_cast<std::uint32_t>(s->w);
    header.height = static_cast<std::uint32_t>(s->h);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(&header), sizeof header)) return false;
    const auto row = static_cast<std::streamsize>(s->w) * 4;
    if (s->pitch == row) {
        if (!out.write(static_cast<const char*>(s->pixels), row * s->h)) return false;
    } else {
        for (int y = 0; y < s->h; ++y) {
            if (!out.write(static_cast<const char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch, row)) {
                return false;
            }
        }
    }
    return static_cast<bool>(out.flush());
}

}  // namespace

RasterCache::RasterCache(fs::path folder) : m_Folder(std::move(folder)) {}

fs::path RasterCache::CacheFileFor(const fs::path& svg, double scale) const {
    std::error_code ec;
    const auto size = fs::file_size(svg, ec);
    if (ec) return {};
    const auto mtime = fs::last_write_time(svg, ec);
    if (ec) return {};
    const fs::path absolute = CanonicalFolderOf(svg, ec) / svg.filename();
    const std::string key = fmt::format("{}|{}|{}|{:.4f}", (ec ? svg : absolute).string(),
                                        mtime.time_since_epoch().count(), size, scale);
    return m_Folder / "sprites" / fmt::format("{}-{:016x}.px", svg.stem().string(), Fnv1a(key));
}

const fs::path& RasterCache::CanonicalFolderOf(const fs::path& file, std::error_code& ec) const {
    // Resolving a path asks the system about every folder on the way; the sprites
    // share a few folders, so each is resolved once.
    const fs::path folder = file.parent_path();
    auto it = m_CanonicalFolders.find(folder.native());
    if (it == m_CanonicalFolders.end()) {
        fs::path canonical = fs::weakly_canonical(folder, ec);
        if (ec) {
            static const fs::path kNone;
            return kNone;
        }
        it = m_CanonicalFolders.emplace(folder.native(), std::move(canonical)).first;
    }
    return it->second;
}

SurfacePtr RasterCache::Warm(const fs::path& svg, double scale) {
    if (!m_Folder.empty()) {
        std::error_code ec;
        const fs::path cached = CacheFileFor(svg, scale);
        if (!cached.empty() && fs::exists(cached, ec)) return {};
    }
    return Load(svg, scale);
}

bool RasterCache::ReadCachedInto(const fs::path& svg, double scale, const std::function<Rows(int, int)>& target) {
    if (m_Folder.empty()) return false;
    const fs::path cached = CacheFileFor(svg, scale);
    std::error_code ec;
    if (cached.empty() || !fs::exists(cached, ec)) return false;
    const auto start = std::chrono::steady_clock::now();
    std::string why;
    if (!ReadRawInto(cached, target, why)) return false;  // Load tells what was wrong, and redraws it
    m_Stats.diskReadMs += MsSince(start);
    ++m_Stats.diskHits;
    return true;
}

SurfacePtr RasterCache::Load(const fs::path& svg, double scale) {
    const fs::path cached = m_Folder.empty() ? fs::path{} : CacheFileFor(svg, scale);
    std::error_code ec;
    if (!cached.empty() && fs::exists(cached, ec)) {
        const auto start = std::chrono::steady_clock::now();
        std::string why;
        if (SurfacePtr loaded = ReadRaw(cached, why)) {
            m_Stats.diskReadMs += MsSince(start);
            ++m_Stats.diskHits;
            return loaded;
        }
        log::Warning("ART", "The cached picture {} cannot be read ({}); drawing the sprite again", cached.string(),
                     why);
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
        // Write beside, then rename: a crash mid-write never leaves half a picture under the real name.
        fs::create_directories(cached.parent_path(), ec);
        const fs::path partial = fs::path(cached).concat(".part");
        if (WriteRaw(surface.get(), partial)) {
            fs::rename(partial, cached, ec);
            if (ec) log::Warning("ART", "Cannot store {}: {}", cached.string(), ec.message());
        } else {
            log::Warning("ART", "Cannot write the cached picture {}", partial.string());
            fs::remove(partial, ec);
        }
    }
    return surface;
}

}  // namespace vs
