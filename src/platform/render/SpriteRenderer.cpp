/*
 * Answers a renderer's questions from its current public fields; only the sprite is stored, so
 * changes to layer name, mode or size show on the next call.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteLibrary.h"

namespace vs {

void SpriteRenderer::SetSprite(std::string_view path) { sprite = SpriteLibrary::Load(path); }

int SpriteRenderer::sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayerName); }

Vector2 SpriteRenderer::drawnSize() const {
    if (!sprite) return {};
    return drawMode == SpriteDrawMode::Tiled ? size : sprite->size();
}

}  // namespace vs
