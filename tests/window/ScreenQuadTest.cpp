// Quads placed in window pixels: upright ones copied (plain, mirrored, tinted,
// opaque), pieces meeting without seams, turned ones filled as triangles, and
// quads outside the visible rectangle left out.

#include <cstdint>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/window/ScreenQuad.h"

namespace vs {
namespace {

// Draws small quads with a software renderer into a 100 x 100 surface in memory and reads the
// pixels back, so the result of DrawScreenQuad can be checked without a window. The fixture makes
// the surface, the renderer and two 4 x 2 textures; Box builds a quad, Draw hands it over and At
// reads one pixel. Colours here are plain 0xRRGGBB values, which is why At strips the alpha byte
// before a comparison.
constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0x000000;

class ScreenQuadTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Target = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
        m_Renderer = SDL_CreateSoftwareRenderer(m_Target);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        Clear();
        // 4 x 2 texels: the left half red, the right half blue, the top row a little transparent on the right.
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* px = static_cast<std::uint32_t*>(picture->pixels);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) px[y * (picture->pitch / 4) + x] = 0xFF000000u | (x < 2 ? kRed : kBlue);
        m_Halves = SDL_CreateTextureFromSurface(m_Renderer, picture);
        SDL_SetTextureBlendMode(m_Halves, SDL_BLENDMODE_BLEND);
        // The texture made above has its own copy of the pixels, so the same surface can be
        // refilled for the white one and freed afterwards.
        SDL_FillRect(picture, nullptr, 0xFFFFFFFFu);
        m_White = SDL_CreateTextureFromSurface(m_Renderer, picture);
        SDL_SetTextureBlendMode(m_White, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(picture);
    }
    // Textures go before the renderer that made them, and the renderer before the surface it draws
    // into.
    void TearDown() override {
        SDL_DestroyTexture(m_Halves);
        SDL_DestroyTexture(m_White);
        SDL_DestroyRenderer(m_Renderer);
        SDL_FreeSurface(m_Target);
    }
    void Clear() {
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
    }
    // SDL may queue draw calls, so the flush has to come before the read. The pitch is in bytes,
    // hence the division by 4 for 32-bit pixels.
    std::uint32_t At(int x, int y) {
        SDL_RenderFlush(m_Renderer);
        return static_cast<const std::uint32_t*>(m_Target->pixels)[y * (m_Target->pitch / 4) + x] & 0xFFFFFF;
    }
    /// An upright quad over x0..x1, y0..y1 (y down) with the whole texture; `mirrorX`
    /// and `mirrorY` list the corners the other way round, as a mirrored transform does.
    static ScreenQuad Box(float x0, float y0, float x1, float y1, bool mirrorX = false, bool mirrorY = false) {
        // The corners change sides while the texture coordinates stay with their index: Box(10,
        // 10, 50, 30, true) puts corner 0, with u = 0, at x = 50, so the texture's left edge lands
        // on the right.
        if (mirrorX) std::swap(x0, x1);
        if (mirrorY) std::swap(y0, y1);
        ScreenQuad q;
        q.corners[0] = {x0, y1};
        q.corners[1] = {x1, y1};
        q.corners[2] = {x1, y0};
        q.corners[3] = {x0, y0};
        q.uv[0] = {0, 1};
        q.uv[1] = {1, 1};
        q.uv[2] = {1, 0};
        q.uv[3] = {0, 0};
        return q;
    }
    bool Draw(SDL_Texture* texture, const ScreenQuad& q, SDL_Rect visible = {0, 0, 100, 100}) {
        return DrawScreenQuad(m_Renderer, texture, 4, 2, q, visible);
    }

    SDL_Surface* m_Target = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Texture* m_Halves = nullptr;
    SDL_Texture* m_White = nullptr;
};

TEST_F(ScreenQuadTest, UprightQuadsCopyTheTextureAndMirrorWithTheirCorners) {
    struct Case {
        bool mirrorX, mirrorY;
        std::uint32_t left, right;
    };
    // Both rows of the picture are alike, so a vertical mirror must leave the colours where they
    // were.
    for (const Case& c : {Case{false, false, kRed, kBlue}, Case{true, false, kBlue, kRed},
                          Case{false, true, kRed, kBlue}, Case{true, true, kBlue, kRed}}) {
        Clear();
        EXPECT_TRUE(Draw(m_Halves, Box(10, 10, 50, 30, c.mirrorX, c.mirrorY)));
        // Forty pixels for four texels: red covers x 10 to 29 and blue 30 to 49. The right edge is
        // exclusive, so 50 is the first column outside.
        EXPECT_EQ(At(15, 20), c.left) << c.mirrorX << c.mirrorY;
        EXPECT_EQ(At(45, 20), c.right) << c.mirrorX << c.mirrorY;
        EXPECT_EQ(At(9, 20), kBlack);
        EXPECT_EQ(At(50, 20), kBlack);
    }
}

TEST_F(ScreenQuadTest, PiecesOnFractionalEdgesMeetWithoutGapOrOverlap) {
    // Half-transparent white over black: a doubled column would be brighter, a gap black.
    for (float edge : {20.3f, 20.5f, 20.7f}) {
        Clear();
        ScreenQuad left = Box(10.4f, 10, edge, 30), right = Box(edge, 10, 35.6f, 30);
        left.tint = right.tint = SDL_Color{255, 255, 255, 128};
        Draw(m_White, left);
        Draw(m_White, right);
        const std::uint32_t grey = At(15, 20);
        EXPECT_NE(grey, kBlack);
        // Columns 10 and 35 are skipped because they depend on how the outer edges 10.4 and 35.6
        // are rounded.
        for (int x = 11; x < 35; ++x) EXPECT_EQ(At(x, 20), grey) << "column " << x << ", edge " << edge;
    }
}

TEST_F(ScreenQuadTest, TintAppliesToOneDrawOnly) {
    ScreenQuad red = Box(0, 0, 40, 40);
    red.tint = SDL_Color{255, 0, 0, 255};
    // The same texture next, untinted: turned (triangles), then upright (a copy).
    ScreenQuad turned = Box(0, 50, 40, 90);
    turned.corners[0] = {20, 90};
    turned.corners[1] = {40, 70};
    turned.corners[2] = {20, 50};
    turned.corners[3] = {0, 70};
    Draw(m_White, red);
    Draw(m_White, turned);
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_EQ(At(20, 70), kWhite);
    // The diamond reaches 20 pixels from its centre (20, 70), counted as |dx| + |dy|; this point
    // is 18 + 18 = 36 away.
    EXPECT_EQ(At(2, 52), kBlack) << "a turned quad leaves its bounding box's corners alone";
    Draw(m_White, red);
    Draw(m_White, Box(50, 0, 90, 40));
    EXPECT_EQ(At(70, 20), kWhite);
}

TEST_F(ScreenQuadTest, OpaqueTexturesBlendOnlyWhenFaded) {
    ScreenQuad solid = Box(0, 0, 40, 40);
    solid.opaque = true;
    Draw(m_White, solid);
    EXPECT_EQ(At(20, 20), kWhite);
    // Without this the faded quad would blend with the white already there and stay white, hiding
    // whether it was blended.
    Clear();
    solid.tint.a = 128;
    Draw(m_White, solid);
    const std::uint32_t faded = At(20, 20);
    EXPECT_GT(faded & 0xFF, 100u);
    EXPECT_LT(faded & 0xFF, 160u) << std::hex << faded << ": half over black";
}

TEST_F(ScreenQuadTest, QuadsOutsideTheVisibleRectangleAreLeftOut) {
    EXPECT_FALSE(Draw(m_White, Box(-50, 10, -1, 30)));
    // Starts at row 100, one past the last visible row: touching the edge does not count as being
    // visible.
    EXPECT_FALSE(Draw(m_White, Box(10, 100, 30, 120)));
    EXPECT_FALSE(Draw(m_White, Box(10, 10, 30, 30), SDL_Rect{50, 50, 50, 50})) << "outside a mask";
    EXPECT_TRUE(Draw(m_White, Box(-10, -10, 5, 5)));
    EXPECT_EQ(At(2, 2), kWhite);
    ScreenQuad faded = Box(10, 10, 30, 30);
    faded.tint.a = 0;
    EXPECT_FALSE(Draw(m_White, faded));
}

}  // namespace
}  // namespace vs
