#pragma once
// One thing a frame draws, as the painters hand it to SDL: mostly a texture on a
// quad of the window with its tint and clip. The painters list a frame's pieces
// (the world's sprites, then the labels in the stage, then the canvases) before
// any is drawn, so that the pieces that stay the same from frame to frame can be
// drawn once into the still layer (StillLayer.h) rather than on every frame.

#include <functional>

#include <SDL.h>

#include "platform/window/ScreenQuad.h"

namespace vs {

/// A texture drawn on a quad of the window, as DrawScreenQuad draws it, or a draw of
/// another kind (`custom`).
struct FramePiece {
    SDL_Texture* texture = nullptr;  ///< nullptr: the quad is filled with its tint
    int textureWidth = 0;
    int textureHeight = 0;
    ScreenQuad quad;
    /// A shine band: the texture's pixels added over what is there rather than blended.
    bool light = false;
    /// Whether the piece may be drawn into the still layer: its texture lives as long
    /// as the texture cache's generation (a sprite's), so an equal piece is an equal picture.
    bool layerable = true;
    /// Drawn inside `clip` only (a mask, or the world's viewport).
    bool clipped = false;
    SDL_Rect clip{};
    /// The window pixels the piece may write (a little larger than its quad, never smaller).
    SDL_Rect reach{};
    /// Set for a draw that is no quad (a radial fill's triangles): it draws instead of
    /// the quad, and is never layerable.
    std::function<void()> custom;

    /// The same copy of the same texture: drawn over the same pixels, it writes the same.
    [[nodiscard]] bool SameAs(const FramePiece& other) const;
    /// A hash that agrees with SameAs.
    [[nodiscard]] std::size_t Hash() const;
};

/// Makes the piece of `texture` on `quad`, its reach found from the quad's corners
/// (and the clip, when `clip` is given).
[[nodiscard]] FramePiece MakeFramePiece(SDL_Texture* texture, int textureWidth, int textureHeight,
                                        const ScreenQuad& quad, bool light, const SDL_Rect* clip = nullptr);

/// Draws `piece` (inside its clip, which the caller has set) unless it lies wholly
/// outside what shows of `screen`; stretched copies come from `stretcher`, if any.
/// Returns whether anything was handed to SDL.
bool DrawFramePiece(SDL_Renderer* renderer, const FramePiece& piece, const SDL_Rect& screen,
                    TextureStretcher* stretcher);

/// Whether two pixel rectangles share a pixel.
[[nodiscard]] bool Touches(const SDL_Rect& a, const SDL_Rect& b);

}  // namespace vs
