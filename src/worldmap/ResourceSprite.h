#pragma once
// Pictures named by resource path ("Sprites/Probs/Statues/Stone",
// "Sprites/Icons/Country/1") are sprites of the game's catalogue: the path
// without its "Sprites/" root, in lower case ("probs/statues/stone" is
// assets/sprites/probs/statues/stone.svg).

#include <string>
#include <string_view>

#include "platform/render/Sprite.h"

namespace vs {

/// The catalogue name of the picture at resource path `res`.
[[nodiscard]] std::string ResourceSpriteName(std::string_view res);
/// The sprite at resource path `res`, or nullptr (logged by the catalogue) when there is none.
[[nodiscard]] SpritePtr LoadResourceSprite(std::string_view res);

}  // namespace vs
