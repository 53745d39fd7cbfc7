#pragma once
// Sprites by name, loaded once and kept: "characters/miner_run_0" is
// assets/sprites/characters/miner_run_0.svg. A bare name ("coin") is looked up
// in every folder (the first match in name order). The pixel size comes from
// the SVG's root element; the pivot from assets/sprites/pivots.json (a picture's
// own entry, else its folder's, else the default, else the centre). A sprite
// that cannot be read is logged once and gives nullptr.

#include <string_view>

#include "platform/render/Sprite.h"

namespace vs {

class SpriteLibrary {
public:
    /// The sprite `path` (no extension), or nullptr when there is none.
    [[nodiscard]] static SpritePtr Load(std::string_view path);
    /// Whether the picture `path` (a path below the sprites folder, no extension) is
    /// there; quiet, for callers that report a missing picture in their own words.
    [[nodiscard]] static bool Exists(std::string_view path);
    /// The pivot the catalogue gives `path` (the centre when it says nothing).
    [[nodiscard]] static Vector2 PivotOf(std::string_view path);
    /// Forgets every sprite and the pivot catalogue (tests; a changed assets folder).
    static void Clear();
};

}  // namespace vs
