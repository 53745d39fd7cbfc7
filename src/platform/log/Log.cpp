/*
 * Keeps one log state for the whole process, guarded by a single mutex. A line goes first to each
 * registered capture and then, if the log is on, to a spdlog logger that Init builds or Write
 * makes on demand. Capture objects add and remove themselves by address, so the list holds
 * pointers to live captures.
 */
#include "platform/log/Log.h"

#include <atomic>
#include <mutex>
#include <vector>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace vs::log {
namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    bool enabled = true;
    std::vector<Capture*> captures;
    /// enabled, or a capture listening: read without the lock before a line is formatted.
    std::atomic<bool> wanted{true};

    // Call with the mutex held, after each change to enabled or captures. With the log off and one
    // capture registered this stores true; once that capture is gone it stores false and the
    // helpers stop formatting.
    void UpdateWantedLocked() { wanted.store(enabled || !captures.empty(), std::memory_order_relaxed); }
};

State& GetState() {
    static State state;
    return state;
}

std::shared_ptr<spdlog::logger> MakeLogger(const std::filesystem::path& file) {
    std::vector<spdlog::sink_ptr> sinks;
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    if (!file.empty()) {
        try {
            std::filesystem::create_directories(file.parent_path());
            // Keep a few hundred kilobytes of history; older lines rotate away.
            sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                file.string(), 512 * 1024, 2));
        } catch (const std::exception& e) {
            // Goes straight to stderr because Init and Write call this function with the mutex
            // held, and logging through Write would lock it again. The standard error sink is
            // already in the list, so the logger still works without the file.
            fmt::print(stderr, "LOG: cannot open log file {}: {}\n", file.string(), e.what());
        }
    }
    auto logger = std::make_shared<spdlog::logger>("voltstack", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::warn);
    return logger;
}

}  // namespace

void Init(const std::filesystem::path& file) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.logger = MakeLogger(file);
}

void SetEnabled(bool enabled) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.enabled = enabled;
    state.UpdateWantedLocked();
}

// Takes no lock, so a switch made on another thread may be seen a little late; Write checks
// enabled again under the mutex.
bool Wanted() { return GetState().wanted.load(std::memory_order_relaxed); }

bool IsEnabled() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.enabled;
}

void Write(Level level, std::string_view tag, std::string_view message) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // Captures come before the enabled test, so they collect lines even while the log is off.
    for (Capture* capture : state.captures) {
        capture->m_Lines.push_back({level, std::string(tag), std::string(message)});
    }
    if (!state.enabled) {
        return;
    }
    if (!state.logger) {
        state.logger = MakeLogger({});
    }
    const auto spdLevel = level == Level::Info      ? spdlog::level::info
                          : level == Level::Warning ? spdlog::level::warn
                                                    : spdlog::level::err;
    // The message is an argument, not the format, so braces in it print as they are.
    state.logger->log(spdLevel, "{}: {}", tag, message);
}

Capture::Capture() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
    state.UpdateWantedLocked();
}

Capture::~Capture() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
    state.UpdateWantedLocked();
}

bool Capture::Contains(std::string_view text) const {
    for (const Line& line : m_Lines) {
        // Only the message is searched, not the tag.
        if (line.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace vs::log
