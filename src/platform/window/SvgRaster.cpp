/*
 * Turns an SVG file into pixels SDL can blend. The handle is opened through the loaded librsvg
 * table and measured, then drawn onto a cairo canvas whose pixels are converted one by one into a
 * new SDL surface. A guard drops the handle on every way out, while the canvas is destroyed by
 * hand on each path after it is created. Failures end in an empty SurfacePtr or false, so callers
 * test the result.
 */
#include "platform/window/SvgRaster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <SDL.h>
#include <cairo.h>

#include "platform/log/Log.h"
#include "platform/window/RsvgLibrary.h"

namespace vs {

// Moving onto itself must do nothing: without the check the surface would be freed and then
// forgotten.
SurfacePtr& SurfacePtr::operator=(SurfacePtr&& o) noexcept {
    if (this != &o) {
        if (m_Surface) SDL_FreeSurface(m_Surface);
        m_Surface = o.m_Surface;
        o.m_Surface = nullptr;
    }
    return *this;
}

SurfacePtr::~SurfacePtr() {
    if (m_Surface) SDL_FreeSurface(m_Surface);
}

// Clearing the member keeps the destructor from freeing what the caller now owns.
SDL_Surface* SurfacePtr::release() {
    SDL_Surface* s = m_Surface;
    m_Surface = nullptr;
    return s;
}

namespace {

// Holds the library table by reference, so the table must outlive the guard. A null handle is
// allowed and skipped.
struct HandleGuard {
    const RsvgLibrary& svg;
    RsvgHandle* handle = nullptr;
    ~HandleGuard() {
        if (handle) svg.objectUnref(handle);
    }
};

// Returns null after logging when the file cannot be read. The GError belongs to this function, so
// it is freed here once its message is logged.
RsvgHandle* OpenSvg(const RsvgLibrary& svg, const std::filesystem::path& file) {
    GError* error = nullptr;
    RsvgHandle* handle = svg.newFromFile(file.c_str(), &error);
    if (!handle) {
        log::Error("ART", "Cannot read the sprite {}: {}", file.string(), error ? error->message : "unknown error");
        if (error) svg.errorFree(error);
    }
    return handle;
}

// A document with no pixel size but a view box of 64 by 32 measures 64 x 32. A pixel size of zero
// is refused at once, without trying the view box. The outputs may have been written even when the
// result is false.
bool SizeOf(const RsvgLibrary& svg, RsvgHandle* handle, double& width, double& height) {
    if (svg.intrinsicSizeInPixels(handle, &width, &height)) return width > 0 && height > 0;
    // No width/height in pixels: fall back to the view box.
    gboolean hasW = FALSE, hasH = FALSE, hasViewBox = FALSE;
    RsvgLength w, h;
    RsvgRectangle viewBox;
    svg.intrinsicDimensions(handle, &hasW, &w, &hasH, &h, &hasViewBox, &viewBox);
    if (!hasViewBox) return false;
    width = viewBox.width;
    height = viewBox.height;
    return width > 0 && height > 0;
}

}  // namespace

bool SvgIntrinsicSize(const std::filesystem::path& file, double& width, double& height) {
    const RsvgLibrary* svg = RsvgLibrary::Get();
    if (!svg) return false;
    HandleGuard guard{*svg, OpenSvg(*svg, file)};
    return guard.handle && SizeOf(*svg, guard.handle, width, height);
}

SurfacePtr RasterizeSvg(const std::filesystem::path& file, double scale) {
    const RsvgLibrary* svg = RsvgLibrary::Get();
    if (!svg) return {};  // told once by the loader; the sprite is left out as a missing one is
    HandleGuard guard{*svg, OpenSvg(*svg, file)};
    if (!guard.handle) return {};
    double width = 0, height = 0;
    if (!SizeOf(*svg, guard.handle, width, height)) {
        log::Error("ART", "The sprite {} has no size", file.string());
        return {};
    }
    // Refused before any memory is taken: a picture stated as 20000 x 20000 would
    // take gigabytes for one sprite.
    if (!(width * scale <= kMaxSvgRasterSide) || !(height * scale <= kMaxSvgRasterSide)) {
        // The tests are negated so that a NaN product, which fails every comparison, also ends
        // here and never reaches the casts to int.
        log::Error("ART", "The sprite {} would be {:.0f} x {:.0f} pixels, over the {} a side allowed; not drawn",
                   file.string(), width * scale, height * scale, kMaxSvgRasterSide);
        return {};
    }
    // The small subtraction absorbs floating point noise: 100 * 1.1 comes out just above 110 and
    // would otherwise round up to 111, while 10.5 still becomes 11.
    const int pw = std::max(1, static_cast<int>(std::ceil(width * scale - 1e-6)));
    const int ph = std::max(1, static_cast<int>(std::ceil(height * scale - 1e-6)));

    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    // Cairo reports failure through the status and still returns a surface object, so it is
    // destroyed here too.
    if (cairo_surface_status(canvas) != CAIRO_STATUS_SUCCESS) {
        log::Error("ART", "No memory for a {} x {} sprite ({})", pw, ph, file.string());
        cairo_surface_destroy(canvas);
        return {};
    }
    cairo_t* cr = cairo_create(canvas);
    // The unrounded size keeps the picture's proportions: one 10.5 pixels wide fills only half of
    // the eleventh column.
    const RsvgRectangle viewport{0, 0, width * scale, height * scale};
    GError* error = nullptr;
    const bool drawn = svg->renderDocument(guard.handle, cr, &viewport, &error);
    cairo_destroy(cr);
    if (!drawn) {
        log::Error("ART", "Cannot draw the sprite {}: {}", file.string(), error ? error->message : "unknown error");
        if (error) svg->errorFree(error);
        cairo_surface_destroy(canvas);
        return {};
    }
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(canvas);

    // Cairo keeps premultiplied native-endian ARGB; SDL blends straight alpha.
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) {
        log::Error("ART", "Cannot make a surface for {}: {}", file.string(), SDL_GetError());
        cairo_surface_destroy(canvas);
        return {};
    }
    const unsigned char* src = cairo_image_surface_get_data(canvas);
    const int srcStride = cairo_image_surface_get_stride(canvas);
    auto* dst = static_cast<unsigned char*>(out.get()->pixels);
    const int dstStride = out.get()->pitch;
    for (int y = 0; y < ph; ++y) {
        // Rows are stepped in bytes by each surface's own stride, since the two may pad their rows
        // differently.
        const auto* s = reinterpret_cast<const std::uint32_t*>(src + static_cast<std::ptrdiff_t>(y) * srcStride);
        auto* d = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * dstStride);
        for (int x = 0; x < pw; ++x) {
            const std::uint32_t p = s[x];
            const std::uint32_t a = p >> 24;
            // Handled apart because the division below needs a nonzero alpha.
            if (a == 0) {
                d[x] = 0;
            } else if (a == 255) {
                d[x] = p;
            } else {
                // Divides the alpha out, with a / 2 added to round to nearest: a channel of 64 at
                // alpha 128 gives (16320 + 64) / 128 = 128. The cap stops a channel larger than
                // its alpha from spilling into the next one.
                const auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
                d[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
            }
        }
    }
    cairo_surface_destroy(canvas);
    return out;
}

}  // namespace vs
