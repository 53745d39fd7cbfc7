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
    const auto [x0, y0, x1, y1] = BoundsOf(q);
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

/// Where an upright textured quad lands: the texels it copies and the whole-pixel
/// rectangle they go to, and whether it is mirrored. `copies` is false when the quad
/// is less than a texel across (the triangles must draw it) or lands on no pixel.
struct UprightCopy {
    bool copies = false;
    SDL_Rect source{};
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int flip = SDL_FLIP_NONE;
};

/// Edges on whole pixels, rounded the way the triangle filler covers pixel
/// centres, so pieces side by side (slices, tiles) meet without seams or overlaps.
void RoundEdges(const ScreenQuad& q, float& x0, float& y0, float& x1, float& y1, bool& rightward, bool& upward) {
    rightward = q.corners[0].x <= q.corners[1].x;  // false: mirrored along x
    upward = q.corners[3].y <= q.corners[0].y;     // false: mirrored along y
    x0 = std::round(rightward ? q.corners[0].x : q.corners[1].x);
    x1 = std::round(rightward ? q.corners[1].x : q.corners[0].x);
    y0 = std::round(upward ? q.corners[3].y : q.corners[0].y);
    y1 = std::round(upward ? q.corners[0].y : q.corners[3].y);
}

UprightCopy PlanCopy(const ScreenQuad& q, int textureWidth, int textureHeight) {
    UprightCopy plan;
    bool rightward = true, upward = true;
    RoundEdges(q, plan.x0, plan.y0, plan.x1, plan.y1, rightward, upward);
    const float uLeft = rightward ? q.uv[0].x : q.uv[1].x;
    const float uRight = rightward ? q.uv[1].x : q.uv[0].x;
    const float vTop = upward ? q.uv[3].y : q.uv[0].y;
    const float vBottom = upward ? q.uv[0].y : q.uv[3].y;
    const auto texel = [](float f, int size) { return static_cast<int>(std::lround(f * static_cast<float>(size))); };
    const int sx0 = texel(std::min(uLeft, uRight), textureWidth), sx1 = texel(std::max(uLeft, uRight), textureWidth);
    const int sy0 = texel(std::min(vTop, vBottom), textureHeight), sy1 = texel(std::max(vTop, vBottom), textureHeight);
    if (sx1 <= sx0 || sy1 <= sy0) return plan;
    plan.source = SDL_Rect{sx0, sy0, sx1 - sx0, sy1 - sy0};
    if (q.snapToTexture && plan.source.w == textureWidth && plan.source.h == textureHeight) {
        // A picture rasterised for this size lands a rounding away from it: copy it unscaled.
        if (std::fabs((plan.x1 - plan.x0) - static_cast<float>(plan.source.w)) <= 1.0f) {
            plan.x1 = plan.x0 + static_cast<float>(plan.source.w);
        }
        if (std::fabs((plan.y1 - plan.y0) - static_cast<float>(plan.source.h)) <= 1.0f) {
            plan.y1 = plan.y0 + static_cast<float>(plan.source.h);
        }
    }
    plan.flip = ((uLeft > uRight) ? SDL_FLIP_HORIZONTAL : 0) | ((vTop > vBottom) ? SDL_FLIP_VERTICAL : 0);
    plan.copies = plan.x1 > plan.x0 && plan.y1 > plan.y0;
    return plan;
}

}  // namespace

QuadBounds BoundsOf(const ScreenQuad& quad) {
    QuadBounds box{quad.corners[0].x, quad.corners[0].y, quad.corners[0].x, quad.corners[0].y};
    for (const SDL_FPoint& p : quad.corners) {
        box.x0 = std::min(box.x0, p.x);
        box.x1 = std::max(box.x1, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.y1 = std::max(box.y1, p.y);
    }
    return box;
}

bool OpaqueCopyArea(const ScreenQuad& q, int textureWidth, int textureHeight, SDL_Rect& area) {
    if (!q.opaque || q.tint.a != 255 || textureWidth <= 0 || textureHeight <= 0 || !Upright(q)) return false;
    const UprightCopy plan = PlanCopy(q, textureWidth, textureHeight);
    if (!plan.copies) return false;
    area = SDL_Rect{static_cast<int>(plan.x0), static_cast<int>(plan.y0), static_cast<int>(plan.x1 - plan.x0),
                    static_cast<int>(plan.y1 - plan.y0)};
    return true;
}

bool DrawScreenQuad(SDL_Renderer* renderer, SDL_Texture* texture, int textureWidth, int textureHeight,
                    const ScreenQuad& q, const SDL_Rect& visible, TextureStretcher* stretcher) {
    if (q.tint.a == 0) return false;
    if (!Upright(q) || (texture && (textureWidth <= 0 || textureHeight <= 0))) {
        if (texture && q.opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return DrawTriangles(renderer, texture, q, visible);
    }
    const float left = std::min(q.corners[0].x, q.corners[1].x), right = std::max(q.corners[0].x, q.corners[1].x);
    const float top = std::min(q.corners[0].y, q.corners[3].y), bottom = std::max(q.corners[0].y, q.corners[3].y);
    if (!Overlaps(left, top, right, bottom, visible)) return false;

    if (!texture) {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool rightward = true, upward = true;
        RoundEdges(q, x0, y0, x1, y1, rightward, upward);
        if (x1 <= x0 || y1 <= y0) return false;
        SDL_SetRenderDrawColor(renderer, q.tint.r, q.tint.g, q.tint.b, q.tint.a);
        const SDL_FRect area{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderFillRectF(renderer, &area);
        return true;
    }

    if (q.opaque) {
        // Opaque pixels written straight give what blending them would: a plain copy, much cheaper.
        SDL_SetTextureBlendMode(texture, q.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    const UprightCopy plan = PlanCopy(q, textureWidth, textureHeight);
    if (plan.source.w <= 0 || plan.source.h <= 0) {
        // Less than a texel across: the copy cannot name it, the triangles can.
        if (q.opaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return DrawTriangles(renderer, texture, q, visible);
    }
    if (!plan.copies) return false;

    const SDL_FRect target{plan.x0, plan.y0, plan.x1 - plan.x0, plan.y1 - plan.y0};
    const int width = static_cast<int>(target.w), height = static_cast<int>(target.h);
    if (stretcher && plan.flip == SDL_FLIP_NONE && (width != plan.source.w || height != plan.source.h)) {
        if (SDL_Texture* stretched = stretcher->Stretched(texture, plan.source, width, height)) {
            // Drawn as the texture would be: its blend mode as it stands, the quad's tint.
            SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
            SDL_GetTextureBlendMode(texture, &blend);
            SDL_SetTextureBlendMode(stretched, blend);
            SDL_SetTextureColorMod(stretched, q.tint.r, q.tint.g, q.tint.b);
            SDL_SetTextureAlphaMod(stretched, q.tint.a);
            SDL_RenderCopyF(renderer, stretched, nullptr, &target);
            return true;
        }
    }
    SDL_SetTextureColorMod(texture, q.tint.r, q.tint.g, q.tint.b);
    SDL_SetTextureAlphaMod(texture, q.tint.a);
    if (plan.flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer, texture, &plan.source, &target);
    } else {
        SDL_RenderCopyExF(renderer, texture, &plan.source, &target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(plan.flip));
    }
    return true;
}

}  // namespace vs
