#include "platform/window/RsvgLibrary.h"

#include "platform/dynlib/LazyLibrary.h"

namespace vs {

const RsvgLibrary* RsvgLibrary::Get() {
    static const RsvgLibrary* const library = []() -> const RsvgLibrary* {
        static LazyLibrary shared({"librsvg-2.so.2", "librsvg-2.so"}, "Drawing sprites from their SVG files");
        static RsvgLibrary found;
        const bool complete = shared.Bind(found.newFromFile, "rsvg_handle_new_from_file") &&
                              shared.Bind(found.intrinsicSizeInPixels, "rsvg_handle_get_intrinsic_size_in_pixels") &&
                              shared.Bind(found.intrinsicDimensions, "rsvg_handle_get_intrinsic_dimensions") &&
                              shared.Bind(found.renderDocument, "rsvg_handle_render_document") &&
                              shared.Bind(found.objectUnref, "g_object_unref") &&
                              shared.Bind(found.errorFree, "g_error_free");
        return complete ? &found : nullptr;
    }();
    return library;
}

}  // namespace vs
