#pragma once
// Draws a frame of the running scenes: the sprites through the main camera
// (over the whole window, as the camera's screen conversions assume), then the
// canvases in sortingOrder. Drawing only reads the scenes; it never changes
// game state.

#include <memory>
#include <vector>

#include "platform/window/FramePiece.h"
#include "platform/window/RendererLists.h"

struct SDL_Renderer;

namespace vs {

class Scene;
class SpriteTextures;
class TextRenderer;
class CanvasPainter;
class WorldPainter;
class StillLayer;

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, SpriteTextures& sprites, TextRenderer& text);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws `scenes` (the active one first, then the persistent one) into a
    /// `width` x `height` pixel screen, every pixel of it: the camera's background
    /// (or black without a camera) wherever nothing else is drawn.
    void Draw(const std::vector<const Scene*>& scenes, int width, int height);

    [[nodiscard]] CanvasPainter& canvases() { return *m_Canvases; }
    /// Sprite pieces and widget draws of the last frame (those in the still layer too).
    [[nodiscard]] int drawCalls() const;
    /// The layer of what stays the same (for tests and the profile).
    [[nodiscard]] const StillLayer& stillLayer() const { return *m_Still; }
    /// The components drawn, as the last Draw found them.
    [[nodiscard]] const RendererLists& lists() const { return m_Lists; }

private:
    /// One painting of the scenes the lists hold.
    void Paint(int width, int height);

    SDL_Renderer* m_Renderer;
    SpriteTextures& m_Sprites;
    std::unique_ptr<WorldPainter> m_World;
    std::unique_ptr<CanvasPainter> m_Canvases;
    std::unique_ptr<StillLayer> m_Still;
    std::vector<FramePiece> m_Pieces;  // the frame's pieces, listed by the painters
    int m_DrawCalls = 0;
    RendererLists m_Lists;
};

}  // namespace vs
