#include "platform/window/ScreenQuad.h"

#include <algorithm>
#include <cmath>

namespace vs {

namespace {

constexpr float kSame = 1e-3f;  // pixels (or texture fractions) that count as equal

bool Near(float a, float b) { return std::fabs(a - b) <= kSame; }

/// Whether the quad's edges run along the window's axes in the order a plain or
/// mirrored rectangle has them (bottom edge horizontal, left edge vertical).
bool Upright(const ScreenQuad& q) {
    const SDL_FPoint* c = q.corners;
    const SDL_FPoint* t = q.uv;
    return Near(c[0].y, c[1].y) && Near(c[2].y, c[3].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x) &&
           Near(t[0].y, t[1].y) && Near(t[2].y, t[3].y) && Near(t[0].x, t[3].x) && Near(t[1].x, t[2].x);
}

bool Overlaps(float x0, float y0, float x1, float y1, const SDL_Rect& visible) {
    return x1 > static_cast<float>(visible.x) && x0 < static_cast<float>(visible.x + visible.w) &&
           y1 > static_cast<float>(visible.y) && y0 < static_cast<float>(visible.y + visible.h);
}

bool DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const ScreenQuad& q, const SDL_Rect& visible) {
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (const SDL_FPoint& p : q.corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    if (!Overlaps(x0, y0, x1, y1, visible)) return false;
    if (texture) {
        // The vertex colours carry the tint; a copy's modulation left on the texture must not add to it.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{q.corners[i], q.tint, q.uv[i]};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, v, 4, kIndices, 6);
    return true;
}

}  // namespace

bool DrawScreenQuad(SDL_Renderer* renderer, SDL_Texture* texture, int textureWidth, int textureHeight,
                    const ScreenQuad& q, const SDL_Rect& visible) {
    if (q.tint.a == 0) return false;
    if (!Upright(q) || (texture && (textureWidth <= 0 || textureHeight <= 0))) {
        if (texture && q.opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return DrawTriangles(renderer, texture, q, visible);
    }
    // Edges on whole pixels, rounded the way the triangle filler covers pixel
    // centres, so pieces side by side (slices, tiles) meet without seams or overlaps.
    const bool rightward = q.corners[0].x <= q.corners[1].x;  // false: mirrored along x
    const bool upward = q.corners[3].y <= q.corners[0].y;     // false: mirrored along y
    const float left = rightward ? q.corners[0].x : q.corners[1].x;
    const float right = rightward ? q.corners[1].x : q.corners[0].x;
    const float top = upward ? q.corners[3].y : q.corners[0].y;
    const float bottom = upward ? q.corners[0].y : q.corners[3].y;
    if (!Overlaps(left, top, right, bottom, visible)) return false;
    float x0 = std::round(left), x1 = std::round(right), y0 = std::round(top), y1 = std::round(bottom);

    if (!texture) {
        if (x1 <= x0 || y1 <= y0) return false;
        SDL_SetRenderDrawColor(renderer, q.tint.r, q.tint.g, q.tint.b, q.tint.a);
        const SDL_FRect area{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderFillRectF(renderer, &area);
        return true;
    }

    const float uLeft = rightward ? q.uv[0].x : q.uv[1].x;
    const float uRight = rightward ? q.uv[1].x : q.uv[0].x;
    const float vTop = upward ? q.uv[3].y : q.uv[0].y;
    const float vBottom = upward ? q.uv[0].y : q.uv[3].y;
    const auto texel = [](float f, int size) { return static_cast<int>(std::lround(f * static_cast<float>(size))); };
    const int sx0 = texel(std::min(uLeft, uRight), textureWidth), sx1 = texel(std::max(uLeft, uRight), textureWidth);
    const int sy0 = texel(std::min(vTop, vBottom), textureHeight), sy1 = texel(std::max(vTop, vBottom), textureHeight);
    if (q.opaque) {
        // Opaque pixels written straight give what blending them would: a plain copy, much cheaper.
        SDL_SetTextureBlendMode(texture, q.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    if (sx1 <= sx0 || sy1 <= sy0) {
        // Less than a texel across: the copy cannot name it, the triangles can.
        if (q.opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return DrawTriangles(renderer, texture, q, visible);
    }
    const SDL_Rect source{sx0, sy0, sx1 - sx0, sy1 - sy0};
    if (q.snapToTexture && source.w == textureWidth && source.h == textureHeight) {
        // A picture rasterised for this size lands a rounding away from it: copy it unscaled.
        if (std::fabs((x1 - x0) - static_cast<float>(source.w)) <= 1.0f) x1 = x0 + static_cast<float>(source.w);
        if (std::fabs((y1 - y0) - static_cast<float>(source.h)) <= 1.0f) y1 = y0 + static_cast<float>(source.h);
    }
    if (x1 <= x0 || y1 <= y0) return false;

    SDL_SetTextureColorMod(texture, q.tint.r, q.tint.g, q.tint.b);
    SDL_SetTextureAlphaMod(texture, q.tint.a);
    const SDL_FRect target{x0, y0, x1 - x0, y1 - y0};
    const int flip = ((uLeft > uRight) ? SDL_FLIP_HORIZONTAL : 0) | ((vTop > vBottom) ? SDL_FLIP_VERTICAL : 0);
    if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer, texture, &source, &target);
    } else {
        SDL_RenderCopyExF(renderer, texture, &source, &target, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    return true;
}

}  // namespace vs
