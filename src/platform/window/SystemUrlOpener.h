#pragma once
// The desktop's address opener: SDL hands the address to the system's default
// browser or mail program (no shell is involved).

#include "platform/services/UrlOpener.h"

namespace vs {

class SystemUrlOpener final : public IUrlOpener {
public:
    /// Opens `url` with SDL_OpenURL; false (with SDL's reason logged) when it fails.
    bool Open(const std::string& url) override;
};

}  // namespace vs
