/*
 * Fills a table with SDL_image's PNG writer, found by its name in a shared library at run time.
 */
#include "platform/window/ImageLibrary.h"

#include "platform/dynlib/LazyLibrary.h"

namespace vs {

const ImageLibrary* ImageLibrary::Get() {
    return EntryPointsOnce<ImageLibrary>(
        {"libSDL2_image-2.0.so.0", "libSDL2_image.so"}, "Saving screenshots",
        [](LazyLibrary& library, ImageLibrary& table) { return library.Bind(table.savePng, "IMG_SavePNG"); });
}

}  // namespace vs
