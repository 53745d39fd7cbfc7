#pragma once
// Draws the widgets of the active scene's canvases: each canvas in
// sortingOrder (a canvas below another canvas is drawn in its own turn), the
// 1080 x 1920 reference canvas scaled and letterboxed into the window. Images
// (simple, nine-sliced, filled), raw images, text labels through the text
// cache, masks as clip rectangles. Only reads widgets (a pressed button swells
// through its own scale).

#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

#include "platform/math/Color.h"
#include "platform/ui/UiGeometry.h"
#include "platform/window/ScreenQuad.h"
#include "platform/window/FramePiece.h"
#include "platform/window/SpriteTextures.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vs {

class Scene;
class GameObject;
class Canvas;
class Image;
class Graphic;
class RawImage;
class Text;
class TextRenderer;
struct ScreenBox;

class CanvasPainter {
public:
    CanvasPainter(SDL_Renderer* renderer, SpriteTextures& sprites, TextRenderer& text);

    /// Draws the active ones of `canvases` (in hierarchy order) by sortingOrder.
    void Draw(const std::vector<Canvas*>& canvases, int screenWidth, int screenHeight);
    /// Picks the active ones of `canvases` for DrawShown, and the last of `images` (in
    /// hierarchy order) they draw over the whole screen in opaque pixels, if any: what
    /// is drawn before it (the world, lower canvases, earlier widgets) cannot show. True
    /// when there is such an image.
    bool Begin(const std::vector<Canvas*>& canvases, const std::vector<Image*>& images, int screenWidth,
               int screenHeight);
    /// Draws the canvases Begin picked by sortingOrder, from its covering image on.
    void DrawShown();
    /// Draws the active ones of `texts` that stand in the stage rather than on a canvas
    /// (a price over a unit): `worldToScreen` maps scene units to window pixels with y upward.
    void DrawWorldTexts(const std::vector<Text*>& texts, const Affine2& worldToScreen, int screenWidth,
                        int screenHeight);

    /// While `into` is set, DrawShown and DrawWorldTexts draw nothing but list their pieces
    /// at the end of it, to be drawn later in the frame; nullptr draws at once again.
    void ListInto(std::vector<FramePiece>* into) { m_Into = into; }

    /// Makes a texture known to raw images by `name` (not owned).
    void SetRawTexture(const std::string& name, SDL_Texture* texture) { m_RawTextures[name] = texture; }

    /// Draw calls issued in the last Draw (geometry batches).
    [[nodiscard]] int drawCalls() const { return m_DrawCalls; }

private:
    struct Frame;
    void DrawCanvas(Canvas& canvas);
    void DrawObject(GameObject& object, const Frame& frame);
    void DrawImage(const Image& image, const Affine2& toCanvas);
    void DrawRawImage(const RawImage& image, const Affine2& toCanvas);
    void DrawText(const Text& text, const Affine2& toCanvas);
    /// Draws the local rectangle `local` of a widget with the texture part `uv`
    /// (fractions) of `texture` (none: a flat rectangle), tinted by `color`;
    /// `lone`: the whole picture alone, free to be drawn at its texture's own size.
    /// `layerable`: the texture is a sprite's (see FramePiece::layerable).
    void Quad(const SpriteTextures::Entry& texture, Rect local, Rect uv, const Affine2& toCanvas, const Color& color,
              bool lone, bool layerable = true);
    /// Clips what follows to `clip` (nullptr: the whole screen), at once or in the listed pieces.
    void SetClip(const SDL_Rect* clip);
    /// The window quad of `local` as Quad draws it.
    [[nodiscard]] ScreenQuad MakeQuad(const SpriteTextures::Entry& texture, Rect local, Rect uv, const Affine2& toCanvas,
                                      const Color& color, bool lone) const;
    /// Whether `image` is drawn over the whole screen in opaque pixels, and by which of
    /// the shown canvases (its index among them).
    bool CoversScreen(const Image& image, std::size_t& canvasIndex);
    void RadialFill(SDL_Texture* texture, Rect local, const Image& image, const Affine2& toCanvas);
    [[nodiscard]] float ToScreenX(float canvasX) const;
    [[nodiscard]] float ToScreenY(float canvasY) const;
    /// The window-pixel box that the widget rectangle `local` covers through `toCanvas`.
    [[nodiscard]] ScreenBox ScreenBounds(const Rect& local, const Affine2& toCanvas) const;

    SDL_Renderer* m_Renderer;
    SpriteTextures& m_Sprites;
    TextRenderer& m_Text;
    std::unordered_map<std::string, SDL_Texture*> m_RawTextures;
    int m_ScreenWidth = 0;
    int m_ScreenHeight = 0;
    float m_Scale = 1.0f;
    float m_OffsetX = 0.0f;
    float m_OffsetY = 0.0f;
    int m_DrawCalls = 0;
    SDL_Rect m_Visible{0, 0, 0, 0};  ///< where drawing shows: the window or the innermost mask
    std::vector<Canvas*> m_Shown;    ///< this frame's canvases in drawing order (kept for its storage)
    const Image* m_Cover = nullptr;  ///< the last image drawn over the whole screen, if any
    std::size_t m_CoverCanvas = 0;   ///< its canvas among m_Shown
    const Graphic* m_SkipUntil = nullptr;  ///< widgets drawn before this one are hidden under it
    std::vector<FramePiece>* m_Into = nullptr;  ///< where pieces are listed, if they are
    bool m_Clipped = false;                     ///< the clip the listed pieces get
    SDL_Rect m_Clip{};
};

}  // namespace vs
