/*
 * Passes an address to SDL_OpenURL and logs the outcome, adding SDL's error text when the call
 * returns nonzero.
 */
#include "platform/window/SystemUrlOpener.h"

#include <SDL.h>

#include "platform/log/Log.h"

namespace vs {

bool SystemUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) {
        log::Info("URL", "opened {}", url);
        return true;
    }
    log::Warning("URL", "SDL could not open {}: {}", url, SDL_GetError());
    return false;
}

}  // namespace vs
