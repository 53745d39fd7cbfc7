// The sprite texture cache: names (bare ones, ones that leave the sprites
// folder, missing ones), the scale, and pictures made by background workers.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/window/RasterCache.h"
#include "platform/window/SpriteTextures.h"

namespace vs {
namespace {

// Runs the sprite cache against the real sprites folder, with a software renderer on a small
// surface, and judges it by the textures it returns, its log lines and its loaded and failed
// counts. Get gives a texture at the current scale; background work and deferred work reach the
// cache through TakeReady and MakeDeferred, which the tests call as a frame loop would. The tests
// with a disk cache build their own renderer and a folder of their own. In each of them the cache
// object must be gone before the renderer is destroyed, because its textures belong to that
// renderer.
class SpriteTexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        m_Renderer = SDL_CreateSoftwareRenderer(m_Target);
        // No cache folder: every picture is rasterised, nothing is written.
        m_Sprites = std::make_unique<SpriteTextures>(m_Renderer, Resources::DefaultRoot() / "sprites",
                                                     std::filesystem::path{});
        // At scale 1 one texture pixel stands for one reference pixel, so pixel sizes can be
        // compared with reference sizes directly.
        m_Sprites->SetScale(1.0);
    }
    void TearDown() override {
        // The cache's textures were made by the renderer, so the cache has to let them go while
        // the renderer still exists.
        m_Sprites.reset();
        SDL_DestroyRenderer(m_Renderer);
        SDL_FreeSurface(m_Target);
    }
    SDL_Surface* m_Target = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SpriteTextures> m_Sprites;
};

TEST_F(SpriteTexturesTest, BareNamesResolveAndBadNamesGiveNoTextureLoggedOnce) {
    const SpriteTextures::Entry full = m_Sprites->Get("icons/coin");
    ASSERT_NE(full.texture, nullptr);
    const SpriteTextures::Entry& bare = m_Sprites->Get("coin");
    ASSERT_NE(bare.texture, nullptr);
    EXPECT_EQ(bare.pixelWidth, full.pixelWidth);
    EXPECT_EQ(bare.pixelHeight, full.pixelHeight);

    // Starts after the good lookups, so the lines it holds come from the bad names alone.
    log::Capture capture;
    // The path leads back to the real coin picture, so it is the form of the name that gets it
    // refused, not a missing file.
    EXPECT_EQ(m_Sprites->Get("../sprites/icons/coin").texture, nullptr);
    EXPECT_EQ(m_Sprites->Get("/etc/passwd").texture, nullptr);
    EXPECT_TRUE(capture.Contains("leaves the sprites folder"));
    EXPECT_EQ(m_Sprites->Get("icons/no_such_sprite").texture, nullptr);
    // Counted between two requests for the same missing name: the second must not add a line.
    const std::size_t lines = capture.Lines().size();
    EXPECT_EQ(m_Sprites->Get("icons/no_such_sprite").texture, nullptr);
    EXPECT_EQ(capture.Lines().size(), lines) << "a missing sprite is reported once";
    // Three bad names in four calls: the repeated name is not counted as a second failure.
    EXPECT_EQ(m_Sprites->stats().failed, 3);
}

TEST_F(SpriteTexturesTest, NewScaleRemakesTexturesAtTheirNewSize) {
    const SpriteTextures::Entry big = m_Sprites->Get("ui/button_blue");  // 360 x 140 reference pixels
    EXPECT_EQ(big.pixelWidth, 360);
    m_Sprites->SetScale(0.5);
    // The same name has to be asked for again after SetScale: 360 x 140 at 0.5 becomes 180 x 70
    // pixels.
    const SpriteTextures::Entry& half = m_Sprites->Get("ui/button_blue");
    EXPECT_EQ(half.pixelWidth, 180);
    EXPECT_EQ(half.pixelHeight, 70);
    EXPECT_FLOAT_EQ(half.width, 360.0f) << "the size in reference pixels stays";
}

TEST_F(SpriteTexturesTest, BackgroundPicturesAreHandedOverWhetherDrawnEarlyOrTakenLater) {
    std::vector<std::string> names = m_Sprites->AllSprites();
    // Makes sure the resize below shortens the list; on a shorter one it would append empty names,
    // which are no sprites.
    ASSERT_GT(names.size(), 20u);
    names.resize(20);
    m_Sprites->PreloadInBackground(names);
    // Drawn before its worker is done: taken as soon as it is there, or read on the spot.
    EXPECT_NE(m_Sprites->Get(names.back()).texture, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);  // only a guard against a hang
    while (m_Sprites->stats().loaded < static_cast<int>(names.size()) && std::chrono::steady_clock::now() < deadline) {
        // Finished pictures are turned into textures here, on the thread that owns the renderer,
        // so the loaded count this loop waits for depends on the call.
        m_Sprites->TakeReady();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The sprite drawn early was also on the workers' list; uploading it a second time would bring
    // the count to 21.
    EXPECT_EQ(m_Sprites->stats().loaded, static_cast<int>(names.size())) << "each picture is uploaded once";
    EXPECT_EQ(m_Sprites->stats().failed, 0);
    for (const auto& name : names) EXPECT_NE(m_Sprites->Get(name).texture, nullptr) << name;
    EXPECT_EQ(m_Sprites->stats().loaded, static_cast<int>(names.size())) << "nothing is read again";
}

// With a disk cache, preloading only fills it: a sprite takes memory once drawn.
TEST(SpriteTexturesPreload, FillsTheDiskCacheAndMakesTexturesOnlyForWhatIsDrawn) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    // The process id keeps test runs going on side by side from sharing a folder.
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() / ("voltstack-preload-" + std::to_string(::getpid()));
    // Files left by an earlier run with the same process id would make the disk check below
    // succeed before the workers had done anything.
    std::filesystem::remove_all(cache);
    {
        // Lives in an inner scope so that it is destroyed before the renderer, and before its
        // folder is removed.
        SpriteTextures sprites(renderer, Resources::DefaultRoot() / "sprites", cache);
        sprites.SetScale(0.25);
        std::vector<std::string> names = sprites.AllSprites();
        names.resize(12);
        sprites.PreloadInBackground(names);
        EXPECT_NE(sprites.Get(names.back()).texture, nullptr) << "drawn while the workers are at it";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);  // only a guard against a hang
        // Used just to work out file names, on the same folder as the sprite cache under test.
        RasterCache files(cache);
        const auto allOnDisk = [&] {
            for (const auto& name : names) {
                // The file name depends on the scale as well as on the picture, so 0.25 must match
                // the SetScale call above. Sprite names carry no extension, hence the added
                // ".svg".
                if (!std::filesystem::exists(files.CacheFileFor(Resources::DefaultRoot() / "sprites" / (name + ".svg"), 0.25))) {
                    return false;
                }
            }
            return true;
        };
        while (!allOnDisk() && std::chrono::steady_clock::now() < deadline) {
            sprites.TakeReady();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(allOnDisk()) << "every preloaded sprite is in the disk cache";
        // Further calls give pictures that were wrongly held for upload a chance to show up in the
        // count, which must stay at the one sprite drawn above.
        for (int i = 0; i < 20; ++i) sprites.TakeReady();
        EXPECT_EQ(sprites.stats().loaded, 1) << "only the drawn sprite holds a texture";
        const SpriteTextures::Entry& later = sprites.Get(names.front());
        EXPECT_NE(later.texture, nullptr) << "drawn later, it is read from the disk cache";
        // The last name, drawn during the preload, and the first name, drawn just now.
        EXPECT_EQ(sprites.stats().loaded, 2);
        EXPECT_EQ(sprites.stats().failed, 0);
    }
    std::filesystem::remove_all(cache);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}


// A frame that meets many new pictures leaves them out and has them made together:
// each is made once, whether a background worker had it or not, and a bad name is
// refused at once rather than put off.
TEST_F(SpriteTexturesTest, DeferredPicturesAreMadeTogetherEachOnce) {
    std::vector<std::string> names = m_Sprites->AllSprites();
    ASSERT_GT(names.size(), 24u);
    const std::vector<std::string> preloaded(names.begin(), names.begin() + 12);
    names.resize(24);
    m_Sprites->PreloadInBackground(preloaded);  // half of them also on a worker's list
    m_Sprites->DeferNewSprites(true);
    // A null texture here means "not yet": MakeDeferred below supplies these pictures. That holds
    // for the first twelve too, whether or not a worker has finished them by now.
    for (const auto& name : names) EXPECT_EQ(m_Sprites->Get(name).texture, nullptr) << name << " is put off";
    log::Capture capture;
    EXPECT_EQ(m_Sprites->Get("../sprites/icons/coin").texture, nullptr);
    EXPECT_TRUE(capture.Contains("leaves the sprites folder")) << "refused while deferring too";
    m_Sprites->DeferNewSprites(false);

    // Returns true when it had pictures to make, since a frame drawn without them has gaps and
    // must be repeated.
    EXPECT_TRUE(m_Sprites->MakeDeferred()) << "the frame must be drawn again";
    for (const auto& name : names) EXPECT_NE(m_Sprites->Get(name).texture, nullptr) << name;
    // Twelve of the 24 names were on both lists, so making them once for each list would give 36.
    EXPECT_EQ(m_Sprites->stats().loaded, static_cast<int>(names.size())) << "each picture is uploaded once";
    EXPECT_FALSE(m_Sprites->MakeDeferred()) << "nothing is left";
}

// A picture the disk cache holds costs a read: it is not put off.
TEST(SpriteTexturesDefer, APictureOnDiskIsReadAtOnce) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() / ("voltstack-defer-" + std::to_string(::getpid()));
    std::filesystem::remove_all(cache);
    {
        // This first cache exists to write the coin's file. Once it is destroyed its textures are
        // gone, and the second cache below can find the coin on disk alone.
        SpriteTextures first(renderer, Resources::DefaultRoot() / "sprites", cache);
        first.SetScale(0.25);
        ASSERT_NE(first.Get("icons/coin").texture, nullptr);  // now in the disk cache
    }
    {
        SpriteTextures sprites(renderer, Resources::DefaultRoot() / "sprites", cache);
        // Must be the scale used above: a file made for another scale is not the one looked up.
        sprites.SetScale(0.25);
        sprites.DeferNewSprites(true);
        EXPECT_NE(sprites.Get("icons/coin").texture, nullptr);
        EXPECT_EQ(sprites.Get("icons/diamond").texture, nullptr) << "not on disk yet";
        sprites.DeferNewSprites(false);
        EXPECT_TRUE(sprites.MakeDeferred());
        EXPECT_NE(sprites.Get("icons/diamond").texture, nullptr);
        // The coin read from disk at once, and the diamond made by MakeDeferred.
        EXPECT_EQ(sprites.stats().loaded, 2);
    }
    std::filesystem::remove_all(cache);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace vs

namespace vs {
namespace {

// A sprite drawn at another size than its picture's every frame is stretched once
// into a copy of that size, then copied unscaled: the same texels land on the same
// pixels; only the blend's rounding of partly transparent texels may differ by a
// few levels (the unscaled blitter rounds its own way), and tinted copies, which go
// through the same blitter either way, are the same to the bit.
TEST(SpriteTexturesStretch, CopiesAreMadeOnTheSecondFrameDrawLikeTheStretchAndGoWhenUnused) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        SpriteTextures sprites(renderer, Resources::DefaultRoot() / "sprites", std::filesystem::path{});
        sprites.SetScale(0.25);
        const SpriteTextures::Entry& button = sprites.Get("ui/button_grey");
        ASSERT_TRUE(button.texture);
        const SDL_Rect whole{0, 0, button.pixelWidth, button.pixelHeight};
        // Different factors for the two axes, rounded down to whole pixels: a picture of 90 x 35
        // would give 135 x 43. The result must fit the 300 x 200 target, which the two checks
        // below make sure of.
        const int width = button.pixelWidth * 3 / 2, height = button.pixelHeight * 5 / 4;
        ASSERT_LE(width, 300);
        ASSERT_LE(height, 200);

        EXPECT_EQ(sprites.Stretched(button.texture, whole, width, height), nullptr) << "a size met once is not kept";
        EXPECT_EQ(sprites.Stretched(button.texture, whole, width, height), nullptr) << "nor twice in one frame";
        // Marks the step to the next frame, by which the cache tells a size asked for again in a
        // later frame from one asked for twice in the same frame.
        sprites.TakeReady();
        SDL_Texture* copy = sprites.Stretched(button.texture, whole, width, height);
        ASSERT_NE(copy, nullptr) << "the next frame asking makes it";
        EXPECT_EQ(sprites.Stretched(button.texture, whole, width, height), copy);
        EXPECT_EQ(sprites.stretchedCopies(), 1u);

        // Made straight from the renderer, so the cache does not know it. It is asked for in two
        // successive frames, the pattern that made a copy above, so a null result comes from whose
        // texture it is.
        SDL_Texture* stranger = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
        (void)sprites.Stretched(stranger, {0, 0, 4, 4}, 8, 8);
        sprites.TakeReady();
        EXPECT_EQ(sprites.Stretched(stranger, {0, 0, 4, 4}, 8, 8), nullptr) << "only the cache's own textures";
        SDL_DestroyTexture(stranger);

        ScreenQuad quad;
        // The quad covers exactly width x height pixels from the origin, the size of the copy made
        // above, so drawing it with the stretcher can use that copy.
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        quad.corners[0] = {0, h};
        quad.corners[1] = {w, h};
        quad.corners[2] = {w, 0};
        quad.corners[3] = {0, 0};
        quad.uv[0] = {0, 1};
        quad.uv[1] = {1, 1};
        quad.uv[2] = {1, 0};
        quad.uv[3] = {0, 0};
        quad.opaque = button.opaque;
        const SDL_Rect visible{0, 0, 300, 200};
        // Draws the button over a coloured backdrop, so partly transparent texels really blend,
        // and returns the pixels by value because the next call overwrites the target. With a null
        // stretcher the texture is stretched directly, which gives the picture to compare with.
        const auto frame = [&](const SDL_Color& tint, TextureStretcher* stretcher) {
            SDL_SetRenderDrawColor(renderer, 40, 90, 160, 255);
            SDL_RenderClear(renderer);
            quad.tint = tint;
            EXPECT_TRUE(DrawScreenQuad(renderer, button.texture, button.pixelWidth, button.pixelHeight, quad, visible,
                                       stretcher));
            SDL_RenderFlush(renderer);
            const auto* pixels = static_cast<const std::uint32_t*>(target->pixels);
            return std::vector<std::uint32_t>(pixels, pixels + static_cast<std::ptrdiff_t>(target->h) * (target->pitch / 4));
        };
        const SDL_Color tinted{200, 150, 100, 180};
        EXPECT_EQ(frame(tinted, &sprites), frame(tinted, nullptr)) << "a tinted copy is the same to the bit";
        const std::vector<std::uint32_t> stretched = frame({255, 255, 255, 255}, &sprites);
        const std::vector<std::uint32_t> direct = frame({255, 255, 255, 255}, nullptr);
        int worst = 0;
        for (std::size_t i = 0; i < direct.size(); ++i) {
            // Shifts 0, 8 and 16 pick blue, green and red; alpha is not compared. The values
            // become int before the subtraction, since an unsigned difference below zero would
            // wrap to a huge number.
            for (int shift = 0; shift < 24; shift += 8) {
                const int a = static_cast<int>((stretched[i] >> shift) & 0xFFu);
                const int b = static_cast<int>((direct[i] >> shift) & 0xFFu);
                worst = std::max(worst, std::abs(a - b));
            }
        }
        EXPECT_LE(worst, 3) << "the same texels on the same pixels, blended within a rounding";

        // No frame asks for the copy during these 61 calls, which is long enough for it to be
        // dropped. Making it again then takes two frames, as it did the first time.
        for (int i = 0; i < 61; ++i) sprites.TakeReady();
        EXPECT_EQ(sprites.stretchedCopies(), 0u) << "a copy no frame draws is let go";
        (void)sprites.Stretched(button.texture, whole, width, height);
        sprites.TakeReady();
        ASSERT_NE(sprites.Stretched(button.texture, whole, width, height), nullptr);
        // Saved before the scale change, which frees the texture. Afterwards the pointer serves
        // just to ask whether the cache still knows it, and must not be drawn.
        SDL_Texture* old = button.texture;
        sprites.SetScale(0.5);
        EXPECT_EQ(sprites.stretchedCopies(), 0u) << "a new scale frees the copies with their textures";
        sprites.TakeReady();
        EXPECT_EQ(sprites.Stretched(old, whole, width, height), nullptr) << "a freed texture is not the cache's";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace vs
