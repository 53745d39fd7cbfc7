#include "platform/window/ImageLibrary.h"

#include "platform/dynlib/LazyLibrary.h"

namespace vs {

const ImageLibrary* ImageLibrary::Get() {
    static const ImageLibrary* const library = []() -> const ImageLibrary* {
        static LazyLibrary shared({"libSDL2_image-2.0.so.0", "libSDL2_image.so"}, "Saving screenshots");
        static ImageLibrary found;
        return shared.Bind(found.savePng, "IMG_SavePNG") ? &found : nullptr;
    }();
    return library;
}

}  // namespace vs
