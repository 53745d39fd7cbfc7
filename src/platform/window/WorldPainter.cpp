#include "platform/window/WorldPainter.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/window/PaintGeometry.h"
#include "platform/window/ScreenQuad.h"
#include "platform/window/SdlColor.h"

namespace vs {

WorldPainter::WorldPainter(SDL_Renderer* renderer, SpriteTextures& sprites, std::uint32_t stillLayerFormat)
    : m_Renderer(renderer), m_Sprites(sprites), m_Still(renderer, stillLayerFormat, &sprites) {}

void WorldPainter::Begin(const OrthoView& view, int x, int y, int width, int height) {
    m_View = view;
    m_X = static_cast<float>(x);
    m_Y = static_cast<float>(y);
    m_W = static_cast<float>(std::max(1, width));
    m_H = static_cast<float>(std::max(1, height));
    m_Draws.clear();
    m_Pieces.clear();
    m_DrawCalls = 0;
    m_Visible = SDL_Rect{x, y, width, height};
}

Vector2 WorldPainter::WorldToScreen(Vector2 world) const {
    const float pixelsPerUnit = m_H / (2.0f * std::max(1e-6f, m_View.halfHeight));
    return {m_X + m_W * 0.5f + (world.x - m_View.center.x) * pixelsPerUnit,
            m_Y + m_H * 0.5f - (world.y - m_View.center.y) * pixelsPerUnit};
}

void WorldPainter::Add(const SpriteDraw& draw) { m_Draws.push_back(draw); }

ScreenQuad WorldPainter::QuadOf(const SpriteTextures::Entry& texture, const SpriteDraw& d, Rect r, Rect uv, bool lone,
                                bool light) const {
    const Vector2 corners[4] = {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
    // uv is in picture fractions with v up; texture rows run down, and mirroring swaps the ends.
    float u0 = uv.xMin(), u1 = uv.xMax();
    float vb = 1.0f - uv.yMin(), vt = 1.0f - uv.yMax();
    if (d.flipX) {
        u0 = 1.0f - u0;
        u1 = 1.0f - u1;
    }
    if (d.flipY) {
        vb = 1.0f - vb;
        vt = 1.0f - vt;
    }
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {vb, vb, vt, vt};
    ScreenQuad quad;
    quad.tint = ToSdlColor(d.color);
    quad.snapToTexture = lone;
    quad.opaque = texture.opaque && !light;
    for (int i = 0; i < 4; ++i) {
        const Vector2 s = WorldToScreen(d.toWorld.Apply(corners[i]));
        quad.corners[i] = {s.x, s.y};
        quad.uv[i] = {us[i], vs[i]};
    }
    return quad;
}

void WorldPainter::Piece(const SpriteTextures::Entry& texture, const SpriteDraw& d, Rect r, Rect uv, bool lone,
                         bool light) {
    m_Into->push_back(MakeFramePiece(texture.texture, texture.pixelWidth, texture.pixelHeight,
                                     QuadOf(texture, d, r, uv, lone, light), light, &m_Clip));
}

bool WorldPainter::WritesFullRows(const SpriteDraw& d, int& top, int& bottom) {
    // Only a whole, untiled sprite at full alpha can: its quad is then one opaque copy.
    if (d.color.a < 1.0f || d.tile.x > 0.0f || d.tile.y > 0.0f) return false;
    const SpriteTextures::Entry& entry = m_Sprites.Get(d.sprite);
    if (!entry.texture || !entry.opaque) return false;
    SDL_Rect area{};
    if (!OpaqueCopyArea(QuadOf(entry, d, d.local, {0, 0, 1, 1}, true, false), entry.pixelWidth, entry.pixelHeight,
                        area)) {
        return false;
    }
    if (area.x > m_Visible.x || area.x + area.w < m_Visible.x + m_Visible.w) return false;
    top = area.y;
    bottom = area.y + area.h;
    return true;
}

void WorldPainter::FindHidden() {
    m_Hidden.assign(m_Draws.size(), false);
    m_Covered.Clear();
    const int viewTop = m_Visible.y, viewBottom = m_Visible.y + m_Visible.h;
    for (std::size_t i = m_Draws.size(); i-- > 0;) {
        const SpriteDraw& d = m_Draws[i];
        if (d.color.a <= 0.0f || d.local.width == 0.0f || d.local.height == 0.0f || !InView(d)) continue;
        const ScreenBox box = BoundsOf(d.local, [&](Vector2 p) { return WorldToScreen(d.toWorld.Apply(p)); });
        // A pixel past the box either way: a lone picture may be copied a rounding larger.
        const int from = std::max(viewTop, static_cast<int>(std::floor(box.y0)) - 1);
        const int to = std::min(viewBottom, static_cast<int>(std::ceil(box.y1)) + 1);
        if (m_Covered.Covers(from, to)) {
            m_Hidden[i] = true;
            continue;
        }
        int top = 0, bottom = 0;
        if (WritesFullRows(d, top, bottom)) m_Covered.Add(std::max(top, viewTop), std::min(bottom, viewBottom));
    }
}

bool WorldPainter::InView(const SpriteDraw& d) const {
    const ScreenBox box = BoundsOf(d.local, [&](Vector2 p) { return WorldToScreen(d.toWorld.Apply(p)); });
    return box.x1 > m_X && box.x0 < m_X + m_W && box.y1 > m_Y && box.y0 < m_Y + m_H;
}

void WorldPainter::Shine(const SpriteTextures::Entry& texture, const SpriteDraw& d) {
    // The sprite's own pixels added over themselves inside the band: light that
    // stays on the picture and never spills onto its transparent parts.
    const float from = std::clamp(d.shineLocation - d.shineWidth * 0.5f, 0.0f, 1.0f);
    const float to = std::clamp(d.shineLocation + d.shineWidth * 0.5f, 0.0f, 1.0f);
    if (to <= from) return;
    const Rect band{d.local.x + d.local.width * from, d.local.y, d.local.width * (to - from), d.local.height};
    SpriteDraw light = d;
    light.color = Color{0.7f, 0.7f, 0.7f, d.color.a};
    Piece(texture, light, band, {from, 0, to - from, 1}, false, true);  // Piece mirrors it with the sprite
}

void WorldPainter::Flush() {
    m_Pieces.clear();
    const WorldBackdrop backdrop = List(m_Pieces);
    m_DrawCalls = m_Still.Paint(backdrop, m_Pieces);
    m_Pieces.clear();
}

WorldBackdrop WorldPainter::List(std::vector<FramePiece>& into) {
    m_Into = &into;
    const std::size_t before = into.size();
    // Stable: equal layer and order keep the order of the hierarchy.
    std::stable_sort(m_Draws.begin(), m_Draws.end(), [](const SpriteDraw& a, const SpriteDraw& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    m_Clip = SDL_Rect{static_cast<int>(m_X), static_cast<int>(m_Y), static_cast<int>(m_W), static_cast<int>(m_H)};
    // Opaque sprites across the whole view hide the rows they write: what lies wholly
    // in such rows under them is not drawn, nor is the background where they cover it all.
    FindHidden();
    for (std::size_t i = 0; i < m_Draws.size(); ++i) {
        const SpriteDraw& d = m_Draws[i];
        if (m_Hidden[i]) continue;
        if (d.color.a <= 0.0f || d.local.width == 0.0f || d.local.height == 0.0f || !InView(d)) continue;
        const SpriteTextures::Entry& entry = m_Sprites.Get(d.sprite);
        if (!entry.texture) continue;
        if (d.tile.x <= 0.0f || d.tile.y <= 0.0f) {
            Piece(entry, d, d.local, {0, 0, 1, 1}, true, false);
            if (d.shineWidth > 0.0f) Shine(entry, d);
            continue;
        }
        // Whole tiles from the rectangle's bottom left; the last ones are cut, not squeezed.
        int pieces = 0;
        for (float y = d.local.yMin(); y < d.local.yMax() - 1e-5f && pieces < 4096; y += d.tile.y) {
            const float h = std::min(d.tile.y, d.local.yMax() - y);
            for (float x = d.local.xMin(); x < d.local.xMax() - 1e-5f && pieces < 4096; x += d.tile.x, ++pieces) {
                const float w = std::min(d.tile.x, d.local.xMax() - x);
                Piece(entry, d, {x, y, w, h}, {0, 0, w / d.tile.x, h / d.tile.y}, false, false);
            }
        }
    }
    m_Draws.clear();
    m_Into = &m_Pieces;
    m_DrawCalls = static_cast<int>(into.size() - before);
    return WorldBackdrop{m_Visible, ToSdlColor(m_View.background),
                         !m_Covered.Covers(m_Visible.y, m_Visible.y + m_Visible.h), m_Sprites.generation()};
}

}  // namespace vs
