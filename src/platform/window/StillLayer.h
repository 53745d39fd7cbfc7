#pragma once
// The pieces of a frame that stay the same from frame to frame, drawn once into a
// texture of the window's own format and copied into each frame in one plain copy.
// On the stage most of a frame's blended pixels are such pieces (the buildings,
// the shaft walls, the signs, the bars and buttons of the interface); only what
// moves or changes (the workers, the car, the texts) is drawn each frame over the copy.
//
// The picture stays the same pixel for pixel: the layer holds the background and
// the still pieces drawn in the frame's own order with the same blitters, and a
// still piece is only taken into it when no changing piece before it in that order
// reaches any of its pixels, so drawing the changing ones after the copy writes
// every pixel as drawing everything in order would.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/window/FramePiece.h"

namespace vs {

/// What a frame is painted over: its visible rectangle, filled with
/// `color` first when `fill` (when opaque pieces cover all of it, nothing is filled).
struct WorldBackdrop {
    SDL_Rect visible{};
    SDL_Color color{0, 0, 0, 255};
    bool fill = true;
    /// The texture cache's generation: textures of another one may share an address.
    std::uint64_t textures = 0;
};

class StillLayer {
public:
    /// Frames in a row a piece must have been drawn the same before it goes into the
    /// layer: a walker's picture holds for a few frames between its steps.
    static constexpr int kSettledFrames = 30;

    /// Draws with `renderer` (not owned); `format` is the pixel format of what the
    /// renderer draws into (the window's surface), or SDL_PIXELFORMAT_UNKNOWN to draw
    /// every piece on every frame. Stretched copies come from `stretcher` (not owned; may be null).
    StillLayer(SDL_Renderer* renderer, std::uint32_t format, TextureStretcher* stretcher = nullptr);
    ~StillLayer();
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;

    /// Paints a frame: the backdrop, then `pieces` in order (or what of them the layer
    /// holds in one copy, and the rest). Returns how many pieces the picture has.
    int Paint(const WorldBackdrop& backdrop, const std::vector<FramePiece>& pieces);

    /// How many times the layer was drawn again (for tests and the profile).
    [[nodiscard]] int redraws() const { return m_Redraws; }
    /// How many pieces the last frame took from the layer.
    [[nodiscard]] int piecesFromLayer() const { return m_FromLayer; }

private:
    /// Marks in m_InLayer the pieces the layer as it stands can give; false when it
    /// cannot give this frame (a piece of it is gone, changed, or under a changing one).
    bool MatchLayer(const WorldBackdrop& backdrop, const std::vector<FramePiece>& pieces);
    /// Marks in m_InLayer the pieces worth drawing into the layer now: those the last
    /// frames drew as they are, with no changing piece before them reaching their pixels.
    /// Returns their count.
    int ChooseStill(const std::vector<FramePiece>& pieces);
    /// Draws the backdrop and the marked pieces into the layer.
    void Redraw(const WorldBackdrop& backdrop, const std::vector<FramePiece>& pieces);
    void FillBackdrop(const WorldBackdrop& backdrop);
    /// Sets the renderer's clip to the piece's, unless it is that already.
    void ClipTo(const FramePiece& piece);
    /// Remembers the frame's pieces, so the next one can tell what stayed the same.
    void Remember(const std::vector<FramePiece>& pieces);

    SDL_Renderer* m_Renderer;
    TextureStretcher* m_Stretcher;
    std::uint32_t m_Format;
    SDL_Texture* m_Texture = nullptr;
    int m_TextureWidth = 0;
    int m_TextureHeight = 0;
    /// What the layer holds: its backdrop and, in order, its pieces with whether each
    /// was handed to SDL.
    WorldBackdrop m_Backdrop;
    std::vector<FramePiece> m_Held;
    std::vector<bool> m_HeldDrawn;
    int m_HeldDrawnCount = 0;
    /// How many of a piece (by hash) the frames had, and for how many frames in a row.
    struct Seen {
        int count = 0;
        int frames = 0;
    };
    std::unordered_map<std::size_t, Seen> m_Seen;        // up to the last frame
    std::unordered_map<std::size_t, Seen> m_SeenBefore;  // the frame before, while the last is counted
    std::uint64_t m_LastTextures = 0;
    std::vector<bool> m_InLayer;  // by index of the frame's pieces
    std::vector<SDL_Rect> m_Changing;
    bool m_ClipKnown = false;  ///< whether m_Clipped and m_Clip are what the renderer has
    bool m_Clipped = false;
    SDL_Rect m_Clip{};
    int m_Redraws = 0;
    int m_FromLayer = 0;
};

}  // namespace vs
