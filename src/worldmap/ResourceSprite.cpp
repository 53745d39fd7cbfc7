/*
 * Cuts and lowers a resource path into a catalogue name, then asks the sprite library for it.
 */
#include "worldmap/ResourceSprite.h"

#include <cctype>

#include "platform/render/SpriteLibrary.h"

namespace vs {

std::string ResourceSpriteName(std::string_view res) {
    constexpr std::string_view kRoot = "Sprites/";
    // Only a leading root is cut; a path without it is just lowered, so "Icons/A" gives "icons/a".
    if (res.starts_with(kRoot)) {
        res.remove_prefix(kRoot.size());
    }
    std::string name(res);
    for (char& ch : name) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return name;
}

SpritePtr LoadResourceSprite(std::string_view res) {
    return SpriteLibrary::Load(ResourceSpriteName(res));
}

}  // namespace vs
