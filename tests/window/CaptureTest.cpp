// Screenshots: pixels read on the frame, PNG written by the worker.

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/window/ScreenCapture.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

// Draws a known picture, takes a screenshot of it and reads the PNG back. Capture copies the
// pixels during the call, and the file is written later by the worker, so the renderer may be
// drawn on at once. Flush waits for the queue, and the callback's result, the counters and the
// files are looked at after it. The second test leaves Flush out and relies on the destructor for
// the same wait.
TEST(ScreenCapture, WritesWhatWasDrawnAndReportsFailures) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 200, 30, 40, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 10, 220, 30, 255);
    const SDL_Rect corner{0, 0, 8, 8};
    SDL_RenderFillRect(renderer, &corner);

    const fs::path dir = fs::temp_directory_path() / "vs-capture-test";
    // Leftovers of an earlier run are removed, so the folder "nested" does not exist and has to be
    // made by the capture itself.
    fs::remove_all(dir);
    const fs::path file = dir / "nested" / "shot.png";
    log::Capture lines;
    {
        ScreenCapture capture;
        bool reported = false;
        ASSERT_TRUE(capture.Capture(renderer, file, [&](const fs::path&, bool ok) { reported = ok; }));
        // Drawing on after the capture must not change the picture taken.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // Four pixels match the 2 x 2 size. No folder can be made under /proc, so this write
        // fails; it must be counted and logged without spoiling the good picture queued before it.
        capture.Enqueue(std::vector<std::uint32_t>(4, 0xFF000000u), 2, 2, "/proc/no/such/place.png");
        capture.Flush();
        EXPECT_TRUE(reported);
        EXPECT_EQ(capture.written(), 1);
        EXPECT_EQ(capture.failed(), 1);
    }
    EXPECT_TRUE(lines.Contains("Cannot write the screenshot"));
    // The name tried is shot.png.part: a finished picture leaves no partial file beside it.
    EXPECT_FALSE(fs::exists(fs::path(file).concat(".part")));

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    // The loader picks a pixel format that suits the file, so the picture is converted before its
    // pixels are read as 32-bit ARGB.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_EQ(argb->w, 64);
    ASSERT_EQ(argb->h, 48);
    const auto* px = static_cast<const std::uint32_t*>(argb->pixels);
    // 10, 220, 30 is 0A DC 1E in hex, and 200, 30, 40 is C8 1E 28.
    EXPECT_EQ(px[0] & 0xFFFFFF, 0x0ADC1Eu);                            // the green corner
    EXPECT_EQ(px[40 * (argb->pitch / 4) + 40] & 0xFFFFFF, 0xC81E28u);  // the red rest
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    fs::remove_all(dir);
}

TEST(ScreenCapture, DestroyingFinishesQueuedPictures) {
    const fs::path file = fs::temp_directory_path() / "vs-capture-pending.png";
    fs::remove(file);
    {
        ScreenCapture capture;
        // The closing brace below destroys the capture with this picture possibly still waiting;
        // the file has to exist right after it.
        capture.Enqueue(std::vector<std::uint32_t>(16 * 16, 0xFF336699u), 16, 16, file);
    }
    EXPECT_TRUE(fs::exists(file));
    fs::remove(file);
}

}  // namespace
}  // namespace vs
