#pragma once
// Saves pictures of the window as PNG files. Reading the pixels is quick and
// happens on the frame; encoding a PNG takes a few hundred milliseconds, so a
// worker thread does it and the game never stutters for a screenshot.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_Renderer;

namespace vs {

class ScreenCapture {
public:
    /// Called on the worker thread once a file is written (true) or failed (false).
    using Done = std::function<void(const std::filesystem::path&, bool)>;

    ScreenCapture();
    /// Finishes every picture still queued, then stops the worker.
    ~ScreenCapture();
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    /// Reads what `renderer` has drawn this frame (call before presenting) and
    /// queues it for `file`. False when the pixels cannot be read.
    bool Capture(SDL_Renderer* renderer, const std::filesystem::path& file, Done done = {});
    /// Queues ARGB8888 pixels (`width` x `height`, rows packed) for `file`.
    void Enqueue(std::vector<std::uint32_t> pixels, int width, int height, const std::filesystem::path& file,
                 Done done = {});
    /// Blocks until every queued picture is written.
    void Flush();
    /// Pictures written so far (and failures).
    [[nodiscard]] int written() const;
    [[nodiscard]] int failed() const;

private:
    struct Job {
        std::vector<std::uint32_t> pixels;
        int width = 0;
        int height = 0;
        std::filesystem::path file;
        Done done;
    };
    void Work();
    static bool Write(const Job& job);

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<Job> m_Jobs;
    bool m_Busy = false;
    bool m_Stop = false;
    int m_Written = 0;
    int m_Failed = 0;
    std::thread m_Worker;
};

}  // namespace vs
