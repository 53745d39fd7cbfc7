#pragma once
// The disk cache of rasterised sprites. Drawing an SVG costs milliseconds, so
// each sprite is drawn once per scale and kept under the cache folder as its
// pixels (a few bytes of header, then ARGB rows: a warm start only reads them,
// where a PNG would have to be inflated); the next start reads that file instead. A cached file is named after its key
// (sprite path, its modification time and size, and the scale), so editing a
// sprite or changing the window's scale never serves a stale picture.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <unordered_map>

#include "platform/window/SvgRaster.h"

namespace vs {

/// The cache folder: <dataDirOption>/cache when a data folder was given on the
/// command line, else $XDG_CACHE_HOME/voltstack, else ~/.cache/voltstack.
[[nodiscard]] std::filesystem::path ResolveCacheDir(const std::filesystem::path& dataDirOption);

/// Scales are rounded up to a step of 1/16 so that resizing the window by a few
/// pixels reuses the pictures made for the nearby scale (never blurrier).
[[nodiscard]] double QuantizeScale(double scale);

class RasterCache {
public:
    struct Stats {
        int diskHits = 0;
        int rasterised = 0;
        int failures = 0;
        double rasteriseMs = 0.0;  ///< time spent in librsvg
        double diskReadMs = 0.0;   ///< time spent reading cached pictures
    };

    /// Keeps its pictures in `folder`/sprites (created on first write). An empty
    /// folder turns the disk cache off.
    explicit RasterCache(std::filesystem::path folder);

    /// The sprite drawn at `scale`, from the disk cache when a matching file is
    /// there, else rasterised (and written to the cache). Empty when the SVG is
    /// missing or malformed. A cache file that cannot be read is redrawn.
    [[nodiscard]] SurfacePtr Load(const std::filesystem::path& svg, double scale);

    /// Makes sure the disk cache holds `svg` at `scale` without keeping the picture in
    /// memory: when its file is there nothing is read and the result is empty; else the
    /// SVG is rasterised and stored, and the picture is returned (it was paid for).
    /// Without a disk cache it rasterises as Load does.
    [[nodiscard]] SurfacePtr Warm(const std::filesystem::path& svg, double scale);

    /// Where ReadCachedInto puts a cached picture's rows: `pixels` of rows `pitch` bytes
    /// apart (ARGB8888, at least width * 4 each); no pixels when no memory could be had.
    struct Rows {
        void* pixels = nullptr;
        int pitch = 0;
    };
    /// Reads the cached picture of `svg` at `scale` straight into the rows `target`
    /// gives for its width and height, without a picture in between: the cheapest way
    /// into memory that is already the texture's. False when the cache does not hold
    /// it or its file cannot be read whole (what `target` gave may then hold part of it;
    /// Load redraws such a file).
    [[nodiscard]] bool ReadCachedInto(const std::filesystem::path& svg, double scale,
                                      const std::function<Rows(int width, int height)>& target);

    /// The cache file that holds `svg` at `scale`; empty when the SVG does not exist.
    [[nodiscard]] std::filesystem::path CacheFileFor(const std::filesystem::path& svg, double scale) const;

    [[nodiscard]] const Stats& stats() const { return m_Stats; }

private:
    /// The resolved folder of `file` (symbolic links and dot folders taken out), or an
    /// empty path with `ec` set.
    const std::filesystem::path& CanonicalFolderOf(const std::filesystem::path& file, std::error_code& ec) const;

    std::filesystem::path m_Folder;
    Stats m_Stats;
    mutable std::unordered_map<std::string, std::filesystem::path> m_CanonicalFolders;
};

}  // namespace vs
