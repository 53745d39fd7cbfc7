// The still layer on its own: clipped pieces, pieces that may never go into it
// (texts, triangles) and moving ones, frame after frame, give the picture that
// drawing every piece in order gives.

#include <cstdint>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/window/FramePiece.h"
#include "platform/window/StillLayer.h"

namespace vs {
namespace {

/// A flat rectangle in window pixels (no texture: the quad is filled with its tint).
FramePiece Fill(float x, float y, float w, float h, SDL_Color tint, const SDL_Rect* clip = nullptr) {
    ScreenQuad quad;
    quad.corners[0] = {x, y + h};
    quad.corners[1] = {x + w, y + h};
    quad.corners[2] = {x + w, y};
    quad.corners[3] = {x, y};
    quad.tint = tint;
    return MakeFramePiece(nullptr, 0, 0, quad, false, clip);
}

TEST(StillLayerPieces, ClippedTextLikeAndCustomPiecesGiveThePictureOfDrawingEverything) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    {
        StillLayer layered(renderer, SDL_PIXELFORMAT_ARGB8888);
        StillLayer plain(renderer, SDL_PIXELFORMAT_UNKNOWN);
        const SDL_Rect mask{10, 10, 30, 30};
        const auto frame = [&](StillLayer& layer, int step) {
            std::vector<FramePiece> pieces;
            pieces.push_back(Fill(0, 0, 100, 60, {200, 180, 40, 160}));
            pieces.push_back(Fill(0, 0, 80, 80, {250, 20, 20, 120}, &mask));  // shows only inside the mask
            FramePiece label = Fill(static_cast<float>(step % 50), 45, 20, 10, {20, 250, 20, 200});
            label.layerable = false;  // a text's texture may be gone next frame
            pieces.push_back(label);
            pieces.push_back(Fill(30, 40, 50, 30, {20, 20, 250, 100}));  // over the label on some frames only
            FramePiece triangle;
            triangle.reach = SDL_Rect{60, 70, 40, 30};
            triangle.layerable = false;
            triangle.custom = [renderer] {
                const SDL_Vertex v[3] = {{{60, 100}, {255, 255, 255, 128}, {0, 0}},
                                         {{100, 100}, {255, 255, 255, 128}, {0, 0}},
                                         {{100, 70}, {255, 255, 255, 128}, {0, 0}}};
                SDL_RenderGeometry(renderer, nullptr, v, 3, nullptr, 0);
            };
            pieces.push_back(triangle);
            pieces.push_back(Fill(70, 0, 30, 100, {120, 120, 120, 90}));  // over the triangle: never in the layer
            SDL_SetRenderDrawColor(renderer, 255, 0, 255, 255);
            SDL_RenderClear(renderer);  // the backdrop fills, whatever the last frame left
            const int drawn = layer.Paint({SDL_Rect{0, 0, 100, 100}, {0, 0, 0, 255}, true, 1}, pieces);
            EXPECT_EQ(drawn, 6);
            SDL_RenderFlush(renderer);
            const auto* pixels = static_cast<const std::uint32_t*>(target->pixels);
            return std::vector<std::uint32_t>(pixels, pixels + static_cast<std::ptrdiff_t>(target->h) * (target->pitch / 4));
        };
        for (int step = 0; step < StillLayer::kSettledFrames + 20; ++step) {
            // Still for a while, then the label moves under the blue piece.
            const int at = step < StillLayer::kSettledFrames + 5 ? 0 : 2 * step;
            ASSERT_EQ(frame(layered, at), frame(plain, at)) << "frame " << step;
        }
        EXPECT_GE(layered.redraws(), 1);
        EXPECT_EQ(layered.piecesFromLayer(), 2) << "the two pieces under the label and the triangle";
        EXPECT_EQ(plain.redraws(), 0);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace vs
