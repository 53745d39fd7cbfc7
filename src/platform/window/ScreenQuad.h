#pragma once
// Draws one textured (or flat) quadrilateral already placed in window pixels.
// The common quad is an upright rectangle, perhaps mirrored: it goes through
// SDL's texture copy, which the software renderer blits row by row; only a
// turned or sheared quad pays for SDL's triangle filler. Quads wholly outside
// the visible rectangle are dropped before they reach SDL.

#include <SDL.h>

namespace vs {

/// A quad in window pixels with its texture coordinates (v runs down the texture).
/// Corners go round the rectangle: its bottom-left, bottom-right, top-right and
/// top-left in its own space, wherever they land on screen.
struct ScreenQuad {
    SDL_FPoint corners[4]{};
    SDL_FPoint uv[4]{};
    SDL_Color tint{255, 255, 255, 255};
    /// A lone picture may be drawn up to a pixel smaller or larger so it is copied
    /// unscaled; pieces that must meet their neighbours (slices, tiles, fills) may not.
    bool snapToTexture = false;
    /// The texture has no transparent pixel: an untinted upright copy may skip
    /// blending. Its blend mode is then set on every draw (plain or blended);
    /// otherwise the texture's own mode is used as it stands.
    bool opaque = false;
};

/// The smallest upright box in window pixels that holds every corner of a quad.
struct QuadBounds {
    float x0, y0, x1, y1;
};
/// The bounds of `quad`'s corners, whichever way it is turned or mirrored.
[[nodiscard]] QuadBounds BoundsOf(const ScreenQuad& quad);

/// Gives copies of textures stretched to the size they are drawn at. The software
/// renderer stretches a blended copy through a slow general blitter on every draw;
/// a picture drawn at the same size frame after frame is better stretched once.
class TextureStretcher {
public:
    virtual ~TextureStretcher() = default;
    /// A texture of `width` x `height` pixels holding the `part` of `texture` stretched
    /// over it (nearest texel, as the copy would sample it), or nullptr to stretch on the
    /// draw (the texture is not the stretcher's, or the size is new). Valid for this frame.
    virtual SDL_Texture* Stretched(SDL_Texture* texture, const SDL_Rect& part, int width, int height) = 0;
};

/// Draws `quad` with `texture` of `textureWidth` x `textureHeight` pixels (nullptr
/// paints the tint over the area) unless it lies wholly outside `visible`. An upright,
/// unmirrored copy at another size than its texels takes a stretched copy from
/// `stretcher` when it gives one. Returns whether anything was handed to SDL.
bool DrawScreenQuad(SDL_Renderer* renderer, SDL_Texture* texture, int textureWidth, int textureHeight,
                    const ScreenQuad& quad, const SDL_Rect& visible, TextureStretcher* stretcher = nullptr);

/// When drawing `quad` with an opaque texture of `textureWidth` x `textureHeight`
/// pixels writes its pixels straight from the texture (an upright copy of a quad
/// marked opaque, at full alpha), sets `area` to the window pixels it writes and
/// returns true: whatever was drawn there before cannot show. False otherwise.
bool OpaqueCopyArea(const ScreenQuad& quad, int textureWidth, int textureHeight, SDL_Rect& area);

}  // namespace vs
