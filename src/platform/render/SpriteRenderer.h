#pragma once
// A sprite drawn at its object: the picture with its pivot on the object's
// position, turned and scaled with the object, tinted by `color`, mirrored
// with flipX / flipY, in the drawing order of its sorting layer and order (see
// SortingLayers.h). Tiled mode repeats the picture over `size` (scene units;
// the elevator rope). Data only: the window front end draws it, headless runs
// and tests read it.

#include <string>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace vs {

enum class SpriteDrawMode { Simple, Tiled };

class SpriteRenderer : public Behaviour {
public:
    /// Reads its transform only to draw.
    static constexpr bool kOnlyFeedsDrawing = true;

    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// The tiled area in scene units (tiled mode only).
    Vector2 size{1.0f, 1.0f};
    /// This renderer's own material.
    Material material;

    /// Sets the sprite by name through the sprite library (nullptr when unknown).
    void SetSprite(std::string_view path);
    /// The sorting layer's rank (SortingLayers::IndexOf).
    [[nodiscard]] int sortingLayerIndex() const;
    /// The drawn size in scene units before the object's scale (the sprite's,
    /// or `size` when tiled; zero without a sprite).
    [[nodiscard]] Vector2 drawnSize() const;
};

}  // namespace vs
