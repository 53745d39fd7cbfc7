#include "platform/window/SceneRenderer.h"

#include <cstdint>

#include <SDL.h>

#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/window/CanvasPainter.h"
#include "platform/window/PaintGeometry.h"
#include "platform/window/StillLayer.h"
#include "platform/window/WorldPainter.h"

namespace vs {

namespace {

/// The pixel format the software renderer draws a window in, for the world's still
/// layer; unknown (no layer) for other renderers, whose copies cost little, and off a window.
std::uint32_t StillLayerFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
        return static_cast<std::uint32_t>(SDL_PIXELFORMAT_UNKNOWN);
    }
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    return surface ? surface->format->format : static_cast<std::uint32_t>(SDL_PIXELFORMAT_UNKNOWN);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SpriteTextures& sprites, TextRenderer& text)
    : m_Renderer(renderer),
      m_Sprites(sprites),
      m_World(std::make_unique<WorldPainter>(renderer, sprites)),
      m_Canvases(std::make_unique<CanvasPainter>(renderer, sprites, text)),
      m_Still(std::make_unique<StillLayer>(renderer, StillLayerFormat(renderer), &sprites)) {
    m_Canvases->ListInto(&m_Pieces);
}

SceneRenderer::~SceneRenderer() = default;

int SceneRenderer::drawCalls() const { return m_DrawCalls; }

void SceneRenderer::Draw(const std::vector<const Scene*>& scenes, int width, int height) {
    m_Lists.Refresh(scenes);
    // Every pixel is painted each time, so a frame that met new pictures is drawn again
    // once they are made together, rather than waiting on each in turn as it is met.
    m_Sprites.DeferNewSprites(true);
    Paint(width, height);
    m_Sprites.DeferNewSprites(false);
    if (m_Sprites.MakeDeferred()) Paint(width, height);
}

void SceneRenderer::Paint(int width, int height) {
    // Every painter lists its pieces first; the still layer then draws them in order,
    // the ones that stayed the same in one copy.
    m_Pieces.clear();
    WorldBackdrop backdrop{SDL_Rect{0, 0, width, height}, SDL_Color{0, 0, 0, 255}, true, m_Sprites.generation()};
    // A full-screen opaque picture on a canvas (a menu's backdrop) hides the world and
    // everything drawn before it: none of it is drawn.
    if (m_Canvases->Begin(m_Lists.canvases(), m_Lists.images(), width, height)) {
        backdrop.fill = false;
        m_Canvases->DrawShown();
        m_DrawCalls = m_Still->Paint(backdrop, m_Pieces);
        return;
    }
    if (const Camera* camera = Camera::main()) {
        const Vector3 eye = camera->gameObject().transform.position();
        m_World->Begin(OrthoView{{eye.x, eye.y}, camera->orthographicSize, camera->backgroundColor}, 0, 0, width, height);
        for (const SpriteRenderer* r : m_Lists.sprites()) {
            if (!r->isActiveAndEnabled() || !r->sprite) continue;
            const Vector2 size = r->drawnSize();
            const Vector2 pivot = r->sprite->pivot();
            SpriteDraw draw;
            draw.sprite = r->sprite->path();
            draw.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
            draw.toWorld = ObjectToWorld(r->transform());
            draw.color = r->color;
            draw.flipX = r->flipX;
            draw.flipY = r->flipY;
            draw.layer = r->sortingLayerIndex();
            draw.order = r->sortingOrder;
            if (r->drawMode == SpriteDrawMode::Tiled) draw.tile = r->sprite->size();
            if (r->material.HasProperty("_ShineWidth")) {
                draw.shineWidth = r->material.GetFloat("_ShineWidth");
                draw.shineLocation = r->material.GetFloat("_ShineLocation");
            }
            m_World->Add(draw);
        }
        backdrop = m_World->List(m_Pieces);
        // Labels in the stage, over its sprites and under every canvas.
        const float pixelsPerUnit = static_cast<float>(height) / (2.0f * camera->orthographicSize);
        const Affine2 worldToScreen{pixelsPerUnit, 0, 0, pixelsPerUnit,
                                    static_cast<float>(width) * 0.5f - eye.x * pixelsPerUnit,
                                    static_cast<float>(height) * 0.5f - eye.y * pixelsPerUnit};
        m_Canvases->DrawWorldTexts(m_Lists.texts(), worldToScreen, width, height);
    }
    // Without a camera nothing else covers what the last frame left: the backdrop is black.
    m_Canvases->DrawShown();
    m_DrawCalls = m_Still->Paint(backdrop, m_Pieces);
}

}  // namespace vs
