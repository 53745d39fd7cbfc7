#pragma once
// The few entry points of librsvg (and of the GLib objects it hands out) that
// the sprite rasteriser calls, looked up when the first sprite must be drawn
// from its SVG. A start whose pictures all come from the raster cache never
// maps librsvg or the libraries behind it.

#include <librsvg/rsvg.h>

namespace vs {

/// The functions, each of the type its header declares, all found or the library is absent.
struct RsvgLibrary {
    decltype(&rsvg_handle_new_from_file) newFromFile = nullptr;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) intrinsicSizeInPixels = nullptr;
    decltype(&rsvg_handle_get_intrinsic_dimensions) intrinsicDimensions = nullptr;
    decltype(&rsvg_handle_render_document) renderDocument = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;
    decltype(&g_error_free) errorFree = nullptr;

    /// The library, opened on the first call from any thread; nullptr (logged
    /// once) when librsvg is missing or lacks one of the entry points.
    [[nodiscard]] static const RsvgLibrary* Get();
};

}  // namespace vs
