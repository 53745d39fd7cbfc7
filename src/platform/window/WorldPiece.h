#pragma once
// One copy of the world's picture as the painter hands it to SDL: a texture, the
// quad it lands on and how it is blended. The world painter lists a frame's pieces
// before drawing them, so that the pieces that stay the same from frame to frame
// can be drawn once into the still layer (StillLayer.h) rather than on every frame.

#include <SDL.h>

#include "platform/window/ScreenQuad.h"

namespace vs {

/// A texture drawn on a quad of the window, as DrawScreenQuad draws it.
struct WorldPiece {
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    ScreenQuad quad;
    /// A shine band: the texture's pixels added over what is there rather than blended.
    bool light = false;
    /// The window pixels the piece may write (a little larger than its quad, never smaller).
    SDL_Rect reach{};

    /// The same copy of the same texture: drawn over the same pixels, it writes the same.
    [[nodiscard]] bool SameAs(const WorldPiece& other) const;
    /// A hash that agrees with SameAs.
    [[nodiscard]] std::size_t Hash() const;
};

/// Makes the piece of `texture` on `quad`, its reach found from the quad's corners.
[[nodiscard]] WorldPiece MakeWorldPiece(SDL_Texture* texture, int textureWidth, int textureHeight,
                                        const ScreenQuad& quad, bool light);

/// Draws `piece` unless it lies wholly outside `visible` (stretched copies from
/// `stretcher`, if any); returns whether anything was handed to SDL.
bool DrawWorldPiece(SDL_Renderer* renderer, const WorldPiece& piece, const SDL_Rect& visible,
                    TextureStretcher* stretcher);

/// Whether two pixel rectangles share a pixel.
[[nodiscard]] bool Touches(const SDL_Rect& a, const SDL_Rect& b);

}  // namespace vs
