#pragma once
// SDL_image's PNG writer, looked up when the first screenshot is saved. Only
// screenshots need it; linked in, SDL_image and the image codecs behind it would
// be mapped and relocated on every start.

#include <SDL_image.h>

namespace vs {

/// The functions, each of the type its header declares, all found or the library is absent.
struct ImageLibrary {
    decltype(&IMG_SavePNG) savePng = nullptr;

    /// The library, opened on the first call from any thread; nullptr (logged
    /// once) when SDL_image is missing or lacks the entry point.
    [[nodiscard]] static const ImageLibrary* Get();
};

}  // namespace vs
