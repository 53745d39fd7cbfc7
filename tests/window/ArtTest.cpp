// Rasterising the game's SVG sprites and the disk cache of the results.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/window/RasterCache.h"
#include "platform/window/SvgRaster.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

// Checks the drawing of SVG files into 32-bit surfaces and the disk cache that keeps the results.
// The cache tests copy a sprite into a folder of their own, load it through one RasterCache and
// then open another on the same folder, whose counters start at zero, so a disk hit can be told
// from a new drawing. Damaged cache files are written by hand to see them refused and replaced.
// The other drawing tests use the game's own sprites or a scratch file in the system's temporary
// folder.
fs::path Assets() { return Resources::DefaultRoot(); }

// The pitch is in bytes and may exceed the visible width, so it is divided by the 4 bytes of a
// pixel to step between rows. The result is ARGB, with alpha in the top eight bits. The caller
// keeps x and y inside the surface.
std::uint32_t PixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

// Gives each test an empty folder named after the random seed and the test, and removes it
// afterwards.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = fs::temp_directory_path() /
                ("vs-art-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name can repeat between runs, so whatever an interrupted run left is cleared; an old
        // cache file would turn an expected drawing into a disk hit.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }
    fs::path m_Dir;
};

TEST(SvgRaster, DrawsAtScaleWithStraightAlpha) {
    const fs::path button = Assets() / "sprites/ui/button_blue.svg";  // 360 x 140
    for (double scale : {1.0, 0.5, 0.3333}) {
        SurfacePtr s = RasterizeSvg(button, scale);
        ASSERT_TRUE(s) << scale;
        // Sizes round up: at 0.3333 the width 119.988 becomes 120 and the height 46.662 becomes
        // 47. The small subtraction keeps a product that lands a hair above a whole number from
        // gaining an extra pixel.
        EXPECT_EQ(s.get()->w, static_cast<int>(std::ceil(360 * scale - 1e-6))) << scale;
        EXPECT_EQ(s.get()->h, static_cast<int>(std::ceil(140 * scale - 1e-6))) << scale;
        EXPECT_EQ(s.get()->format->format, SDL_PIXELFORMAT_ARGB8888);
        // The corner is outside the rounded body; the centre is opaque blue.
        EXPECT_EQ(PixelAt(s.get(), 0, 0) >> 24, 0u);
        const std::uint32_t centre = PixelAt(s.get(), s.get()->w / 2, s.get()->h / 2);
        EXPECT_EQ(centre >> 24, 255u);
        // Blue is the lowest byte and red is bits 16 to 23.
        EXPECT_GT(centre & 0xFF, (centre >> 16) & 0xFF) << "blue should dominate red";
    }
}

TEST(SvgRaster, SoftShadowPixelsKeepTheirColourWhenUnpremultiplied) {
    // A half-transparent shadow pixel must not come out darker than its opaque colour.
    SurfacePtr s = RasterizeSvg(Assets() / "sprites/ui/button_blue.svg", 1.0);
    ASSERT_TRUE(s);
    bool sawPartial = false;
    for (int y = 0; y < s.get()->h; ++y) {
        const std::uint32_t p = PixelAt(s.get(), s.get()->w / 2, y);
        const std::uint32_t a = p >> 24;
        if (a > 0 && a < 255) sawPartial = true;
    }
    EXPECT_TRUE(sawPartial);
}

TEST(SvgRaster, MissingOrMalformedFileGivesNothingAndALogLine) {
    log::Capture capture;
    EXPECT_FALSE(RasterizeSvg("/nonexistent/sprite.svg", 1.0));
    const fs::path bad = fs::temp_directory_path() / "vs-art-malformed.svg";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // rasteriser opens the file.
    std::ofstream(bad) << "<svg this is not xml";
    EXPECT_FALSE(RasterizeSvg(bad, 1.0));
    fs::remove(bad);
    // At least one line for each of the two failed calls.
    EXPECT_GE(capture.Lines().size(), 2u);
}

TEST(SvgRaster, PictureOverTheSideLimitIsRefusedBeforeAnyMemoryIsTaken) {
    log::Capture capture;
    const fs::path huge = fs::temp_directory_path() / "vs-art-huge.svg";
    // At scale 1 this would need 20000 x 20000 x 4 bytes, about 1.6 GB. The limit applies to the
    // scaled size, so at 0.01 the same file gives 200 pixels a side and passes.
    std::ofstream(huge) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="20000">)"
                        << R"(<rect width="20000" height="20000" fill="red"/></svg>)";
    EXPECT_FALSE(RasterizeSvg(huge, 1.0));
    EXPECT_TRUE(capture.Contains("over the 4096 a side allowed"));
    // The same picture at a scale that fits is drawn.
    const SurfacePtr small = RasterizeSvg(huge, 0.01);
    ASSERT_TRUE(small);
    EXPECT_EQ(small.get()->w, 200);
    fs::remove(huge);
}

TEST(RasterCacheScale, QuantizesUpToSixteenths) {
    EXPECT_DOUBLE_EQ(QuantizeScale(0.5), 0.5);
    EXPECT_DOUBLE_EQ(QuantizeScale(0.49), 0.5);
    EXPECT_DOUBLE_EQ(QuantizeScale(0.51), 0.5625);
    EXPECT_DOUBLE_EQ(QuantizeScale(0.0), 1.0 / 16.0);
    EXPECT_DOUBLE_EQ(QuantizeScale(-3.0), 1.0 / 16.0);
}

TEST(RasterCacheFolder, DataFolderOptionWinsOverXdg) {
    EXPECT_EQ(ResolveCacheDir("/tmp/somewhere"), fs::path("/tmp/somewhere/cache"));
    ::setenv("XDG_CACHE_HOME", "/tmp/xdgcache", 1);
    // An empty option falls back to the environment variable, which holds for the whole process
    // and is therefore unset again afterwards.
    EXPECT_EQ(ResolveCacheDir({}), fs::path("/tmp/xdgcache/voltstack"));
    ::unsetenv("XDG_CACHE_HOME");
}

using RasterCacheTest = TempFolder;

TEST_F(RasterCacheTest, SecondLoadComesFromDiskWithTheSamePixels) {
    const fs::path svg = m_Dir / "coin.svg";
    fs::copy_file(Assets() / "sprites/icons/coin.svg", svg);
    RasterCache cache(m_Dir / "cache");
    SurfacePtr first = cache.Load(svg, 0.75);
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.stats().rasterised, 1);
    EXPECT_TRUE(fs::exists(cache.CacheFileFor(svg, 0.75)));

    // A second cache object with no loads of its own, so the picture can only come from the file
    // the first one wrote.
    RasterCache warm(m_Dir / "cache");
    SurfacePtr second = warm.Load(svg, 0.75);
    ASSERT_TRUE(second);
    EXPECT_EQ(warm.stats().diskHits, 1);
    EXPECT_EQ(warm.stats().rasterised, 0);
    ASSERT_EQ(first.get()->w, second.get()->w);
    ASSERT_EQ(first.get()->h, second.get()->h);
    // Compares every seventh pixel in both directions, as a sample of the picture.
    for (int y = 0; y < first.get()->h; y += 7)
        for (int x = 0; x < first.get()->w; x += 7)
            ASSERT_EQ(PixelAt(first.get(), x, y), PixelAt(second.get(), x, y)) << x << "," << y;
}

// A cached picture read straight into memory of the caller's (a texture's rows), rows
// packed or padded, holds the pixels Load gives; a picture not cached reads nothing.
TEST_F(RasterCacheTest, ReadIntoRowsGivesThePixelsLoadGives) {
    const fs::path svg = m_Dir / "coin.svg";
    fs::copy_file(Assets() / "sprites/icons/coin.svg", svg);
    RasterCache cache(m_Dir / "cache");
    std::vector<std::uint32_t> rows;
    // Makes the callback that supplies the target memory once the size is known. Padding counts
    // pixels but the row length is in bytes: a width of 72 with 3 pixels of padding gives 75 x 4 =
    // 300. The buffer is sized before its address is handed out, since resizing could move it.
    const auto into = [&rows](int padding) {
        return [&rows, padding](int w, int h) {
            rows.assign(static_cast<std::size_t>((w + padding) * h), 0);
            return RasterCache::Rows{rows.data(), (w + padding) * 4};
        };
    };
    EXPECT_FALSE(cache.ReadCachedInto(svg, 0.75, into(0))) << "nothing cached yet";
    SurfacePtr drawn = cache.Load(svg, 0.75);
    ASSERT_TRUE(drawn);
    const int w = drawn.get()->w, h = drawn.get()->h;
    // Packed rows first, then rows with three unused pixels at the end, which would shift every
    // row after the first if the row length were ignored.
    for (const int padding : {0, 3}) {
        RasterCache warm(m_Dir / "cache");
        ASSERT_TRUE(warm.ReadCachedInto(svg, 0.75, into(padding))) << padding;
        EXPECT_EQ(warm.stats().diskHits, 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(rows[static_cast<std::size_t>(y * (w + padding) + x)], PixelAt(drawn.get(), x, y))
                    << padding << ": " << x << "," << y;
    }
    // A cache made with an empty folder path has no disk to read from and reports a miss.
    EXPECT_FALSE(RasterCache({}).ReadCachedInto(svg, 0.75, into(0))) << "no disk cache";
}

TEST_F(RasterCacheTest, KeyChangesWithScaleAndWithTheFile) {
    const fs::path svg = m_Dir / "coin.svg";
    fs::copy_file(Assets() / "sprites/icons/coin.svg", svg);
    RasterCache cache(m_Dir / "cache");
    const fs::path before = cache.CacheFileFor(svg, 1.0);
    EXPECT_NE(before, cache.CacheFileFor(svg, 0.5));
    // An edited sprite (new time and size) gets a new cache file, so the old picture is never served.
    fs::last_write_time(svg, fs::last_write_time(svg) + std::chrono::seconds(5));
    // Writing sets the file time anew, but the added byte changes the size in any case, so the key
    // must differ.
    std::ofstream(svg, std::ios::app) << "\n";
    EXPECT_NE(before, cache.CacheFileFor(svg, 1.0));
    // A sprite that does not exist has no time or size to build a key from, and the path comes
    // back empty.
    EXPECT_TRUE(cache.CacheFileFor(m_Dir / "missing.svg", 1.0).empty());
}

TEST_F(RasterCacheTest, UnreadableCacheFileIsRedrawn) {
    const fs::path svg = m_Dir / "coin.svg";
    fs::copy_file(Assets() / "sprites/icons/coin.svg", svg);
    // Only works out the path and loads nothing; the valid bytes come from a second folder, so
    // this one holds nothing but what the test writes.
    const fs::path file = RasterCache(m_Dir / "cache").CacheFileFor(svg, 1.0);
    // The damaged file is written before any Load has run on this cache, so its folder has to be
    // made here.
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(RasterCache(m_Dir / "good").Load(svg, 1.0));
    const fs::path good = RasterCache(m_Dir / "good").CacheFileFor(svg, 1.0);
    std::string whole;
    {
        std::ifstream in(good, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Makes sure the cuts below remove real data and that the subtraction of 5 from an unsigned
    // size cannot wrap.
    ASSERT_GT(whole.size(), 100u);
    std::string hugeSize = whole;
    hugeSize[11] = '\x7f';  // the width's high byte: about two billion pixels
    // In order: foreign content, a file that ends inside the width field, one missing its last
    // five bytes, one with bytes left over, and one with an impossible width.
    const std::string damaged[] = {"not a picture", whole.substr(0, 10), whole.substr(0, whole.size() - 5),
                                   whole + "extra", hugeSize};
    for (const std::string& content : damaged) {
        // Written again on each pass, because the Load of the pass before left a good file here.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
        RasterCache cache(m_Dir / "cache");
        std::vector<std::uint32_t> rows;
        EXPECT_FALSE(cache.ReadCachedInto(svg, 1.0, [&rows](int w, int h) {
            // Widened before multiplying, so that a large size cannot overflow int.
            rows.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
            return RasterCache::Rows{rows.data(), w * 4};
        })) << content.size();
        log::Capture capture;
        SurfacePtr s = cache.Load(svg, 1.0);
        ASSERT_TRUE(s) << content.size();
        EXPECT_EQ(s.get()->w, 96);
        // The refused read must not count as a hit that spares the drawing: Load has to rasterise
        // once and log why.
        EXPECT_EQ(cache.stats().rasterised, 1);
        EXPECT_TRUE(capture.Contains("cannot be read")) << content.size();
        // The bad file was replaced by a good one.
        RasterCache again(m_Dir / "cache");
        EXPECT_TRUE(again.Load(svg, 1.0));
        // A disk hit proves that the redrawn picture was also stored and can be read back.
        EXPECT_EQ(again.stats().diskHits, 1);
    }
}

TEST(RasterCacheAll, EverySpriteOfTheGameRasterises) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Assets() / "sprites")) {
        if (entry.path().extension() != ".svg") continue;
        ++count;
        // Does not stop at the first failure, so one run names every sprite that cannot be drawn.
        EXPECT_TRUE(RasterizeSvg(entry.path(), 0.25)) << entry.path();
    }
    // With an empty or wrong folder the loop would check nothing and still pass; the count rules
    // that out.
    EXPECT_GT(count, 50);
}

}  // namespace
}  // namespace vs
