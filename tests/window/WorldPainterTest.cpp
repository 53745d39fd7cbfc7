// Sprites through the orthographic camera: placement, mirroring, tint and
// sorting by layer and order.

#include <algorithm>
#include <cstdint>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/SortingLayers.h"
#include "platform/resources/Resources.h"
#include "platform/window/SpriteTextures.h"
#include "platform/window/WorldPainter.h"

namespace vs {
namespace {

class WorldPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Target = SDL_CreateRGBSurfaceWithFormat(0, 200, 400, 32, SDL_PIXELFORMAT_ARGB8888);
        m_Renderer = SDL_CreateSoftwareRenderer(m_Target);
        m_Sprites = std::make_unique<SpriteTextures>(m_Renderer, Resources::DefaultRoot() / "sprites", std::filesystem::path{});
        m_Sprites->SetScale(1.0);
        m_Painter = std::make_unique<WorldPainter>(m_Renderer, *m_Sprites);
    }
    void TearDown() override {
        m_Painter.reset();
        m_Sprites.reset();
        SDL_DestroyRenderer(m_Renderer);
        SDL_FreeSurface(m_Target);
    }
    std::uint32_t At(int x, int y) const {
        return static_cast<const std::uint32_t*>(m_Target->pixels)[y * (m_Target->pitch / 4) + x] & 0xFFFFFF;
    }
    /// A camera 10 units high (20 px per unit) centred on the origin, over the whole target.
    void Begin() { m_Painter->Begin(OrthoView{{0, 0}, 5.0f, Color::Black()}, 0, 0, 200, 400); }
    SDL_Surface* m_Target = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SpriteTextures> m_Sprites;
    std::unique_ptr<WorldPainter> m_Painter;
};

TEST_F(WorldPainterTest, CameraMapsWorldUnitsToTheViewport) {
    Begin();
    EXPECT_FLOAT_EQ(m_Painter->WorldToScreen({0, 0}).x, 100.0f);
    EXPECT_FLOAT_EQ(m_Painter->WorldToScreen({0, 0}).y, 200.0f);
    EXPECT_FLOAT_EQ(m_Painter->WorldToScreen({1, 1}).x, 140.0f);
    EXPECT_FLOAT_EQ(m_Painter->WorldToScreen({1, 1}).y, 160.0f);
}

TEST_F(WorldPainterTest, HigherLayerAndOrderDrawOnTopAndTintApplies) {
    Begin();
    // Three opaque squares over each other, added back to front in the wrong order.
    const Rect square{-1, -1, 2, 2};
    m_Painter->Add({"ui/button_grey", {-4, -1, 8, 2}, Affine2{}, Color{0, 0, 1, 1}, false, false, SortingLayers::IndexOf("Foreground"), -5});
    m_Painter->Add({"ui/button_grey", {-4, -1, 8, 2}, Affine2{}, Color{1, 0, 0, 1}, false, false, SortingLayers::IndexOf("Default"), 10});
    m_Painter->Add({"ui/button_grey", {-4, -1, 8, 2}, Affine2{}, Color{0, 1, 0, 1}, false, false, SortingLayers::IndexOf("Foreground"), 3});
    (void)square;
    m_Painter->Flush();
    const std::uint32_t centre = At(100, 200);
    EXPECT_GT((centre >> 8) & 0xFF, 100u) << std::hex << centre << ": the green one (Foreground, order 3) is on top";
    EXPECT_LT((centre >> 16) & 0xFF, 40u);
    EXPECT_LT(centre & 0xFF, 40u);
}

TEST_F(WorldPainterTest, MirroringSwapsTheSprite) {
    // The arrow icon is symmetric left-right, the hand pointer is not: compare its halves.
    const auto leftHeavy = [&] {
        long left = 0, right = 0;
        for (int y = 100; y < 300; ++y)
            for (int x = 0; x < 200; ++x) (x < 100 ? left : right) += (At(x, y) != 0);
        return left - right;
    };
    Begin();
    m_Painter->Add({"icons/hand_pointer", {-5, -5, 10, 10}, Affine2{}, Color::White()});
    m_Painter->Flush();
    const long normal = leftHeavy();
    Begin();
    m_Painter->Add({"icons/hand_pointer", {-5, -5, 10, 10}, Affine2{}, Color::White(), true});
    m_Painter->Flush();
    const long mirrored = leftHeavy();
    EXPECT_NE(normal, 0);
    EXPECT_NEAR(mirrored, -normal, std::abs(normal) / 5 + 50);
}

TEST_F(WorldPainterTest, TiledSpritesRepeatAndCutTheLastTile) {
    Begin();
    // The rope tile repeats over 2.5 tiles of 1 unit: the top half tile is drawn, nothing above it.
    SpriteDraw rope{"country/elevator_rope", {-0.5f, -1.25f, 1.0f, 2.5f}, Affine2{}, Color::White()};
    rope.tile = {1.0f, 1.0f};
    m_Painter->Add(rope);
    m_Painter->Flush();
    EXPECT_EQ(m_Painter->drawCalls(), 3);
    EXPECT_NE(At(100, 200), 0u);
    EXPECT_EQ(At(100, 200 - 60), 0u) << "nothing above the tiled area";
}

}  // namespace
}  // namespace vs

namespace vs {
namespace {

TEST_F(WorldPainterTest, ShineBrightensOnlyTheBand) {
    const auto brightness = [&](int x) {
        const std::uint32_t p = At(x, 200);
        return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
    };
    SpriteDraw plate{"ui/button_grey", {-4, -1, 8, 2}, Affine2{}, Color::White()};
    Begin();
    m_Painter->Add(plate);
    m_Painter->Flush();
    const auto plainLeft = brightness(40), plainMiddle = brightness(100);
    plate.shineLocation = 0.5f;
    plate.shineWidth = 0.2f;
    Begin();
    m_Painter->Add(plate);
    m_Painter->Flush();
    EXPECT_GT(brightness(100), plainMiddle + 60) << "the band in the middle is lit";
    EXPECT_EQ(brightness(40), plainLeft) << "outside the band nothing changes";
    EXPECT_EQ(At(100, 10), 0u) << "no light beyond the sprite";
}

}  // namespace
}  // namespace vs

namespace vs {
namespace {

// A sprite that hides the whole view hides what lies under it: those are not
// drawn, and the picture is the same as if they had been.
class CoveredViewTest : public WorldPainterTest {
protected:
    /// Paints the target red, then draws the sky (as `sky` says) over a button and
    /// the camera's blue background, with a tinted button on top.
    std::vector<std::uint32_t> Frame(const SpriteDraw& sky, bool withHidden) {
        SDL_SetRenderDrawColor(m_Renderer, 255, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
        m_Painter->Begin(OrthoView{{0, 0}, 5.0f, Color{0, 0, 1, 1}}, 0, 0, 200, 400);
        if (withHidden) {
            m_Painter->Add({"ui/button_grey", {-4, -1, 8, 2}, Affine2{}, Color::White(), false, false,
                            SortingLayers::IndexOf("Background"), -1});
        }
        m_Painter->Add(sky);
        m_Painter->Add({"ui/button_grey", {-2, -1, 4, 2}, Affine2{}, Color{0, 1, 0, 1}, false, false,
                        SortingLayers::IndexOf("Default"), 0});
        m_Painter->Flush();
        const auto* pixels = static_cast<const std::uint32_t*>(m_Target->pixels);
        return {pixels, pixels + static_cast<std::ptrdiff_t>(m_Target->h) * (m_Target->pitch / 4)};
    }
    static SpriteDraw Sky(Rect local) {
        return {"country/background_sky", local, Affine2{}, Color::White(), false, false,
                SortingLayers::IndexOf("Background"), 0};
    }
};

TEST_F(CoveredViewTest, WhatTheSkyHidesIsSkippedAndThePictureStaysTheSame) {
    ASSERT_TRUE(m_Sprites->Get("country/background_sky").opaque) << "the test needs an opaque picture";
    const SpriteDraw wholeView = Sky({-3.0f, -5.5f, 6.0f, 11.0f});  // the 200 x 400 view is 5 x 10 units
    const std::vector<std::uint32_t> alone = Frame(wholeView, false);
    EXPECT_EQ(m_Painter->drawCalls(), 2);
    const std::vector<std::uint32_t> covered = Frame(wholeView, true);
    EXPECT_EQ(m_Painter->drawCalls(), 2) << "the button under the sky is not drawn";
    EXPECT_EQ(covered, alone) << "the picture is the same pixel for pixel";
    for (std::uint32_t pixel : covered) {
        ASSERT_NE(pixel & 0xFFFFFF, 0xFF0000u) << "every pixel is painted over what the last frame left";
    }

    // Its alpha below one, it hides nothing; a pixel short of the view's top, it
    // still hides the button but leaves the background a row.
    SpriteDraw faded = wholeView;
    faded.color.a = 0.99f;
    (void)Frame(faded, true);
    EXPECT_EQ(m_Painter->drawCalls(), 3);
    const std::vector<std::uint32_t> short1 = Frame(Sky({-2.5f, -5.0f, 5.0f, 9.975f}), true);
    EXPECT_EQ(m_Painter->drawCalls(), 2);
    EXPECT_EQ(short1[0] & 0xFFFFFF, 0x0000FFu) << "the background shows in the top row the sky leaves open";
    EXPECT_EQ(short1, Frame(Sky({-2.5f, -5.0f, 5.0f, 9.975f}), false));
}

TEST_F(CoveredViewTest, StripsAcrossTheViewHideWhatLiesWhollyInTheirRows) {
    // Two strips of sky, the top and the bottom half of the view, meet at row 200.
    SDL_SetRenderDrawColor(m_Renderer, 255, 0, 0, 255);
    const auto frame = [&](float bottomHeight, bool withHidden) {
        SDL_RenderClear(m_Renderer);
        m_Painter->Begin(OrthoView{{0, 0}, 5.0f, Color{0, 0, 1, 1}}, 0, 0, 200, 400);
        // The button's rows, 160 to 240, straddle the seam.
        if (withHidden) {
            m_Painter->Add({"ui/button_grey", {-2, -1, 4, 2}, Affine2{}, Color::White(), false, false,
                            SortingLayers::IndexOf("Background"), -1});
        }
        m_Painter->Add(Sky({-3.0f, 0.0f, 6.0f, 5.5f}));
        m_Painter->Add(Sky({-3.0f, -5.5f, 6.0f, bottomHeight}));
        m_Painter->Flush();
        const auto* pixels = static_cast<const std::uint32_t*>(m_Target->pixels);
        return std::vector<std::uint32_t>(pixels, pixels + static_cast<std::ptrdiff_t>(m_Target->h) * (m_Target->pitch / 4));
    };
    const std::vector<std::uint32_t> alone = frame(5.5f, false);
    const std::vector<std::uint32_t> covered = frame(5.5f, true);
    EXPECT_EQ(m_Painter->drawCalls(), 2) << "the button under the two strips is not drawn";
    EXPECT_EQ(covered, alone);
    EXPECT_EQ(std::count(covered.begin(), covered.end(), 0xFFFF0000u), 0) << "the strips paint every pixel";

    // Two rows open between the strips: the button shows through them and is drawn.
    const std::vector<std::uint32_t> gap = frame(5.45f, true);
    EXPECT_EQ(m_Painter->drawCalls(), 3);
    EXPECT_NE(gap[200 * (m_Target->pitch / 4) + 100], frame(5.45f, false)[200 * (m_Target->pitch / 4) + 100])
        << "in the open rows the button is what shows";
}

}  // namespace
}  // namespace vs

namespace vs {
namespace {

// The pieces that stay the same are drawn once into a layer and copied into each
// frame; what moves is drawn over the copy. The picture must be the one drawing
// every piece gives, frame after frame, whatever moves in front of or behind them.
class StillLayerTest : public WorldPainterTest {
protected:
    void SetUp() override {
        WorldPainterTest::SetUp();
        m_Layered = std::make_unique<WorldPainter>(m_Renderer, *m_Sprites, SDL_PIXELFORMAT_ARGB8888);
    }
    void TearDown() override {
        m_Layered.reset();
        WorldPainterTest::TearDown();
    }
    /// A frame of a sky, walls at several depths, and a hand that moves `step` pixels
    /// across them: behind some walls, over others.
    std::vector<std::uint32_t> Frame(WorldPainter& painter, int step, const Color& tint = Color::White()) {
        SDL_SetRenderDrawColor(m_Renderer, 255, 0, 0, 255);
        SDL_RenderClear(m_Renderer);  // what the last frame left must not show
        painter.Begin(OrthoView{{0, 0}, 5.0f, Color{0, 0, 1, 1}}, 0, 0, 200, 400);
        painter.Add({"country/background_sky", {-3.0f, -5.5f, 6.0f, 11.0f}, Affine2{}, Color::White(), false, false,
                     SortingLayers::IndexOf("Background"), 0});
        for (int i = 0; i < 4; ++i) {
            const float y = -4.0f + 2.0f * static_cast<float>(i);
            painter.Add({"ui/button_grey", {-4, y, 8, 1.5f}, Affine2{}, tint, false, false,
                         SortingLayers::IndexOf("Default"), i % 2 == 0 ? -1 : 1});
        }
        const float x = -5.0f + 0.05f * static_cast<float>(step) * 7.0f;
        painter.Add({"icons/hand_pointer", {x, -4.5f, 3, 9}, Affine2{}, Color::White(), false, false,
                     SortingLayers::IndexOf("Default"), 0});
        painter.Flush();
        const auto* pixels = static_cast<const std::uint32_t*>(m_Target->pixels);
        return {pixels, pixels + static_cast<std::ptrdiff_t>(m_Target->h) * (m_Target->pitch / 4)};
    }
    std::unique_ptr<WorldPainter> m_Layered;
};

TEST_F(StillLayerTest, MovingSpritesOverAndUnderStillOnesGiveThePictureOfDrawingEverything) {
    constexpr int kSettled = StillLayer::kSettledFrames;
    int copied = 0;
    for (int step = 0; step < kSettled + 12; ++step) {
        // Moving at first, then still long enough to go into the layer, then moving again.
        const int at = step < 4 ? 2 * step : (step < kSettled + 6 ? 8 : step * 2);
        const std::vector<std::uint32_t> plain = Frame(*m_Painter, at);
        const int plainCalls = m_Painter->drawCalls();
        const std::vector<std::uint32_t> layered = Frame(*m_Layered, at);
        ASSERT_EQ(layered, plain) << "frame " << step;
        EXPECT_EQ(m_Layered->drawCalls(), plainCalls) << "the same pieces make the picture, frame " << step;
        copied += m_Layered->stillLayer().piecesFromLayer();
    }
    EXPECT_GT(copied, 0) << "some frames copy the still pieces";
    EXPECT_GT(m_Layered->stillLayer().piecesFromLayer(), 0) << "the walls stay in the layer while the hand moves";
    EXPECT_LT(m_Layered->stillLayer().piecesFromLayer(), 6) << "the moving hand is not in it";
    EXPECT_EQ(m_Painter->stillLayer().redraws(), 0) << "without a format there is no layer";
}

TEST_F(StillLayerTest, TheLayerIsDrawnAgainOnlyWhenWhatItHoldsChanges) {
    for (int i = 0; i < StillLayer::kSettledFrames; ++i) (void)Frame(*m_Layered, 0);
    EXPECT_EQ(m_Layered->stillLayer().redraws(), 0) << "nothing has stayed long enough yet";
    (void)Frame(*m_Layered, 0);
    EXPECT_EQ(m_Layered->stillLayer().redraws(), 1) << "what stayed is drawn once";
    for (int i = 0; i < 5; ++i) (void)Frame(*m_Layered, 0);
    EXPECT_EQ(m_Layered->stillLayer().redraws(), 1) << "a frame like the last copies the layer";
    EXPECT_EQ(m_Layered->stillLayer().piecesFromLayer(), 6) << "the sky, the walls and the hand";

    // The walls' tint changes: the layer holding the old ones cannot give them. It is
    // drawn again with what is still the same and not under a changed wall: the sky.
    const std::vector<std::uint32_t> tinted = Frame(*m_Layered, 0, Color{0, 1, 0, 1});
    EXPECT_EQ(tinted, Frame(*m_Painter, 0, Color{0, 1, 0, 1}));
    EXPECT_EQ(m_Layered->stillLayer().redraws(), 2);
    EXPECT_EQ(m_Layered->stillLayer().piecesFromLayer(), 1);

    // New textures at a new scale may take the old ones' addresses: nothing is known still.
    for (int i = 0; i <= StillLayer::kSettledFrames; ++i) (void)Frame(*m_Layered, 0, Color{0, 1, 0, 1});
    const int beforeRescale = m_Layered->stillLayer().redraws();
    EXPECT_GT(m_Layered->stillLayer().piecesFromLayer(), 0);
    m_Sprites->SetScale(2.0);
    m_Sprites->SetScale(1.0);
    const std::vector<std::uint32_t> rescaled = Frame(*m_Layered, 0, Color{0, 1, 0, 1});
    EXPECT_EQ(rescaled, Frame(*m_Painter, 0, Color{0, 1, 0, 1}));
    EXPECT_EQ(m_Layered->stillLayer().piecesFromLayer(), 0);
    EXPECT_EQ(m_Layered->stillLayer().redraws(), beforeRescale);
}

}  // namespace
}  // namespace vs
