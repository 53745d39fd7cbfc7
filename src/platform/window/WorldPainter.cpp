#include "platform/window/WorldPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <SDL.h>

#include "platform/window/SpriteTextures.h"

namespace vs {

int SortingLayerIndex(std::string_view layerName) {
    static constexpr std::array<std::string_view, 4> kLayers = {"Background", "Default", "Foreground", "Effection"};
    for (std::size_t i = 0; i < kLayers.size(); ++i) {
        if (kLayers[i] == layerName) return static_cast<int>(i);
    }
    return 1;  // an unknown layer draws with the default one
}

WorldPainter::WorldPainter(SDL_Renderer* renderer, SpriteTextures& sprites) : m_Renderer(renderer), m_Sprites(sprites) {}

void WorldPainter::Begin(const OrthoView& view, int x, int y, int width, int height) {
    m_View = view;
    m_X = static_cast<float>(x);
    m_Y = static_cast<float>(y);
    m_W = static_cast<float>(std::max(1, width));
    m_H = static_cast<float>(std::max(1, height));
    m_Draws.clear();
    m_DrawCalls = 0;
    const auto byte = [](float v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); };
    SDL_SetRenderDrawColor(m_Renderer, byte(view.background.r), byte(view.background.g), byte(view.background.b), 255);
    const SDL_Rect area{x, y, width, height};
    SDL_RenderFillRect(m_Renderer, &area);
}

Vector2 WorldPainter::WorldToScreen(Vector2 world) const {
    const float pixelsPerUnit = m_H / (2.0f * std::max(1e-6f, m_View.halfHeight));
    return {m_X + m_W * 0.5f + (world.x - m_View.center.x) * pixelsPerUnit,
            m_Y + m_H * 0.5f - (world.y - m_View.center.y) * pixelsPerUnit};
}

void WorldPainter::Add(SpriteDraw draw) { m_Draws.push_back(std::move(draw)); }

void WorldPainter::Flush() {
    // Stable: equal layer and order keep the order of the hierarchy.
    std::stable_sort(m_Draws.begin(), m_Draws.end(), [](const SpriteDraw& a, const SpriteDraw& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    const SDL_Rect clip{static_cast<int>(m_X), static_cast<int>(m_Y), static_cast<int>(m_W), static_cast<int>(m_H)};
    SDL_RenderSetClipRect(m_Renderer, &clip);
    const auto byte = [](float v) { return static_cast<Uint8>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); };
    for (const SpriteDraw& d : m_Draws) {
        if (d.color.a <= 0.0f || d.local.width == 0.0f || d.local.height == 0.0f) continue;
        const SpriteTextures::Entry& entry = m_Sprites.Get(d.sprite);
        if (!entry.texture) continue;
        const Rect& r = d.local;
        const Vector2 corners[4] = {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
        // Texture u runs right, v runs down; a mirrored sprite swaps the ends.
        const float u0 = d.flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
        const float vBottom = d.flipY ? 0.0f : 1.0f, vTop = 1.0f - vBottom;
        const float us[4] = {u0, u1, u1, u0};
        const float vs[4] = {vBottom, vBottom, vTop, vTop};
        const SDL_Color tint{byte(d.color.r), byte(d.color.g), byte(d.color.b), byte(d.color.a)};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            const Vector2 s = WorldToScreen(d.toWorld.Apply(corners[i]));
            v[i].position = {s.x, s.y};
            v[i].color = tint;
            v[i].tex_coord = {us[i], vs[i]};
        }
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(m_Renderer, entry.texture, v, 4, kIndices, 6);
        ++m_DrawCalls;
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_Draws.clear();
}

}  // namespace vs
