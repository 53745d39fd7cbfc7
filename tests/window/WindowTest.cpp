// The window's frame loop on SDL's offscreen video driver (no display needed):
// keys, lifecycle events and screenshots.

#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/window/Window.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

class PauseRecorder : public Behaviour {
public:
    void OnApplicationPause(bool paused) override { (paused ? pauses : resumes)++; }
    int pauses = 0;
    int resumes = 0;
};

void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void PushWindowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&e);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // Even with the software renderer, SDL's offscreen driver loads the EGL
        // driver, whose unloaded allocations the leak checker cannot tell apart.
        GTEST_SKIP() << "the window loop is tested in the plain build";
#endif
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The software renderer keeps the test off the GL drivers (and their
        // allocations that the leak checker of sanitizer builds would report).
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        m_Dir = fs::temp_directory_path() / "vs-window-test";
        fs::remove_all(m_Dir);
        if (!m_Window.Open("test", 108, 192)) GTEST_SKIP() << "SDL's offscreen video driver is not available";
        m_Engine.RegisterScene("S", [this](Scene& s) { m_Recorder = &s.CreateGameObject("R").AddComponent<PauseRecorder>(); });
        m_Engine.LoadScene("S");
        m_Engine.Frame(0.016);
    }
    void TearDown() override { fs::remove_all(m_Dir); }
    fs::path m_Dir;
    Window m_Window;
    Engine m_Engine;
    PauseRecorder* m_Recorder = nullptr;
};

TEST_F(WindowTest, KeysLifecycleAndScreenshotsInOneRun) {
    int frames = 0;
    int backs = 0;
    auto backLink = m_Window.onBack.Subscribe([&] { ++backs; });
    // A minimised window pauses the game; the test restores it from the pause itself.
    auto pauseLink = m_Window.onPause.Subscribe([&](bool paused) {
        if (paused) PushWindowEvent(m_Window.sdlWindow(), SDL_WINDOWEVENT_RESTORED);
    });
    m_Window.SetScreenshotFolder(m_Dir);
    m_Window.SetDrawer([&] {
        SDL_SetRenderDrawColor(m_Window.renderer(), 30, 60, 90, 255);
        SDL_RenderClear(m_Window.renderer());
        ++frames;
        if (frames == 2) {
            PushKey(SDLK_ESCAPE);
            PushKey(SDLK_F12);
            PushWindowEvent(m_Window.sdlWindow(), SDL_WINDOWEVENT_MINIMIZED);
        }
        if (frames == 6) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    m_Window.Run(m_Engine);  // returns after the quit event, with the screenshot written

    EXPECT_EQ(backs, 1);
    EXPECT_EQ(m_Recorder->pauses, 1);
    EXPECT_EQ(m_Recorder->resumes, 1);
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(m_Dir)) pictures += entry.path().extension() == ".png";
    EXPECT_EQ(pictures, 1);
}

TEST_F(WindowTest, ScheduledScreenshotEndsTheRunOnceWritten) {
    const fs::path shot = m_Dir / "after.png";
    m_Window.ScheduleScreenshot(shot, 0.05, /*quitWhenSaved=*/true);
    m_Window.Run(m_Engine);
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_FALSE(m_Window.scheduledScreenshotFailed());
}

TEST_F(WindowTest, UnwritableScheduledScreenshotIsReportedAndStillEndsTheRun) {
    m_Window.ScheduleScreenshot("/proc/no/such/dir/shot.png", 0.0, /*quitWhenSaved=*/true);
    m_Window.Run(m_Engine);
    EXPECT_TRUE(m_Window.scheduledScreenshotFailed());
}

}  // namespace
}  // namespace vs
