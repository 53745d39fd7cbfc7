/*
 * Fills one table of function pointers from librsvg, with the versioned library name listed ahead
 * of the plain one.
 */
#include "platform/window/RsvgLibrary.h"

#include "platform/dynlib/LazyLibrary.h"

namespace vs {

const RsvgLibrary* RsvgLibrary::Get() {
    return EntryPointsOnce<RsvgLibrary>(
        {"librsvg-2.so.2", "librsvg-2.so"}, "Drawing sprites from their SVG files",
        [](LazyLibrary& library, RsvgLibrary& table) {
            // The chain stops at the first name that does not bind, so true means all six pointers
            // are set.
            return library.Bind(table.newFromFile, "rsvg_handle_new_from_file") &&
                   library.Bind(table.intrinsicSizeInPixels, "rsvg_handle_get_intrinsic_size_in_pixels") &&
                   library.Bind(table.intrinsicDimensions, "rsvg_handle_get_intrinsic_dimensions") &&
                   library.Bind(table.renderDocument, "rsvg_handle_render_document") &&
                   library.Bind(table.objectUnref, "g_object_unref") && library.Bind(table.errorFree, "g_error_free");
        });
}

}  // namespace vs
