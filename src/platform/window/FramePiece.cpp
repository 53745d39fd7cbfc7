/*
 * Builds, compares and draws the single pieces of a frame. MakeFramePiece fills in a piece and
 * works out its reach, SameAs and Hash let an equal piece be recognised, and DrawFramePiece puts
 * it on the renderer. SameAs and Hash must change together: a field that SameAs ignores has to
 * stay out of Hash too, or equal pieces would hash apart.
 */
#include "platform/window/FramePiece.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

namespace vs {

namespace {

// Two quads are the same only when every number is the same to the bit: a copy
// a hair apart may round onto other pixels.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool SamePoint(const SDL_FPoint& a, const SDL_FPoint& b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The old hash feeds into the new one through the shifts, so the order of the Mix calls matters as
// well as the values.
void Mix(std::size_t& hash, std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); }

}  // namespace

// A piece with a custom draw equals nothing, not even itself, since two std::function objects
// cannot be compared. The reach is left out because MakeFramePiece derives it from the quad and
// the clip.
bool FramePiece::SameAs(const FramePiece& other) const {
    if (texture != other.texture || textureWidth != other.textureWidth || textureHeight != other.textureHeight ||
        light != other.light || layerable != other.layerable || clipped != other.clipped ||
        (clipped && !SDL_RectEquals(&clip, &other.clip)) || custom || other.custom || quad.snapToTexture != other.quad.snapToTexture || quad.opaque != other.quad.opaque ||
        !SameColor(quad.tint, other.quad.tint)) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (!SamePoint(quad.corners[i], other.quad.corners[i]) || !SamePoint(quad.uv[i], other.quad.uv[i])) return false;
    }
    return true;
}

std::size_t FramePiece::Hash() const {
    std::size_t hash = std::hash<const void*>{}(texture);
    Mix(hash, static_cast<std::size_t>(textureWidth) << 16 ^ static_cast<std::size_t>(textureHeight));
    Mix(hash, (light ? 1U : 0U) | (quad.snapToTexture ? 2U : 0U) | (quad.opaque ? 4U : 0U) | (clipped ? 8U : 0U) |
                  (layerable ? 16U : 0U));
    // An unused clip is skipped, as in SameAs. Going through uint32 keeps a negative y or h from
    // spreading its sign bits over the half that holds x or w.
    if (clipped) {
        Mix(hash, static_cast<std::size_t>(static_cast<std::uint32_t>(clip.x)) << 32 ^ static_cast<std::uint32_t>(clip.y));
        Mix(hash, static_cast<std::size_t>(static_cast<std::uint32_t>(clip.w)) << 32 ^ static_cast<std::uint32_t>(clip.h));
    }
    Mix(hash, static_cast<std::size_t>(quad.tint.r) | static_cast<std::size_t>(quad.tint.g) << 8 |
                  static_cast<std::size_t>(quad.tint.b) << 16 | static_cast<std::size_t>(quad.tint.a) << 24);
    for (int i = 0; i < 4; ++i) {
        Mix(hash, std::bit_cast<std::uint32_t>(quad.corners[i].x));
        Mix(hash, std::bit_cast<std::uint32_t>(quad.corners[i].y));
        Mix(hash, std::bit_cast<std::uint32_t>(quad.uv[i].x));
        Mix(hash, std::bit_cast<std::uint32_t>(quad.uv[i].y));
    }
    return hash;
}

FramePiece MakeFramePiece(SDL_Texture* texture, int textureWidth, int textureHeight, const ScreenQuad& quad,
                          bool light, const SDL_Rect* clip) {
    FramePiece piece;
    piece.texture = texture;
    piece.textureWidth = textureWidth;
    piece.textureHeight = textureHeight;
    piece.quad = quad;
    piece.light = light;
    const auto [x0, y0, x1, y1] = BoundsOf(quad);
    // Two pixels of margin: a lone picture is copied up to a pixel larger than its
    // quad, and edges round to whole pixels either way.
    constexpr float kMargin = 2.0f;
    const auto clampToInt = [](float v) {
        constexpr float kFar = 1e8f;  // keeps a stray corner within int's range
        return static_cast<int>(std::clamp(v, -kFar, kFar));
    };
    // Corners from x 10.4 to 20.2 give left 10 - 2 = 8 and right 21 + 2 = 23, a width of 15. Even
    // with both sides at the clamp the width is 2e8, which still fits an int.
    const int left = clampToInt(std::floor(x0) - kMargin), top = clampToInt(std::floor(y0) - kMargin);
    const int right = clampToInt(std::ceil(x1) + kMargin), bottom = clampToInt(std::ceil(y1) + kMargin);
    piece.reach = SDL_Rect{left, top, right - left, bottom - top};
    if (clip) {
        piece.clipped = true;
        piece.clip = *clip;
        SDL_Rect inside{};
        piece.reach = SDL_IntersectRect(&piece.reach, clip, &inside) ? inside : SDL_Rect{clip->x, clip->y, 0, 0};
    }
    return piece;
}

bool DrawFramePiece(SDL_Renderer* renderer, const FramePiece& piece, const SDL_Rect& screen,
                    TextureStretcher* stretcher) {
    // A custom draw gets no visibility test here and counts as drawn.
    if (piece.custom) {
        piece.custom();
        return true;
    }
    const SDL_Rect& visible = piece.clipped ? piece.clip : screen;
    if (!piece.light) {
        return DrawScreenQuad(renderer, piece.texture, piece.textureWidth, piece.textureHeight, piece.quad, visible, stretcher);
    }
    // Light stays on the picture: the sprite's own pixels added over themselves.
    SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_ADD);
    const bool drawn =
        DrawScreenQuad(renderer, piece.texture, piece.textureWidth, piece.textureHeight, piece.quad, visible, stretcher);
    // The blend mode belongs to the texture, not to the copy, so it is set back before an ordinary
    // piece draws the same texture.
    SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
    return drawn;
}

// The comparisons are strict, so a shared edge is no contact: a rectangle over x 0 to 10 and one
// starting at x 10 fail on 10 < 0 + 10.
bool Touches(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace vs
