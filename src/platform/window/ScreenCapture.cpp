/*
 * Turns a drawn frame into a PNG by passing jobs from the calling thread to one worker through a
 * queue guarded by a mutex. Capture copies the pixels out of the renderer and gives them to
 * Enqueue; Work takes jobs in arrival order and runs Write with the mutex released, so callers can
 * queue more meanwhile. One condition wakes the worker, the other tells Flush that a job has
 * ended.
 */
#include "platform/window/ScreenCapture.h"

#include <chrono>
#include <system_error>

#include <SDL.h>

#include "platform/log/Log.h"
#include "platform/window/ImageLibrary.h"

namespace vs {

// m_Worker is the last member declared, so the mutex, conditions and queue exist before the thread
// first touches them.
ScreenCapture::ScreenCapture() : m_Worker([this] { Work(); }) {}

ScreenCapture::~ScreenCapture() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_all();
    m_Worker.join();
}

bool ScreenCapture::Capture(SDL_Renderer* renderer, const std::filesystem::path& file, Done done) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        log::Warning("CAPTURE", "Cannot size the window for {}: {}", file.string(), SDL_GetError());
        return false;
    }
    // Four bytes a pixel with no row padding, hence the pitch of width * 4: 1920 x 1080 takes
    // 8,294,400 bytes.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) {
        log::Warning("CAPTURE", "Cannot read the window for {}: {}", file.string(), SDL_GetError());
        return false;
    }
    Enqueue(std::move(pixels), width, height, file, std::move(done));
    return true;
}

void ScreenCapture::Enqueue(std::vector<std::uint32_t> pixels, int width, int height,
                            const std::filesystem::path& file, Done done) {
    {
        std::lock_guard lock(m_Mutex);
        m_Jobs.push_back(Job{std::move(pixels), width, height, file, std::move(done)});
    }
    m_Wake.notify_one();
}

void ScreenCapture::Flush() {
    std::unique_lock lock(m_Mutex);
    // The queue is already empty while its last job is being written, so m_Busy must be clear too.
    m_Idle.wait(lock, [this] { return m_Jobs.empty() && !m_Busy; });
}

int ScreenCapture::written() const {
    std::lock_guard lock(m_Mutex);
    return m_Written;
}

int ScreenCapture::failed() const {
    std::lock_guard lock(m_Mutex);
    return m_Failed;
}

void ScreenCapture::Work() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_Stop || !m_Jobs.empty(); });
        // Tests the queue rather than m_Stop, so a stop request still lets the remaining jobs be
        // written.
        if (m_Jobs.empty()) {
            SDL_TLSCleanup();  // SDL keeps per-thread error text; a plain thread must free it
            return;  // stopping with nothing left to write
        }
        Job job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        m_Busy = true;
        lock.unlock();
        const bool ok = Write(job);
        // Runs unlocked, so the callback may queue another picture, but before m_Busy clears:
        // calling Flush from it would wait forever.
        if (job.done) job.done(job.file, ok);
        lock.lock();
        m_Busy = false;
        ok ? ++m_Written : ++m_Failed;
        m_Idle.notify_all();
    }
}

bool ScreenCapture::Write(const Job& job) {
    const auto start = std::chrono::steady_clock::now();
    // The surface borrows job.pixels without copying them, so it must be freed before the job
    // goes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(job.pixels.data()),
                                                              job.width, job.height, 32, job.width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log::Warning("CAPTURE", "Cannot wrap the picture for {}: {}", job.file.string(), SDL_GetError());
        return false;
    }
    // The window is opaque; a PNG without alpha is smaller and shows the same.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(surface);
    if (!rgb) return false;
    std::error_code ec;
    if (job.file.has_parent_path()) std::filesystem::create_directories(job.file.parent_path(), ec);
    // Written beside the target, as shot.png.part for shot.png, then renamed, so the final name
    // never shows a half-written picture.
    const std::filesystem::path partial = std::filesystem::path(job.file).concat(".part");
    const ImageLibrary* png = ImageLibrary::Get();
    const bool saved = png && png->savePng(rgb, partial.c_str()) == 0;
    SDL_FreeSurface(rgb);
    if (saved) std::filesystem::rename(partial, job.file, ec);
    if (!saved || ec) {
        log::Warning("CAPTURE", "Cannot write the screenshot {}: {}", job.file.string(),
                     saved ? ec.message() : png ? std::string(SDL_GetError()) : "no PNG writer");
        std::filesystem::remove(partial, ec);
        return false;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    log::Info("CAPTURE", "Screenshot saved to {} ({} x {}, {:.0f} ms)", job.file.string(), job.width, job.height, ms);
    return true;
}

}  // namespace vs
