#pragma once
// Draws the scene's sprites through an orthographic camera: each frame the
// renderer hands over one SpriteDraw per visible sprite, and Flush sorts them
// by sorting layer, then order in layer, then the order they were added, and
// draws them into the camera's viewport. Only reads what it is given.

#include <cstdint>
#include <string_view>
#include <vector>

#include <SDL_rect.h>

#include "platform/math/Color.h"
#include "platform/ui/UiGeometry.h"
#include "platform/window/CoveredRows.h"
#include "platform/window/ScreenQuad.h"
#include "platform/window/SpriteTextures.h"
#include "platform/window/StillLayer.h"
#include "platform/window/FramePiece.h"

struct SDL_Renderer;

namespace vs {

/// What the camera shows: world units around `center`, `halfHeight` above and below.
struct OrthoView {
    Vector2 center{};
    float halfHeight = 5.0f;
    Color background = Color::FromBytes(120, 190, 235);
};

/// One sprite to draw.
struct SpriteDraw {
    /// Sprite name for SpriteTextures, not copied: the text must outlive the Flush that draws it.
    std::string_view sprite;
    Rect local;                ///< the sprite's rectangle in its object's space (world units)
    Affine2 toWorld;           ///< the object's space to the world
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int layer = 1;             ///< SortingLayers::IndexOf
    int order = 0;             ///< order in layer
    Vector2 tile{};            ///< non-zero: the picture repeats every tile.x, tile.y units over `local`
    /// A shine sweep: a band of light `shineWidth` wide (fractions of the sprite's
    /// width) centred at `shineLocation` (0 left edge .. 1 right edge); off when the width is 0.
    float shineLocation = 0.0f;
    float shineWidth = 0.0f;
};

class WorldPainter {
public:
    /// Draws with `renderer` (not owned). `stillLayerFormat`: the pixel format of what the
    /// renderer draws into, for a still layer (StillLayer.h) that draws the pieces which
    /// stay the same from frame to frame once; SDL_PIXELFORMAT_UNKNOWN draws every piece each frame.
    WorldPainter(SDL_Renderer* renderer, SpriteTextures& sprites, std::uint32_t stillLayerFormat = 0);

    /// Starts a frame: the camera and the screen rectangle (pixels, top-left
    /// origin) it draws into. Flush paints that rectangle in the camera's background
    /// first, unless a sprite hides all of it.
    void Begin(const OrthoView& view, int viewportX, int viewportY, int viewportWidth, int viewportHeight);
    void Add(const SpriteDraw& draw);
    /// Sorts and draws what was added, then forgets it. A sprite (or the background)
    /// that lies wholly in rows which opaque sprites across the whole view paint over
    /// later (upright, at full alpha) is skipped: the picture is the same, for fewer pixels.
    void Flush();
    /// Sorts what was added and lists the pieces Flush would draw at the end of `into`,
    /// then forgets it; returns what they are drawn over. Draws nothing.
    WorldBackdrop List(std::vector<FramePiece>& into);

    /// Screen pixels (top-left origin) of a world point under the current view.
    [[nodiscard]] Vector2 WorldToScreen(Vector2 world) const;
    [[nodiscard]] int drawCalls() const { return m_DrawCalls; }
    /// The layer of pieces that stay the same (for tests and the profile).
    [[nodiscard]] const StillLayer& stillLayer() const { return m_Still; }

private:
    /// Lists the part `r` of sprite `d`'s rectangle with the texture part `uv` among the frame's pieces.
    /// `lone`: the piece is the whole sprite, free to be drawn at its texture's own size;
    /// `light`: the shine band, added with the texture's blend mode as the caller set it.
    void Piece(const SpriteTextures::Entry& texture, const SpriteDraw& d, Rect r, Rect uv, bool lone, bool light);
    /// The screen quad Piece draws.
    [[nodiscard]] ScreenQuad QuadOf(const SpriteTextures::Entry& texture, const SpriteDraw& d, Rect r, Rect uv,
                                    bool lone, bool light) const;
    /// Whether the sprite writes whole rows of the viewport straight from an opaque
    /// picture; if so, sets the rows [top, bottom) it writes.
    [[nodiscard]] bool WritesFullRows(const SpriteDraw& draw, int& top, int& bottom);
    /// Marks in m_Hidden the sorted draws that later ones paint over; fills m_Covered.
    void FindHidden();
    void Shine(const SpriteTextures::Entry& texture, const SpriteDraw& draw);
    /// Whether any of the sprite's rectangle falls inside the viewport.
    [[nodiscard]] bool InView(const SpriteDraw& draw) const;

    SDL_Renderer* m_Renderer;
    SpriteTextures& m_Sprites;
    OrthoView m_View;
    float m_X = 0, m_Y = 0, m_W = 1, m_H = 1;
    SDL_Rect m_Visible{0, 0, 1, 1};
    std::vector<SpriteDraw> m_Draws;
    std::vector<bool> m_Hidden;  // by index of the sorted m_Draws
    std::vector<FramePiece> m_Pieces;  // what Flush draws, in order
    std::vector<FramePiece>* m_Into = &m_Pieces;  // where Piece lists
    SDL_Rect m_Clip{};  // the viewport, which the pieces are clipped to
    StillLayer m_Still;
    CoveredRows m_Covered;
    int m_DrawCalls = 0;
};

}  // namespace vs
